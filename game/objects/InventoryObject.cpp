/*
 * Keeps the count, picture and visibility of one tray slot in step. The constructor finds the
 * slot's parts and starts it hidden and without a picture, and setCount with 0 or less brings it
 * back to that state. A positive count leaves the picture alone, so filling a slot takes both
 * setIconSprite and setCount.
 */
#include "game/objects/InventoryObject.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

InventoryObject::InventoryObject(engine::GameObject* slot, engine::Vec2 maxImageSize)
    : base_image(slot), MaxImageSize(maxImageSize) {
    std::vector<engine::Image*> images = slot->GetComponentsInChildren<engine::Image>(true);
    if (images.size() > 1) icon_image = images[1];
    count_text = slot->GetComponentInChildren<engine::Text>(true);
    setIconSprite(nullptr);
    slot->SetActive(false);
}

Resource InventoryObject::Shown() const {
    return icon_image ? icon_image->sprite : nullptr;
}

void InventoryObject::setIconSprite(const Resource& sprite) {
    if (!icon_image) return;
    icon_image->sprite = sprite;
    if (!sprite) return;
    if (engine::RectTransform* rt = icon_image->rectTransform()) {
        // Not kept in proportion: a side that is too large is cut down alone.
        engine::Vec2 size = sprite->size();
        // With a cap of 150 x 100, a picture of 200 x 80 is shown at 150 x 80.
        rt->SetSizeDelta({std::min(size.x, MaxImageSize.x), std::min(size.y, MaxImageSize.y)});
    }
}

void InventoryObject::setCount(int32_t n) {
    if (n > 0) {
        count = n;
        if (count_text) count_text->text = std::to_string(n);
        if (base_image) base_image->SetActive(true);
        return;
    }
    count = 0;
    if (base_image) {
        base_image->SetActive(false);
        // Matches Inventory::EmptySlot, which moves the same slot to the back of its list.
        base_image->SetAsLastSibling();
    }
    setIconSprite(nullptr);
}

}  // namespace game
