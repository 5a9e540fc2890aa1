#pragma once
// The pieces of the walking test scene: spots the player clicks to call a
// worker over, and the start-up that shows the staff. The scene checks the
// waypoint graph, the walks and the job queues by eye.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEvents.h"
#include "game/actors/IWorkerInteraction.h"
#include "game/actors/WorkerType.h"

namespace game {

// A job spot: a click queues it with the worker of its type, who walks to the
// waypoint next to it, turns toward it, works for workTime seconds and is let go.
class WalkTestJob : public engine::Component, public IWorkerInteraction, public engine::IPointerClickHandler {
    THC_COMPONENT(WalkTestJob, engine::Component)
  public:
    WorkerType workerType = WorkerType::HERO;
    float workTime = 1;
    bool isReload = false;

    void OnPointerClick(const engine::PointerEventData& e) override;
    void AssignWorker(Worker* worker) override;
    void ArrivedWorker(Worker* worker) override;

    static void Reflect(engine::TypeBuilder<WalkTestJob>& t) {
        t.Field("workerType", &WalkTestJob::workerType)
            .Field("workTime", &WalkTestJob::workTime)
            .Field("isReload", &WalkTestJob::isReload);
    }

  private:
    engine::Routine Work(engine::Ref<Worker> worker);
};

// Shows the staff once they have all started (in a level, the pre-level shop does).
class WalkTestStart : public engine::Component {
    THC_COMPONENT(WalkTestStart, engine::Component)
  protected:
    void Start() override;

  private:
    engine::Routine ShowWorkers();
};

}  // namespace game
