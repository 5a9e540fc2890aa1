/*
 * Sets up a profile and shows one panel for trying out the award screens. Awake fills the profile
 * before Start goes through the award list. The panel is shown whatever the award's progress,
 * since ShowPanel checks no goal.
 */
#include "game/progress/AwardsTestScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/progress/AwardController.h"
#include "game/progress/ProfileManager.h"

namespace game {

void AwardsTestScene::Awake() {
    if (!ProfileManager::Instance) return;
    // The stand-in profile is never written, so the real player's file keeps
    // its own progress.
    ProfileManager::Instance->current_profile = CUserProfile();
    for (const auto& [key, value] : Progress) ProfileManager::SetProperty(key, value);
}

void AwardsTestScene::Start() {
    if (ShowPanelOf.empty() || !AwardController::Instance) return;
    for (const Award& award : AwardController::GetAllAchievments())
        if (award.Resource == ShowPanelOf) {
            AwardController::Instance->ShowPanel(award);
            return;
        }
    // Reached also when the controller holds no awards at all.
    engine::Log::Warning(gameObject()->name() + ": no award counts \"" + ShowPanelOf + "\"");
}

}  // namespace game

THC_REGISTER_COMPONENT(game::AwardsTestScene)
