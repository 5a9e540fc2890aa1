#pragma once
// The clickable part of a working object. A click calls a worker of the
// station's type (or works at once when the type is CLICK); the worker walks
// to the station, and the work checks and consumes what it needs, gives the
// output, stops the cooking timer and keeps the worker busy for WorkTime.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Reflection.h"
#include "engine/ui/PointerEvents.h"
#include "game/actors/IWorkerInteraction.h"
#include "game/actors/WorkerType.h"
#include "game/common/Resource.h"
#include "game/objects/IObjectComponent.h"

namespace engine {
class AnimationClip;
class AudioClip;
class AudioSource;
class ParticleBurst;
}  // namespace engine

namespace game {

class Output;
class Point;
class ProcessTimer;
class SimpleAnimator;
class UseCounter;

class WorkerController : public engine::Component,
                         public IObjectComponent,
                         public IWorkerInteraction,
                         public engine::IPointerClickHandler {
    THC_COMPONENT(WorkerController, engine::Component)
  public:
    // Raised when a work with a preparation time starts.
    engine::Event<> OnWorkStart;
    WorkerType workerType = WorkerType::HERO;
    float PreWorkTime = 0;
    float WorkTime = 1;
    // Taken from the tray by the work.
    Resource NeedResourse;
    std::shared_ptr<engine::AnimationClip> WorkClip;
    std::shared_ptr<engine::AudioClip> WorkAudioClip;
    engine::Ref<engine::AudioSource> AudioSource;
    // Where workers are sent: the waypoint nearest to the station.
    Point* PlacePos = nullptr;
    engine::Ref<ProcessTimer> _processTimer;
    engine::Ref<UseCounter> _useCounter;
    engine::Ref<Output> _output;
    engine::Ref<SimpleAnimator> ImageAnimator;
    engine::Ref<engine::ParticleBurst> ClickFx;

    void OnStartObject() override;
    void AssignWorker(Worker* worker) override;
    void ArrivedWorker(Worker* worker) override;
    void OnPointerClick(const engine::PointerEventData& e) override;
    virtual engine::Routine WorkInProgress();
    void SetWorkTime(float preWorkTime, float workTime);

    static void Reflect(engine::TypeBuilder<WorkerController>& t);

  private:
    engine::Routine WorkWith(engine::Ref<Worker> worker);
};

}  // namespace game
