#include "game/dialog/LevelDialog.h"

#include "engine/core/Log.h"

namespace game {

std::string LevelDialog::PathOf(int32_t level) {
    return "LevelDialogs/LevelStartDialog_" + std::to_string(level);
}

std::shared_ptr<LevelDialog> LevelDialog::LoadFor(int32_t level) {
    const std::string path = PathOf(level);
    // Most levels open without a dialog: no file is no fault.
    if (!engine::Assets::Exists(path, {".json"})) return nullptr;
    return engine::Assets::Load<LevelDialog>(path);
}

}  // namespace game

THC_REGISTER_DATA_ASSET(game::LevelDialog)
