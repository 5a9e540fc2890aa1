#pragma once
// The language chooser of the settings screen: one toggle per language under
// a toggle group, each named by its language code ("en", "de", ...). Toggles
// of languages without a string table are hidden; choosing one switches the
// language and reloads the scene so that every text is translated again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace game {

class LanguagePanelControl : public engine::Component {
    THC_COMPONENT(LanguagePanelControl, engine::Component)
  public:
    engine::Ref<engine::ToggleGroup> _languageGroup;
    // The group's toggles found when the chooser was created.
    std::vector<engine::Ref<engine::Toggle>> _languageToggles;
    // False while the chooser itself switches toggles on.
    bool _isAplyeble = true;

    // Bound to every language toggle's change.
    void ApplyLanguage(bool t);
    static bool IsLanguageExist(const std::string& language);

    static void Reflect(engine::TypeBuilder<LanguagePanelControl>& t) {
        t.Field("_languageGroup", &LanguagePanelControl::_languageGroup)
            .Method("ApplyLanguage", &LanguagePanelControl::ApplyLanguage);
    }

  protected:
    void Awake() override;
    // Shows the stored language as selected (English when its toggle is hidden).
    void OnEnable() override;
};

}  // namespace game
