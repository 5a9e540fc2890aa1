/*
 * Turns key releases into changes to the level, the profile or the time scale. The level keys need
 * a live LevelController, while the profile and speed keys work without one.
 */
#include "game/shell/Cheats.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/level/LevelController.h"
#include "game/progress/ProfileManager.h"
#include "game/shell/GameController.h"

namespace game {

namespace {
// Where cheat money and hearts are shown: off to the side of the level.
constexpr engine::Vec3 kCheatSpot{-50, -50, -50};
constexpr int kCheatMoney = 200;
constexpr int kCheatUpgradeMoney = 100;
}  // namespace

// IsTypeActive answers true while there is no GameController, so the component stays in that case.
void Cheats::Start() {
    if (!GameController::isGamePlayCheats()) engine::GameObject::Destroy(this);
}

void Cheats::Update() {
    using engine::Input;
    using engine::Key;
    LevelController* level = LevelController::Instance.get();
    if (Input::GetKeyUp(Key::Alpha1) && level) level->AddMoney("", kCheatMoney, kCheatSpot);
    if (Input::GetKeyUp(Key::Alpha2) && level) level->AddBonus("", kCheatSpot);
    if (Input::GetKeyUp(Key::Alpha3)) {
        ProfileManager::SetProperty("UpgradeMoney",
                                    ProfileManager::GetProperty("UpgradeMoney") + kCheatUpgradeMoney);
        ProfileManager::SaveProfile();
    }
    if (Input::GetKeyUp(Key::C)) {
        ProfileManager::DeleteAllProperty();
        // Written after the wipe, so the wipe cannot undo it; one save stores both.
        ProfileManager::SetCommonProperty("isShowHint", 1);
        ProfileManager::SaveProfile();
    }
    if (Input::GetKeyUp(Key::KeypadEnter) && level) level->SetLevelComplete();
    // Two presses take 1 to 4, and two of minus bring it back. At scale 0, as under the in-game
    // menu, both keys leave 0.
    if (Input::GetKeyUp(Key::KeypadPlus)) engine::Time::SetTimeScale(engine::Time::timeScale() * 2);
    if (Input::GetKeyUp(Key::KeypadMinus)) engine::Time::SetTimeScale(engine::Time::timeScale() / 2);
}

}  // namespace game

THC_REGISTER_COMPONENT(game::Cheats)
