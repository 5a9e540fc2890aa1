/*
 * Picks a hat name from the level number and setting, plays it as an animator state and then
 * removes the component.
 */
#include "game/actors/HatsSetter.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/common/CurrentGame.h"

namespace game {

THC_REGISTER_COMPONENT(HatsSetter)

namespace {
constexpr std::array<std::string_view, 7> kHats{"default_hat", "cowboy_hat", "soloma_hat", "green_hat",
                                                "feska_hat",   "flower_hat", "no_hat"};
// The layer the hats live on in a worker's animator.
constexpr int kHatLayer = 1;
}  // namespace

std::string_view HatsSetter::HatFor(int settingIndex) {
    // The last entry, no_hat, doubles as the fallback for an index outside the table.
    if (settingIndex < 0 || settingIndex >= static_cast<int>(kHats.size())) return kHats.back();
    return kHats[static_cast<size_t>(settingIndex)];
}

void HatsSetter::SetHat() {
    // Below level 6 HatIndex gives 6, which is no_hat, whatever the setting.
    const int index = HatIndex(CurrentGame::LevelNumber, CurrentGame::SettingIndex());
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play(HatFor(index), kHatLayer);
    // Comes last and runs even without an animator, so the component goes away either way.
    engine::GameObject::Destroy(this);
}

}  // namespace game
