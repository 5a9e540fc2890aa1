#include "game/objects/HeartOutput.h"

#include "engine/core/GameObject.h"
#include "game/level/LevelController.h"
#include "game/objects/InteractableObject.h"
#include "game/progress/AwardController.h"

namespace game {

THC_REGISTER_COMPONENT(HeartOutput)
THC_REGISTER_COMPONENT(SeagullOutput)

void HeartOutput::OnStartObject() {
    Output::OnStartObject();
    _interactableObject = GetComponent<InteractableObject>();
}

bool HeartOutput::Check() {
    // Hearts do not go onto the tray, so the tray is not asked.
    if (!HasDependents()) return !OwnCounterEmpty();
    return Output::Check();
}

bool HeartOutput::Activate() {
    if (LevelController::Instance) LevelController::Instance->AddBonus(HeartText, transform().position());
    if (_interactableObject) AwardController::AddProgress(_interactableObject->Name, 1);
    TakeOwnUse();
    // Count is a delay in whole seconds here.
    WakeFirstDependent(static_cast<float>(Count));
    return true;
}

bool SeagullOutput::Activate() {
    if (_interactableObject) AwardController::AddProgress(_interactableObject->Name, 1);
    engine::Vec3 p = transform().position();
    if (LevelController::Instance) LevelController::Instance->ShowIncom(HeartText, "", false, {p.x, p.y, 0});
    TakeOwnUse();
    WakeFirstDependent(static_cast<float>(Count));
    return true;
}

}  // namespace game
