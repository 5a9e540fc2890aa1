#pragma once
// Loads a picture file from disk (not from the game's assets) as a sprite.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace game {

// A PNG or JPEG file as a sprite covering the whole picture, its pivot at the
// bottom-left corner, PixelsPerUnit picture pixels to a world unit. Never
// fails: a missing file or a picture that cannot be decoded gives
// defaultValue. isMinimazed asks for a picture that is shown smaller than
// its size.
std::shared_ptr<engine::Sprite> LoadNewSprite(const std::string& FilePath,
                                              std::shared_ptr<engine::Sprite> defaultValue,
                                              float PixelsPerUnit, bool isMinimazed);

}  // namespace game
