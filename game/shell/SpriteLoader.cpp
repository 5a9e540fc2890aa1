#include "game/shell/SpriteLoader.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"

namespace game {

std::shared_ptr<engine::Sprite> LoadNewSprite(const std::string& FilePath,
                                              std::shared_ptr<engine::Sprite> defaultValue,
                                              float PixelsPerUnit, bool isMinimazed) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(FilePath, ec)) return defaultValue;
    std::string error;
    auto pixels = engine::DecodeImageFile(FilePath, error);
    if (!pixels) {
        engine::Log::Warning("LoadNewSprite " + FilePath + ": " + error);
        return defaultValue;
    }
    // The engine keeps every picture as full 32-bit pixels and scales it
    // smoothly when drawn, so a picture shown smaller needs nothing more.
    (void)isMinimazed;
    return engine::Sprite::Create(std::move(pixels), PixelsPerUnit, {0, 0});
}

}  // namespace game
