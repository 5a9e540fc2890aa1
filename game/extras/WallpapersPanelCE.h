#pragma once
// The collector's wallpapers: pages through the pictures shipped in the
// streaming assets (each in a 4:3 and a 16:9 size under one file name) and
// copies the shown one, in both sizes, into the player's documents.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class WallpapersPanelCE : public engine::Component {
    THC_COMPONENT(WallpapersPanelCE, engine::Component)
  public:
    engine::Ref<engine::Image> CurrentWallpaperImage;
    engine::Ref<engine::Text> CurrentWallpaperText;
    engine::Ref<engine::Text> SaveText;

    std::filesystem::path _resourcePath;
    std::vector<std::shared_ptr<engine::Sprite>> _sprites4X3;
    std::map<const engine::Sprite*, std::string> _spriteToFileNameDict;
    int _currentWallpaperIndex = 0;

    void NextWallpaper();
    void PreviousWallpaper();
    void SaveCurrentWallpaper();
    // The name a copy gets: product name, the file's stem, the shape
    // ("4x3", "16x9") and the file's own extension, so a JPEG stays a JPEG.
    static std::string SavedFileName(const std::string& fileName, const std::string& shape);

    static void Reflect(engine::TypeBuilder<WallpapersPanelCE>& t) {
        t.Field("CurrentWallpaperImage", &WallpapersPanelCE::CurrentWallpaperImage)
            .Field("CurrentWallpaperText", &WallpapersPanelCE::CurrentWallpaperText)
            .Field("SaveText", &WallpapersPanelCE::SaveText)
            .Method("NextWallpaper", &WallpapersPanelCE::NextWallpaper)
            .Method("PreviousWallpaper", &WallpapersPanelCE::PreviousWallpaper)
            .Method("SaveCurrentWallpaper", &WallpapersPanelCE::SaveCurrentWallpaper);
    }

  protected:
    void Awake() override;

  private:
    void LoadWallpapers();
    void ShowCurrent();
    engine::RoutineHandle saveTextRoutine_;
};

}  // namespace game
