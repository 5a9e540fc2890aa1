#pragma once
// The portraits of a level's opening dialog, one per line in line order. One
// asset per level that has a dialog, at "LevelDialogs/LevelStartDialog_"
// followed by the level number; the lines themselves are texts of the string
// tables ("Dialog_Start_<level>_<line>").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"

namespace game {

class LevelDialog : public engine::ScriptableObject {
    THC_DATA_ASSET(LevelDialog, engine::ScriptableObject)
  public:
    std::vector<std::shared_ptr<engine::Sprite>> DialogSprites;

    static std::string PathOf(int32_t level);
    // The level's dialog; null when the level has none. A file that is there
    // but cannot be read is logged with its name and the reason.
    static std::shared_ptr<LevelDialog> LoadFor(int32_t level);

    static void Reflect(engine::TypeBuilder<LevelDialog>& t) {
        t.Field("DialogSprites", &LevelDialog::DialogSprites);
    }
};

}  // namespace game
