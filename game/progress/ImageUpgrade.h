#pragma once
// An item of the upgrade shop: a clickable picture in the level's scenery.
// Pointing at it shows its price; a click opens the shop's confirmation
// panel. Its child "Price" is a sprite shown only while the player can afford
// it. Once bought (the profile property UpgradeName is 1 at the current
// difficulty) it no longer shows in the shop.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class ShopPanel;
class UpgradableImage;

class ImageUpgrade : public engine::Component,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler {
    THC_COMPONENT(ImageUpgrade, engine::Component)
  public:
    // Profile key of the upgrade's flag, text key of its description and the
    // key of its effects.
    std::string UpgradeName;
    int Price = 600;
    engine::Color NormalColor{0.92f, 0.92f, 0.92f, 1};
    engine::Color HighlightedColor{1, 1, 1, 1};
    engine::Color PressedColor{0.5f, 0.5f, 0.5f, 1};
    // While pointed at, the item grows by this much: the tint alone is too
    // faint to tell which item the pointer is on.
    float HoverScale = 1.12f;
    engine::Ref<engine::SpriteRenderer> b;
    engine::Ref<game::ShopPanel> ShopPanel;

    // The shop items enabled in this scene, and the scene's upgradable images.
    static inline std::vector<engine::Ref<ImageUpgrade>> _imageUpgrade;
    static inline std::vector<engine::Ref<UpgradableImage>> _upgradableImages;

    // Buys the upgrade (the shop has taken the money): the item goes, the
    // scenery and the other items' prices follow, the effects apply at once.
    void Upgrade();
    const std::string& GetName() const { return UpgradeName; }
    void UpdatePriceImage();

    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;

    static void Reflect(engine::TypeBuilder<ImageUpgrade>& t) {
        t.Field("UpgradeName", &ImageUpgrade::UpgradeName)
            .Field("Price", &ImageUpgrade::Price)
            .Field("NormalColor", &ImageUpgrade::NormalColor)
            .Field("HighlightedColor", &ImageUpgrade::HighlightedColor)
            .Field("PressedColor", &ImageUpgrade::PressedColor)
            .Field("HoverScale", &ImageUpgrade::HoverScale);
    }

  protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void SetPointed(bool pointed);
    bool pointed_ = false;
    engine::Vec3 scale_{1, 1, 1};
};

}  // namespace game
