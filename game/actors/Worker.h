#pragma once
// The player's staff: the hero, the brother and the waiter. Each is a walking
// figure with a queue of jobs, served strictly in order: walk to the head
// job, tell it on arrival, wait for it to release the worker, go on with the
// next; with nothing left to do, walk back home after a short rest.
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "game/actors/IWorkerInteraction.h"
#include "game/actors/People.h"
#include "game/actors/WorkerType.h"

namespace game {

class Worker : public People {
    THC_COMPONENT(Worker, People)
  public:
    // The level's workers, one per type; every worker empties it when created,
    // so it holds exactly the current level's workers once they have started.
    static inline std::map<WorkerType, engine::Ref<Worker>> Workers;

    // Walking speed for every job and for the walk home.
    float RunSpeed = 4;
    WorkerType workerType = WorkerType::HERO;
    // A station visited before every job added with the reload flag: an
    // object with a job component.
    engine::Ref<engine::GameObject> ReloadPlace;
    // The job queue; the head is the current job.
    struct Job {
        IWorkerInteraction* target = nullptr;
        // The job's own object, so that a job destroyed while queued is skipped.
        engine::Ref<engine::Object> owner;
        bool alive() const { return !owner.life() || owner != nullptr; }
    };
    std::vector<Job> targets;
    engine::Ref<engine::Animator> StateMachine;

    WorkerType Type() const { return workerType; }

    // Queues target with the level's worker of this type, or with the hero
    // when the level has none.
    static void AddTarget(IWorkerInteraction* target, WorkerType workerType, bool isReload);
    // Queues the reload place first when isReload is set and there is one.
    void AddTarget(IWorkerInteraction* target, bool isReload);
    // Releases the worker from its current job (always the head of the queue).
    void StopWorking(IWorkerInteraction* obj);
    void MoveWorkNearTo(Point* to);
    void MoveWorkTo(Point* to);
    // Switches the figure's pose at once.
    void SetWorkAnimation(const std::string& animationName);
    // Shows every registered worker standing idle (the pre-level shop calls it when it closes).
    static void ShowAllWorkers();
    // Sets the walking speed of every registered worker.
    static void SetSpeed(float speed);
    engine::AnimatorStateInfo GetCurrentStateInfo() const;
    void SetStateTrigger(int t);

    using People::Speed;
    void Speed(float value) override;
    // Turns the figure by the larger of the sideways and the depth difference.
    void NextDirection(engine::Vec3 nextPosition) override;
    void Arrived() override;

    static void Reflect(engine::TypeBuilder<Worker>& t) {
        t.Field("RunSpeed", &Worker::RunSpeed)
            .Field("workerType", &Worker::workerType)
            .Field("ReloadPlace", &Worker::ReloadPlace);
    }

  protected:
    void Awake() override;
    void Start() override;

  private:
    void AddTarget(IWorkerInteraction* target);
    // Tells the new head of the queue, skipping jobs that are gone; with no
    // job left the worker goes home.
    void AssignHead();
    void FaceViewer();
    engine::Routine WaitAndGoHome();
};

}  // namespace game
