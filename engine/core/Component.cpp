/*
 * Keeps the enabled flag in step with OnEnable and OnDisable, and hands scheduling of updates and
 * routines to the current Engine. The flag can change at any time, but hooks run only while the
 * owner is active in the hierarchy.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace engine {

Component::~Component() {
    GameObject::NoteHierarchyChanged();
}

bool Component::IsA(const TypeInfo& type) const {
    for (const TypeInfo* t = &GetType(); t; t = t->base)
        if (t == &type) return true;
    return false;
}

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::tag() const {
    return owner_->tag();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    if (!owner_ || !owner_->activeInHierarchy() || destroying_) return;
    Engine& eng = Engine::Get();
    if (e && !enableCalled_) {
        // Set before the hook runs, so that an OnEnable that disables its own component clears it
        // again; the check after the hook then keeps the component from being registered.
        enableCalled_ = true;
        OnEnable();
        if (enableCalled_) eng.ComponentEnabled(this);
    } else if (!e && enableCalled_) {
        enableCalled_ = false;
        eng.ComponentDisabled(this);
        OnDisable();
    }
}

void Component::SleepUpdate() {
    if (updateAsleep_) return;
    updateAsleep_ = true;
    Engine::Get().SleepUpdate(this);
}

void Component::WakeUpdate() {
    if (!updateAsleep_) return;
    updateAsleep_ = false;
    Engine::Get().WakeUpdate(this);
}

RoutineHandle Component::StartRoutine(Routine r) {
    // Off the active hierarchy the routine is dropped and the caller gets an empty handle.
    if (!owner_ || !owner_->activeInHierarchy() || destroying_) return {};
    return RoutineHandle(Engine::Get().routines().Start(this, std::move(r)));
}

void Component::StopRoutine(RoutineHandle& h) {
    h.Stop();
}

void Component::StopAllRoutines() {
    Engine::Get().routines().StopAll(this);
}

}  // namespace engine
