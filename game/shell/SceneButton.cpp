/*
 * Hooks the object's button on waking, so that a click works out the target scene and asks the
 * scene changer to go there.
 */
#include "game/shell/SceneButton.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/shell/SceneManager.h"

namespace game {

void SceneButton::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Warning(gameObject()->name() + " SceneButton has no Button");
        return;
    }
    button->onClick.Add([self = engine::Ref<SceneButton>(this)] {
        if (self) self->Open();
    });
}

std::string SceneButton::TargetScene() const {
    return SceneName.empty() ? gameObject()->name() : SceneName;
}

void SceneButton::Open() {
    // Checked at click time, so the changer need not exist yet when this button wakes.
    if (!SceneManager::Instance) {
        engine::Log::Warning(gameObject()->name() + " SceneButton: no scene changer");
        return;
    }
    // Not immediate, so a level's number is noted on the way.
    SceneManager::Instance->MoveToScene(TargetScene(), false);
}

}  // namespace game

THC_REGISTER_COMPONENT(game::SceneButton)
