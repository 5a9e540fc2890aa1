#include "game/validation/MapButtonChecks.h"

#include "engine/core/Scene.h"
#include "game/common/LevelNumbers.h"
#include "game/shell/LevelButton.h"
#include "game/shell/SceneButton.h"

namespace game::validation {
namespace {

// Story levels and challenges belong to a setting whose story ships with its
// first story level; extra levels come on their own.
bool IsDue(int level) {
    using namespace LevelNumbers;
    const LevelKind kind = LevelNumbers::KindOf(level);
    if (kind != LevelKind::Story && kind != LevelKind::Challenge) return false;
    return engine::SceneManager::Exists(SceneName(SettingIndex(level) * 10 + 1));
}

// "MapScene" is no file: the scene changer opens the main menu on its map.
bool SceneShips(const std::string& name) {
    return name == "MapScene" || engine::SceneManager::Exists(name);
}

}  // namespace

void CheckMapButtons(const DataFile& file, Problems& problems) {
    for (const LevelButton* button : file.All<LevelButton>()) {
        const engine::GameObject* object = button->gameObject();
        const int level = LevelNumbers::NumberOfScene(object->name());
        if (level <= 0) {
            file.Report(
                problems, object, "LevelButton",
                "a level button is named \"level_\" and its level number, not \"" + object->name() + "\"");
            continue;
        }
        if (!engine::SceneManager::Exists(object->name()) && IsDue(level))
            file.Report(problems, object, "LevelButton",
                        "level " + std::to_string(level) + " has no scene \"" + object->name() +
                            "\", though its setting's story has come; the button would stay locked");
        if (!button->CartoonName.empty() && !SceneShips(button->CartoonName))
            file.Report(problems, object, "LevelButton.CartoonName",
                        "no scene \"" + button->CartoonName + "\"");
    }
    // A scene button without a scene name opens the scene named like itself,
    // which the level description sets as it opens; only named ones are known here.
    for (const SceneButton* button : file.All<SceneButton>())
        if (!button->SceneName.empty() && !SceneShips(button->SceneName))
            file.Report(problems, button->gameObject(), "SceneButton.SceneName",
                        "no scene \"" + button->SceneName + "\"");
}

}  // namespace game::validation
