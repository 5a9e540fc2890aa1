/*
 * Chooses between two sprites by the profile's value for UpgradeName. OffSprite finds the renderer
 * and records its sprite, SetCurrentSprite then makes the choice, and OnSprite repeats it when its
 * own upgrade is named.
 */
#include "game/progress/UpgradableImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/progress/ProfileManager.h"

namespace game {

void UpgradableImage::OffSprite() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (!spriteRenderer) {
        engine::Log::Error(gameObject()->name() + " UpgradableImage has no SpriteRenderer");
        return;
    }
    // Recorded before SetCurrentSprite, which overwrites the renderer's sprite and falls back on
    // this one.
    StartSprite = spriteRenderer->sprite;
    SetCurrentSprite();
    if (IsInvisibleShop && spriteRenderer->sprite == StartSprite) spriteRenderer->sprite = nullptr;
}

void UpgradableImage::SetCurrentSprite() {
    if (!spriteRenderer) return;
    spriteRenderer->sprite = ProfileManager::GetProperty(UpgradeName) >= 1 ? UpgradedSprite : StartSprite;
}

void UpgradableImage::OnSprite(const std::string& name) {
    if (name == UpgradeName) SetCurrentSprite();
}

}  // namespace game

THC_REGISTER_COMPONENT(game::UpgradableImage)
