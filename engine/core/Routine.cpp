#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.parent) {
        p.state->current = Handle::from_address(p.parent.address());
        return p.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown exception");
    }
    if (state) state->stopped = true;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = h_.promise();
    child.state = parent.promise().state;
    child.parent = parent;
    child.state->current = h_;
    return h_;
}

RoutineState::~RoutineState() {
    if (top) top.destroy();
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
    RoutineState* s = h.promise().state;
    s->current = h;
    s->wait = kind;
    s->frame = Time::frameCount();
    if (kind == WaitKind::EndOfFrame && s->scheduler) s->scheduler->endOfFrameWaits_ = true;
    if (kind == WaitKind::Seconds)
        s->until = Time::time() + amount;
    else if (kind == WaitKind::RealSeconds)
        s->until = Time::unscaledTime() + amount;
}

bool RoutineHandle::running() const {
    auto s = s_.lock();
    return s && !s->stopped && !s->Finished();
}

void RoutineHandle::Stop() {
    if (auto s = s_.lock()) s->stopped = true;
}

std::weak_ptr<RoutineState> RoutineScheduler::Start(Component* owner, Routine r) {
    auto s = std::make_shared<RoutineState>();
    s->scheduler = this;
    s->owner = owner;
    s->ownerLife = owner ? owner->lifeToken() : nullptr;
    s->ownerEpoch = owner ? owner->routineEpoch_ : 0;
    s->top = s->current = r.Release();
    if (!s->top) return {};
    s->top.promise().state = s.get();
    routines_.push_back(s);
    Resume(*s);  // runs up to its first wait
    return s;
}

void RoutineScheduler::Resume(RoutineState& s) {
    s.wait = WaitKind::None;
    s.pred = nullptr;
    s.running = true;
    s.current.resume();
    s.running = false;
}

void RoutineScheduler::Run(bool endOfFrame) {
    // Routines stopped for a dead owner after the frame's routine phase go
    // in the next one: the end-of-frame pass is only for those that wait on it.
    if (endOfFrame) {
        if (!endOfFrameWaits_) return;
        endOfFrameWaits_ = false;  // set again by each routine that begins such a wait
    }
    const int64_t frame = Time::frameCount();
    bool drop = false;  // something finished or stopped
    // Routines started during this pass are in the list already, but their
    // waits began in this frame, so the frame check below skips them.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& s = *routines_[i];
        if (s.stopped || s.Finished()) {
            drop = true;
            continue;
        }
        if (s.running) {
            if (s.wait == WaitKind::EndOfFrame) endOfFrameWaits_ = true;
            continue;
        }
        // A destroyed owner's routines end at once, even before the frame's
        // end frees it.
        if (s.owner && (!s.ownerLife->alive || s.owner->routineEpoch_ != s.ownerEpoch ||
                        s.owner->IsDestroying() || s.owner->gameObject()->IsDestroying())) {
            s.stopped = true;
            drop = true;
            continue;
        }
        bool ready = false;
        switch (s.wait) {
            case WaitKind::EndOfFrame:
                ready = endOfFrame;
                break;
            case WaitKind::NextFrame:
                ready = !endOfFrame && frame > s.frame;
                break;
            case WaitKind::Seconds:
                ready = !endOfFrame && frame > s.frame && Time::time() >= s.until - 1e-9;
                break;
            case WaitKind::RealSeconds:
                ready = !endOfFrame && frame > s.frame && Time::unscaledTime() >= s.until - 1e-9;
                break;
            case WaitKind::Predicate:
                ready = !endOfFrame && frame > s.frame && s.pred(s.predCtx) == s.predWanted;
                break;
            case WaitKind::None:
                break;
        }
        if (!ready) continue;
        Resume(s);
        if (s.stopped || s.Finished()) drop = true;
    }
    // Drop the finished and stopped ones; their frames are destroyed here,
    // never while they run.
    if (drop)
        std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) {
            return !s->running && (s->stopped || s->Finished());
        });
}

void RoutineScheduler::StopAll(Component* owner) {
    for (auto& s : routines_)
        if (s->owner == owner) s->stopped = true;
}

void RoutineScheduler::Clear() {
    for (auto& s : routines_) s->stopped = true;
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return !s->running; });
}

}  // namespace engine
