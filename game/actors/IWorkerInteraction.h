#pragma once
// A worker's job: a client place that needs its order taken or its payment
// collected, or a worker station. Jobs are queued with Worker::AddTarget and
// told in queue order.
namespace game {

class Worker;

class IWorkerInteraction {
  public:
    virtual ~IWorkerInteraction() = default;
    // The job has just become the head of the worker's queue: send the worker
    // walking to it.
    virtual void AssignWorker(Worker* worker) = 0;
    // The worker arrived while this job is the head: do the work, then release
    // the worker with StopWorking.
    virtual void ArrivedWorker(Worker* worker) = 0;
};

}  // namespace game
