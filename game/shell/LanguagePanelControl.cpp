#include "game/shell/LanguagePanelControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/shell/SceneManager.h"
#include "game/text/TextReplaceController.h"

namespace game {

THC_REGISTER_COMPONENT(LanguagePanelControl)

bool LanguagePanelControl::IsLanguageExist(const std::string& language) {
    return TextReplaceController::IsDictionaryExist(language);
}

void LanguagePanelControl::Awake() {
    engine::ToggleGroup* group = _languageGroup.get();
    if (!group) return;
    engine::Ref<LanguagePanelControl> self(this);
    // Inactive ones too: when the chooser wakes with its panel, the toggles
    // under it may not count as active yet.
    for (engine::Toggle* toggle : group->gameObject()->GetComponentsInChildren<engine::Toggle>(true)) {
        if (toggle->group() != group) continue;
        _languageToggles.emplace_back(toggle);
        if (!IsLanguageExist(toggle->gameObject()->name())) toggle->gameObject()->SetActive(false);
        toggle->onValueChanged.Add([self](bool on) {
            if (self) self->ApplyLanguage(on);
        });
    }
}

void LanguagePanelControl::OnEnable() {
    _isAplyeble = false;
    auto named = [&](const std::string& name) -> engine::Toggle* {
        for (auto& toggle : _languageToggles)
            if (toggle && toggle->gameObject()->name() == name) return toggle.get();
        return nullptr;
    };
    engine::Toggle* chosen = named(TextReplaceController::GetLastOrDefaultLanguage());
    if (!chosen || !chosen->gameObject()->activeSelf()) chosen = named("en");
    if (chosen) chosen->SetIsOn(true);
    _isAplyeble = true;
}

void LanguagePanelControl::ApplyLanguage(bool t) {
    if (!t || !_isAplyeble) return;
    for (auto& toggle : _languageToggles) {
        if (!toggle || !toggle->isOn()) continue;
        TextReplaceController::SetLanguage(toggle->gameObject()->name());
        // The scene comes back at once in the new language, through the scene
        // changer like every move (the main menu opens on its first page).
        const std::string scene = engine::SceneManager::ActiveSceneName();
        if (SceneManager::Instance)
            SceneManager::Instance->MoveToScene(scene, true);
        else
            engine::SceneManager::LoadScene(scene);
        return;
    }
}

}  // namespace game
