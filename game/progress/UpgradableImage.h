#pragma once
// Scenery that looks different once an upgrade is bought: it shows
// UpgradedSprite from then on. While the shop is open, a piece whose upgrade
// is not bought yet can stay hidden (IsInvisibleShop) so that the player sees
// the empty spot the upgrade would fill.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class UpgradableImage : public engine::Component {
    THC_COMPONENT(UpgradableImage, engine::Component)
  public:
    std::string UpgradeName;
    // The sprite it had when the shop opened.
    std::shared_ptr<engine::Sprite> StartSprite;
    std::shared_ptr<engine::Sprite> UpgradedSprite;
    bool IsInvisibleShop = true;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    // The shop opens: remember the current look, show the one for the
    // upgrade's state, and hide it if it is still the old one and should be.
    void OffSprite();
    // The upgraded look when bought, the one from the shop's opening otherwise.
    void SetCurrentSprite();
    void OnSprite(const std::string& name);

    static void Reflect(engine::TypeBuilder<UpgradableImage>& t) {
        t.Field("UpgradeName", &UpgradableImage::UpgradeName)
            .Field("StartSprite", &UpgradableImage::StartSprite)
            .Field("UpgradedSprite", &UpgradableImage::UpgradedSprite)
            .Field("IsInvisibleShop", &UpgradableImage::IsInvisibleShop)
            .Field("spriteRenderer", &UpgradableImage::spriteRenderer);
    }
};

}  // namespace game
