#pragma once
// The upgrade shop in front of a level. The level stands still while it is
// open; the upgrades are clickable pictures in the level's own scenery (the
// object tagged "Shop", see ImageUpgrade). Pointing at one shows its price in
// a bubble, clicking it opens the confirmation panel with its description,
// and confirming pays and applies it at once. Closing the shop (its play
// button, Escape, or at once when the player has no upgrade money) brings
// the level's objects into view and lets the level run.
//
// The panel's object has the side panels "LeftPanel" (wide screens) and
// "TopPanel" (square screens), each with a text "MoneyText" and a button
// "PlayButton" that closes the shop. The shop's Parent is the in-level
// interface panel, which closing the shop opens.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/widgets/Panel.h"

namespace game {

class ImageUpgrade;

class ShopPanel : public Panel {
    THC_COMPONENT(ShopPanel, Panel)
  public:
    // The bubble is kept inside this area of the level, whatever the item's place.
    static constexpr float kBubbleMaxX = 5.4f, kBubbleMaxY = 3.1f;

    engine::Ref<engine::GameObject> Shop;
    engine::Ref<engine::Text> MoneyText;
    engine::Ref<Panel> ShoppingPanel;
    engine::Ref<engine::Button> ShoppingYesButton;
    // The confirmation's texts: the upgrade's name, its description, its
    // price, and a note shown when the player cannot afford it yet. The
    // upgrade's phrase holds them as lines: "name~description~price".
    engine::Ref<engine::Text> ShoppingNameText;
    engine::Ref<engine::Text> ShoppingMoneyText;
    engine::Ref<engine::Text> ShoppingPriceText;
    engine::Ref<engine::Text> ShoppingNoMoneyText;
    // The price bubble's text; the bubble is its parent object.
    engine::Ref<engine::Text> Bubble;
    // The price's colour: only the price turns, the description stays readable.
    engine::Color noMoneyColor{0.84f, 0.27f, 0.27f, 1}, haveMoneyColor{0.35f, 0.24f, 0.17f, 1};
    engine::Ref<ImageUpgrade> ShoppingImage;
    // Items of this shop found bought, counted as they start.
    int UpgradeCount = 0;

    void AddUpgradeCount() { ++UpgradeCount; }
    void UpdateMoneyText();
    void ShowBubble(const ImageUpgrade& imageUpgrade);
    void HideBubble();
    // Where the bubble of an item at this place goes, in the level.
    static engine::Vec3 BubblePoint(engine::Vec3 itemPosition);
    // Where the bubble stands now, in the level; (0, 0, -100) while hidden.
    engine::Vec3 BubblePosition() const { return bubblePosition_; }
    void OpenShoppingPanel(ImageUpgrade& imageUpgrade);
    struct ShoppingTexts {
        std::string name, description, price;
    };
    // An upgrade's phrase with its price filled in, cut into its lines: the
    // first is the name, the last the price when it shows the price; the
    // lines between are the description, joined so that they wrap as one,
    // its last two words bound by a no-break space.
    // A phrase of one line is all description.
    static ShoppingTexts SplitShoppingText(const std::string& text, int price);
    void OnYesButtonPress();

    static void Reflect(engine::TypeBuilder<ShopPanel>& t) {
        t.Field("Shop", &ShopPanel::Shop)
            .Field("MoneyText", &ShopPanel::MoneyText)
            .Field("ShoppingPanel", &ShopPanel::ShoppingPanel)
            .Field("ShoppingYesButton", &ShopPanel::ShoppingYesButton)
            .Field("ShoppingNameText", &ShopPanel::ShoppingNameText)
            .Field("ShoppingMoneyText", &ShopPanel::ShoppingMoneyText)
            .Field("ShoppingPriceText", &ShopPanel::ShoppingPriceText)
            .Field("ShoppingNoMoneyText", &ShopPanel::ShoppingNoMoneyText)
            .Field("Bubble", &ShopPanel::Bubble)
            .Field("noMoneyColor", &ShopPanel::noMoneyColor)
            .Field("haveMoneyColor", &ShopPanel::haveMoneyColor)
            .Field("UpgradeCount", &ShopPanel::UpgradeCount)
            .Method("OnYesButtonPress", &ShopPanel::OnYesButtonPress);
    }

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    engine::Routine Opening();
    void MoveBubble(engine::Vec3 levelPoint);
    engine::Vec3 bubblePosition_{0, 0, -100};
};

}  // namespace game
