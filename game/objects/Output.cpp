/*
 * Gives a resource to the tray, or sends an amount to a counter of another object. Check and
 * Activate make the same choice: with a dependent in front the tray is left out, otherwise the own
 * counter must not be empty and the tray must accept the resource. Activate takes the own use at
 * once, while the dependent gets its amount only when the flight ends. OnStartObject has to come
 * first, as it finds the own counter and makes the picture that flies.
 */
#include "game/objects/Output.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/MoveCurves.h"
#include "game/objects/ILevelServices.h"
#include "game/objects/Inventory.h"
#include "game/objects/UseCounter.h"

namespace game {

THC_REGISTER_COMPONENT(Output)

void Output::OnStartObject() {
    _useCounter = GetComponent<UseCounter>();
    engine::GameObject* res = engine::GameObject::Create("res", gameObject());
    auto* renderer = res->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = Resourse;
    renderer->sortingLayerName = "Foreground";
    res->SetActive(false);
    resourseAnimation = res;
    // Nothing is registered here for an object with a counter; that takes a separate call to
    // AddExistResourse.
    if (!_useCounter) AddExistResourse();
}

bool Output::HasDependents() const {
    return !DependedObjects.empty() && DependedObjects.front();
}

bool Output::OwnCounterEmpty() const {
    return _useCounter && _useCounter->UseCount() <= 0;
}

void Output::TakeOwnUse() {
    if (_useCounter) _useCounter->Decreas();
}

UseCounter* Output::FirstAcceptingDependent() const {
    // The negated amount is a probe that Check relies on too; the real add is made with the
    // positive count at the end of Fly. List order is priority: a later counter is asked only when
    // those before it refuse.
    for (const auto& d : DependedObjects)
        if (d && d->AddUseCount(-Count)) return d.get();
    return nullptr;
}

void Output::AddExistResourse() {
    // One list serves the whole walk. If A feeds B and B feeds A, A registers, then B, and the
    // step back to A ends at the visited test.
    std::vector<const Output*> visited;
    Register(visited);
}

void Output::Register(std::vector<const Output*>& visited) {
    // Dependent objects may lead back here; each output registers once.
    if (!gameObject()->activeInHierarchy() ||
        std::find(visited.begin(), visited.end(), this) != visited.end())
        return;
    visited.push_back(this);
    if (ILevelServices* level = ILevelServices::Current()) level->AddExistResourse(Resourse);
    for (const auto& d : DependedObjects)
        if (d)
            if (auto* out = d->GetComponent<Output>()) out->Register(visited);
}

bool Output::Check() {
    if (!HasDependents()) {
        if (OwnCounterEmpty()) return false;
        return Inventory::ChangeInventoryObject(Resourse, 0);
    }
    return FirstAcceptingDependent() != nullptr;
}

bool Output::Activate() {
    if (HasDependents()) {
        UseCounter* target = FirstAcceptingDependent();
        if (!target) return false;
        // The flight carries what the object gave when it set off.
        Resource res = Resourse;
        int32_t count = Count;
        TakeOwnUse();
        StartRoutine(Fly(std::move(res), count, target));
        return true;
    }
    if (OwnCounterEmpty() || !Inventory::ChangeInventoryObject(Resourse, 0)) return false;
    engine::Log::Info(gameObject()->name() + " AddResource " + (Resourse ? Resourse->name() : std::string()));
    // Put on the tray before the use is taken, since a counter can replace Resourse through
    // SetResourse.
    Inventory::ChangeInventoryObject(Resourse, 1);
    TakeOwnUse();
    return true;
}

// The arguments are held by value because the coroutine lives on after Activate returns;
// references to its locals would dangle.
engine::Routine Output::Fly(Resource res, int32_t count, engine::Ref<UseCounter> target) {
    engine::GameObject* picture = resourseAnimation;
    if (picture) {
        picture->transform().SetPosition(transform().position());
        if (res)
            if (auto* r = picture->GetComponent<engine::SpriteRenderer>()) r->sprite = res;
        picture->SetActive(true);
        if (target)
            co_await MoveCurves::Parabola(picture, target->transform().position() + engine::Vec3(0, 0, -0.1f),
                                          kFlightTime);
        // Goes through the Ref again and not through `picture`, a raw pointer from before the
        // wait.
        if (resourseAnimation) resourseAnimation->SetActive(false);
    }
    // The target was chosen at take-off; if it refuses now, the amount is lost.
    if (target) target->AddUseCount(count);
}

void Output::WakeFirstDependent(float seconds) {
    if (HasDependents()) StartRoutine(WakeAfter(seconds, DependedObjects.front()));
}

engine::Routine Output::WakeAfter(float seconds, engine::Ref<UseCounter> target) {
    co_await engine::Seconds(seconds);
    if (target) target->AddUseCount(1);
}

}  // namespace game
