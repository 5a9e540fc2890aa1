#pragma once
// The round time bar over a cooking object: a ring that fills while the dish
// warms up (grey and yellow), fills again while it is ready (green and red,
// or yellow when a burnt dish has somewhere to go), with an arrow turning
// along. It hides once the dish starts burning.
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "game/objects/IObjectComponent.h"

namespace engine {
class Image;
}

namespace game {

class RotationTimeBar : public engine::Component, public IObjectComponent {
    THC_COMPONENT(RotationTimeBar, engine::Component)
  public:
    engine::Color FirstStageBgColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color FirstStageLineColor{1, 0.92156863f, 0.015686275f, 1};
    engine::Color SecondStageBgColor{0, 1, 0, 1};
    engine::Color SecondStageLineColor{1, 0, 0, 1};
    engine::Color SecondStageOtlineColor{1, 0, 0, 1};
    engine::Ref<engine::Image> FirstLine, SecondLine, Otline;
    engine::Ref<engine::GameObject> RotationArrow;
    engine::Quat maxRotation;

    void OnStartObject() override {}
    // t on the timer's progress scale: 0..1 warming up, 1..2 ready.
    void SetRotation(float t);
    void SetSecondStageLineColor(engine::Color c) { SecondStageLineColor = c; }

    static void Reflect(engine::TypeBuilder<RotationTimeBar>& t);

  protected:
    void Awake() override;

  private:
    void SetFill(float f);
};

}  // namespace game
