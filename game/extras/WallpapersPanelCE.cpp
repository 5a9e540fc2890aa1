/*
 * Shows the 4:3 pictures one at a time and saves the shown one in both shapes. LoadWallpapers
 * fills the sprite list and the map from sprite to file name together; _currentWallpaperIndex then
 * points into the list, and ShowCurrent redraws picture and counter after each move. Saving goes
 * from the index to the sprite, then to its file name, and looks that name up in both size
 * folders.
 */
#include "game/extras/WallpapersPanelCE.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "game/extras/CopyOut.h"
#include "game/shell/GameController.h"
#include "game/shell/SpriteLoader.h"
#include "game/text/TextReplaceController.h"

namespace game {
namespace {
constexpr const char* k4X3 = "1440X1080";
constexpr const char* k16X9 = "1920X1080";
}  // namespace

void WallpapersPanelCE::Awake() {
    _resourcePath = engine::App::streamingAssetsPath() / "Wallpapers";
    LoadWallpapers();
    ShowCurrent();
    if (SaveText) {
        SaveText->text = SaveMessage(true, GameController::ImagesSavePath());
        SaveText->gameObject()->SetActive(false);
    }
}

void WallpapersPanelCE::LoadWallpapers() {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(_resourcePath / k4X3, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Must come before the extension test: "a.jpg.meta" also contains ".jpg".
        if (name.find(".meta") != std::string::npos) continue;
        if (name.find(".jpg") == std::string::npos && name.find(".png") == std::string::npos) continue;
        names.push_back(name);
    }
    if (ec) {
        engine::Log::Error("Error " + ec.message() + " while loading wallpaper sprites.");
        return;
    }
    // The folder's own order is the file system's; the pages go by name.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        auto sprite = LoadNewSprite((_resourcePath / k4X3 / name).string(), nullptr, 100, false);
        if (!sprite) continue;
        // The raw pointer is the key, so it is read before the move below; it stays valid as long
        // as _sprites4X3 holds the sprite.
        _spriteToFileNameDict[sprite.get()] = name;
        _sprites4X3.push_back(std::move(sprite));
    }
}

void WallpapersPanelCE::ShowCurrent() {
    const int count = static_cast<int>(_sprites4X3.size());
    // The index stays 0 when nothing was loaded, so 0 < 0 selects the empty state.
    const bool any = _currentWallpaperIndex < count;
    if (CurrentWallpaperImage) {
        // With no wallpaper the panel shows its empty state, not a blank frame.
        CurrentWallpaperImage->SetEnabled(any);
        if (any) CurrentWallpaperImage->sprite = _sprites4X3[static_cast<size_t>(_currentWallpaperIndex)];
    }
    if (CurrentWallpaperText)
        CurrentWallpaperText->text =
            any ? std::to_string(_currentWallpaperIndex + 1) + "/" + std::to_string(count)
                : TextReplaceController::GetText("wallpapers_none");
}

void WallpapersPanelCE::NextWallpaper() {
    // Stops at the last picture without wrapping: with five, index 4 gives 5 >= 5. An empty list
    // returns here too.
    if (_currentWallpaperIndex + 1 >= static_cast<int>(_sprites4X3.size())) return;
    ++_currentWallpaperIndex;
    ShowCurrent();
}

void WallpapersPanelCE::PreviousWallpaper() {
    if (_currentWallpaperIndex <= 0) return;
    --_currentWallpaperIndex;
    ShowCurrent();
}

std::string WallpapersPanelCE::SavedFileName(const std::string& fileName, const std::string& shape) {
    const std::filesystem::path file(fileName);
    // For example, "beach.jpg" with "4x3" ends in " beach 4x3.jpg"; the shape keeps the two copies
    // from sharing a name.
    return engine::App::productName() + " " + file.stem().string() + " " + shape + file.extension().string();
}

void WallpapersPanelCE::SaveCurrentWallpaper() {
    if (_currentWallpaperIndex >= static_cast<int>(_sprites4X3.size())) {
        engine::Log::Error("WallpapersPanelCE - sprite index is out of range.");
        return;
    }
    const std::string& name =
        _spriteToFileNameDict[_sprites4X3[static_cast<size_t>(_currentWallpaperIndex)].get()];
    const std::filesystem::path folder = GameController::ImagesSavePath();
    bool anySaved = false, anyFailed = false;
    for (const auto& [size, shape] : {std::pair{k4X3, "4x3"}, std::pair{k16X9, "16x9"}}) {
        CopyOutResult r = CopyOut(_resourcePath / size / name, folder, SavedFileName(name, shape));
        if (r.ok()) {
            anySaved = true;
        } else if (r.outcome == CopyOutResult::Outcome::MissingSource) {
            engine::Log::Warning("WallpapersPanelCE - " + r.error);  // that size is not shipped
        } else {
            anyFailed = true;
            engine::Log::Error("WallpapersPanelCE - " + r.error);
        }
    }
    if (!SaveText) return;
    // A missing size alone does not spoil the save: one copy made and one not shipped counts as
    // success. No copy at all, or any other failure beside a copy, is reported as a failure.
    SaveText->text = SaveMessage(anySaved && !anyFailed, folder);
    StopRoutine(saveTextRoutine_);
    saveTextRoutine_ = StartRoutine(FlashSaveText(SaveText));
}

}  // namespace game

THC_REGISTER_COMPONENT(game::WallpapersPanelCE)
