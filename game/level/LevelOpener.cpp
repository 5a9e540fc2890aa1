#include "game/level/LevelOpener.h"

#include "engine/ui/Button.h"
#include "game/level/LevelController.h"

namespace game {

void LevelOpener::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.Add([self = engine::Ref<LevelOpener>(this)] {
            if (self) self->Open();
        });
    StartRoutine(OpenLater());
}

engine::Routine LevelOpener::OpenLater() {
    co_await engine::Seconds(Delay);
    Open();
}

void LevelOpener::Open() {
    // The level's start routine has hidden the objects by now: it runs before
    // the first frame, and the opener waits at least one.
    if (InterfacePanel) InterfacePanel->Open();
    if (LevelController::Instance) LevelController::Instance->ActivateAllObjects();
    gameObject()->SetActive(false);
}

}  // namespace game

THC_REGISTER_COMPONENT(game::LevelOpener)
