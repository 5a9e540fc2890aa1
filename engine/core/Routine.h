#pragma once
// Routines: C++20 coroutines owned by a component and advanced by the frame
// loop. Inside a routine:
//
//   co_await NextFrame();         resume in the next frame's routine phase
//   co_await Seconds(s);          s seconds of game time (stops while the time scale is 0)
//   co_await RealSeconds(s);      s seconds of real time
//   co_await Until(pred);         resume once pred() holds (no wait if it holds already)
//   co_await While(pred);         resume once pred() no longer holds (likewise)
//   co_await EndOfFrame();        resume after this frame's rendering
//   co_await OtherRoutine(...);   run another routine to its end, then go on
//
// A routine runs without interruption until its next wait. StartRoutine runs
// the new routine at once up to its first wait. Timed waits resume at the
// earliest in the frame after the one in which they began (with a tolerance
// of 1e-9 s, so that 30 steps of 1/60 s make exactly half a second). A routine is
// stopped at its next wait when its owner leaves the active hierarchy, is
// destroyed (from the moment Destroy is called), or its handle is stopped.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
struct RoutineState;

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> parent;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    // Awaiting a routine runs it as part of the awaiting one.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(h_, {}); }

  private:
    Handle h_;
};

enum class WaitKind : uint8_t { None, NextFrame, Seconds, RealSeconds, Predicate, EndOfFrame };

class RoutineScheduler;

struct RoutineState {
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    std::shared_ptr<detail::Life> ownerLife;
    uint32_t ownerEpoch = 0;
    Routine::Handle top, current;
    WaitKind wait = WaitKind::None;
    double until = 0;
    int64_t frame = 0;
    bool (*pred)(void*) = nullptr;
    void* predCtx = nullptr;
    bool predWanted = true;
    bool stopped = false, running = false;
    ~RoutineState();
    bool Finished() const { return !top || top.done(); }
};

// A started routine; stop it or ask whether it still runs.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : s_(std::move(s)) {}
    bool running() const;
    void Stop();
    explicit operator bool() const { return running(); }

  private:
    std::weak_ptr<RoutineState> s_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double amount = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
template <class F>
struct PredAwaiter {
    F fn;
    bool wanted;  // resume when fn() == wanted
    bool await_ready() { return static_cast<bool>(fn()) == wanted; }
    void await_suspend(Routine::Handle h) noexcept {
        auto* s = h.promise().state;
        s->pred = [](void* ctx) -> bool { return static_cast<bool>(static_cast<PredAwaiter*>(ctx)->fn()); };
        s->predCtx = this;
        s->predWanted = wanted;
        WaitAwaiter{WaitKind::Predicate}.await_suspend(h);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame};
}
inline detail::WaitAwaiter Seconds(double s) {
    return {WaitKind::Seconds, s};
}
inline detail::WaitAwaiter RealSeconds(double s) {
    return {WaitKind::RealSeconds, s};
}
inline detail::WaitAwaiter EndOfFrame() {
    return {WaitKind::EndOfFrame};
}
template <class F>
detail::PredAwaiter<std::decay_t<F>> Until(F&& f) {
    return {std::forward<F>(f), true};
}
template <class F>
detail::PredAwaiter<std::decay_t<F>> While(F&& f) {
    return {std::forward<F>(f), false};
}

// Runs every routine of the engine; the engine calls it in its routine phases.
class RoutineScheduler {
  public:
    std::weak_ptr<RoutineState> Start(Component* owner, Routine r);
    // endOfFrame picks the waits that resume after rendering.
    void Run(bool endOfFrame);
    void StopAll(Component* owner);
    void Clear();
    size_t count() const { return routines_.size(); }

  private:
    friend struct detail::WaitAwaiter;
    void Resume(RoutineState& s);
    std::vector<std::shared_ptr<RoutineState>> routines_;
    // Whether a routine may wait for the end of the frame: without one the
    // end-of-frame pass has nothing to resume and is skipped.
    bool endOfFrameWaits_ = false;
};

}  // namespace engine
