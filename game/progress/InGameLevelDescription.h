#pragma once
// The level's task bubble: the names of the resources the level asks for,
// shown for a few seconds as the level starts and again whenever the pointer
// is over it. The component sits on the hover area, which stays active; the
// bubble is a child of it, so hiding the bubble does not stop the routine.
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace game {

class InGameLevelDescription : public engine::Component,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerExitHandler {
    THC_COMPONENT(InGameLevelDescription, engine::Component)
  public:
    static constexpr double kShowDelay = 0.5;
    static constexpr double kShowTime = 5;

    // The bubble's text element; its parent is the bubble.
    engine::Ref<engine::Text> Bubble;

    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;

    static void Reflect(engine::TypeBuilder<InGameLevelDescription>& t) {
        t.Field("Bubble", &InGameLevelDescription::Bubble);
    }

  protected:
    void Start() override;

  private:
    engine::Routine ShowTasks();
    void ShowBubble(bool isShown);
    // A level without tasks has nothing to show.
    bool hasTasks_ = false;
};

}  // namespace game
