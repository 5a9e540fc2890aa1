/*
 * Both outputs give their reward at once, take one use of their own counter and start a delayed
 * wake-up of the first dependent, if there is one. Neither Activate tests the counter or refuses,
 * so a refusal can only come from Check. Awards go under the name of the InteractableObject found
 * at start and are skipped when there is none.
 */
#include "game/objects/HeartOutput.h"

#include "engine/core/GameObject.h"
#include "game/common/AwardProgress.h"
#include "game/objects/ILevelServices.h"
#include "game/objects/InteractableObject.h"

namespace game {

THC_REGISTER_COMPONENT(HeartOutput)
THC_REGISTER_COMPONENT(SeagullOutput)

void HeartOutput::OnStartObject() {
    Output::OnStartObject();
    _interactableObject = GetComponent<InteractableObject>();
}

// With neither a dependent nor a counter of its own the object passes every time, as
// OwnCounterEmpty is false for a missing counter.
bool HeartOutput::Check() {
    // Hearts do not go onto the tray, so the tray is not asked.
    if (!HasDependents()) return !OwnCounterEmpty();
    return Output::Check();
}

bool HeartOutput::Activate() {
    if (ILevelServices* level = ILevelServices::Current()) level->AddBonus(HeartText, transform().position());
    if (_interactableObject) AwardProgress::Add(_interactableObject->Name, 1);
    TakeOwnUse();
    // Count is a delay in whole seconds here.
    WakeFirstDependent(static_cast<float>(Count));
    return true;
}

bool SeagullOutput::Activate() {
    if (_interactableObject) AwardProgress::Add(_interactableObject->Name, 1);
    engine::Vec3 p = transform().position();
    if (ILevelServices* level = ILevelServices::Current())
        level->ShowIncom(HeartText, "", false, {p.x, p.y, 0});
    TakeOwnUse();
    WakeFirstDependent(static_cast<float>(Count));
    return true;
}

}  // namespace game
