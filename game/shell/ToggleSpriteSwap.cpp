/*
 * Keeps the image's starting picture as the off picture and swaps the two whenever the toggle's
 * value changes.
 */
#include "game/shell/ToggleSpriteSwap.h"

#include "engine/ui/Image.h"

namespace game {

void ToggleSpriteSwap::Start() {
    engine::Toggle::Start();
    auto* image = dynamic_cast<engine::Image*>(targetGraphic.get());
    // When the target graphic is missing or not an Image, the object's own Image is used.
    if (!image) image = GetComponent<engine::Image>();
    if (!image) return;
    _stateOffSprite = image->sprite;
    onValueChanged.Add(
        [self = engine::Ref<ToggleSpriteSwap>(this), image = engine::Ref<engine::Image>(image)](bool on) {
            if (self && image) image->sprite = on ? self->StateOnSprite : self->_stateOffSprite;
        });
}

}  // namespace game

THC_REGISTER_COMPONENT(game::ToggleSpriteSwap)
