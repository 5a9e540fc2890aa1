/*
 * Moves a level's tutorial along a linked chain of hints. A request enters at the head through
 * GoNextHint, is passed down to the hint whose isActive is set, and is refused while that hint's
 * CanEnd says no. On success the hint hides and ChainStart shows its successor. SelfShow sets the
 * flag and the object's active state together.
 */
#include "game/tutorial/CTutorialHint.h"

#include <set>

#include "engine/core/GameObject.h"
#include "game/level/LevelController.h"

namespace game {

THC_REGISTER_COMPONENT(CTutorialHint)
THC_REGISTER_COMPONENT(ObjectEmptyTutorialHint)
THC_REGISTER_COMPONENT(ObjectWatchingTutorialHint)

namespace {
// How long the last hint of a chain stays without a request.
constexpr float kLastHintSeconds = 10;
}  // namespace

void CTutorialHint::Awake() {
    // Only the flag changes here; Start later turns it into what is shown.
    if (NextHint) NextHint->isActive = false;
}

void CTutorialHint::Start() {
    SelfShow(isActive);
}

bool CTutorialHint::GoNextHint() {
    // Hints that are done pass the request down the chain; the controller
    // has cut any loop in the chain, so the walk ends.
    CTutorialHint* hint = this;
    while (hint && !hint->isActive) hint = hint->NextHint.get();
    if (!hint) return true;
    if (!hint->CanEnd()) return false;
    hint->SelfShow(false);
    hint->ChainStartNext();
    return true;
}

bool CTutorialHint::CanEnd() const {
    if (!NeedToEnd) return true;
    LevelController* level = LevelController::Instance;
    // Without a running level the resource counts as not held, so the hint stays.
    return level && level->GetResourceCount(NeedToEnd) > 0;
}

void CTutorialHint::ChainStart() {
    SelfShow(true);
    if (!NextHint) StartRoutine(SelfHide());
}

void CTutorialHint::ChainStartNext() {
    if (NextHint) NextHint->ChainStart();
}

void CTutorialHint::SelfShow(bool isOn) {
    isActive = isOn;
    gameObject()->SetActive(isOn);
}

CTutorialHint* CTutorialHint::LoopBack(CTutorialHint* first) {
    std::set<const CTutorialHint*> seen;
    for (CTutorialHint* hint = first; hint; hint = hint->NextHint.get()) {
        // Inserted before the test, so a hint that names itself is found too; in the chain A, B,
        // C, B the result is C.
        seen.insert(hint);
        if (hint->NextHint && seen.count(hint->NextHint.get())) return hint;
    }
    return nullptr;
}

engine::Routine CTutorialHint::SelfHide() {
    co_await engine::Seconds(kLastHintSeconds);
    GoNextHint();
}

bool ObjectEmptyTutorialHint::CanEnd() const {
    return !InteractableObject || InteractableObject->UseCount() == 0;
}

bool ObjectWatchingTutorialHint::CanEnd() const {
    if (!InteractableObject) return true;
    const int count = InteractableObject->UseCount();
    return count > 0 && (TargetCount == 0 || count == TargetCount);
}

}  // namespace game
