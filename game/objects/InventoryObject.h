#pragma once
// One slot of the player's tray: shown while it holds an item, hidden (and
// moved to the back of the row) while empty.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/common/Resource.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class InventoryObject {
  public:
    InventoryObject(engine::GameObject* slot, engine::Vec2 maxImageSize);

    engine::Ref<engine::GameObject> base_image;
    engine::Ref<engine::Text> count_text;
    // The item's picture: the second image of the slot (the first is its background).
    engine::Ref<engine::Image> icon_image;
    int32_t count = 0;
    engine::Vec2 MaxImageSize;

    // The picture the slot shows, or none.
    Resource Shown() const;
    // Shows the picture at its own pixel size, each side capped on its own.
    void setIconSprite(const Resource& sprite);
    void setCount(int32_t n);
};

}  // namespace game
