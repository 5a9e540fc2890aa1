#pragma once
// Calls handed from any thread to the main thread. Pushing takes the queue's
// lock; the frame step swaps the whole backlog out under the lock and runs it
// outside, so an action may queue further actions (they run in the next
// step) without waiting on itself.
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace mvsdkInterface {

template <class Action>
class ActionQueue {
  public:
    explicit ActionQueue(bool open = true) : open_(open) {}

    // False, and the action is dropped, while the queue is closed.
    bool Push(Action action) {
        std::lock_guard<std::mutex> hold(lock_);
        if (!open_) return false;
        backlog_.push_back(std::move(action));
        queued_.store(true, std::memory_order_release);
        return true;
    }

    // On the main thread: runs what was queued so far, in the order it came.
    template <class Run>
    void RunPending(Run&& run) {
        if (!queued_.load(std::memory_order_acquire)) return;
        {
            std::lock_guard<std::mutex> hold(lock_);
            std::swap(backlog_, running_);
            queued_.store(false, std::memory_order_release);
        }
        for (Action& action : running_) run(action);
        running_.clear();
    }

    // Opening or closing drops whatever waits.
    void SetOpen(bool open) {
        std::lock_guard<std::mutex> hold(lock_);
        open_ = open;
        backlog_.clear();
        queued_.store(false, std::memory_order_release);
    }

  private:
    std::mutex lock_;
    std::vector<Action> backlog_;
    std::vector<Action> running_;  // the main thread's alone
    std::atomic<bool> queued_{false};
    bool open_;
};

}  // namespace mvsdkInterface
