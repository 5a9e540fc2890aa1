#include "game/progress/ShopPanel.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "game/actors/Worker.h"
#include "game/common/CurrentGame.h"
#include "game/hooks/PublisherHooks.h"
#include "game/level/LevelController.h"
#include "game/progress/ImageUpgrade.h"
#include "game/progress/ProfileManager.h"
#include "game/text/TextReplaceController.h"

namespace game {

namespace {
const engine::Vec3 kHiddenBubble{0, 0, -100};
constexpr const char* kNoBreakSpace = "\xC2\xA0";
}  // namespace

void ShopPanel::Awake() {
    Panel::Awake();
    if (!Parent)
        engine::Log::Error(gameObject()->path() + " ShopPanel has no Parent panel to give the level back to");
    if (!ShoppingPanel) engine::Log::Error(gameObject()->path() + " ShopPanel has no ShoppingPanel");
}

void ShopPanel::OnEnable() {
    // The level stands still while the shop is open.
    engine::Time::SetTimeScale(0);
    Shop = engine::GameObject::FindWithTag("Shop");
    const bool square = CurrentGame::isSquareScreen;
    engine::GameObject* top = gameObject()->FindChild("TopPanel");
    engine::GameObject* left = gameObject()->FindChild("LeftPanel");
    if (top) top->SetActive(square);
    if (left) left->SetActive(!square);
    engine::GameObject* shown = square ? top : left;
    engine::GameObject* money = shown ? shown->FindChild("MoneyText") : nullptr;
    MoneyText = money ? money->GetComponent<engine::Text>() : nullptr;
    if (!MoneyText)
        engine::Log::Error(gameObject()->path() + " has no " + (square ? "TopPanel" : "LeftPanel") +
                           "/MoneyText");
}

void ShopPanel::Start() {
    // While the scene comes in, the scenery may come into play after the
    // panel; by the panel's start it is there.
    if (!Shop) Shop = engine::GameObject::FindWithTag("Shop");
    UpdateMoneyText();
    if (ShoppingYesButton) {
        engine::Ref<ShopPanel> self(this);
        ShoppingYesButton->onClick.Add([self] {
            if (self) self->OnYesButtonPress();
        });
    }
    StartRoutine(Opening());
}

engine::Routine ShopPanel::Opening() {
    if (ProfileManager::GetProperty("UpgradeMoney") <= 0) {
        // Nothing to buy. The level hides its objects when it starts, which
        // may come after this start in the same frame: close one frame later
        // so that the objects come back into view.
        co_await engine::NextFrame();
        Close();
    }
    co_await engine::RealSeconds(0.1);
    HideBubble();
}

void ShopPanel::OnDisable() {
    engine::Time::SetTimeScale(1);
    // Leaving with the scene is not closing the shop: the game runs on in
    // the next scene, and there is no level left to open.
    if (!gameObject()->inWorld()) return;
    ProfileManager::SetProperty("UpgradsOnSetting_" + std::to_string(CurrentGame::SettingIndex()),
                                UpgradeCount);
    ProfileManager::SaveProfile();
    if (LevelController::Instance) LevelController::Instance->ActivateAllObjects();
    Worker::ShowAllWorkers();
    if (Shop) Shop->SetActive(false);
}

void ShopPanel::UpdateMoneyText() {
    if (MoneyText) MoneyText->text = std::to_string(ProfileManager::GetProperty("UpgradeMoney"));
}

engine::Vec3 ShopPanel::BubblePoint(engine::Vec3 itemPosition) {
    return {std::clamp(itemPosition.x, -kBubbleMaxX, kBubbleMaxX),
            std::clamp(itemPosition.y, -kBubbleMaxY, kBubbleMaxY), 0};
}

void ShopPanel::ShowBubble(const ImageUpgrade& imageUpgrade) {
    if (!Bubble) return;
    Bubble->text = std::to_string(imageUpgrade.Price);
    MoveBubble(BubblePoint(imageUpgrade.transform().position()));
}

void ShopPanel::HideBubble() {
    MoveBubble(kHiddenBubble);
}

void ShopPanel::MoveBubble(engine::Vec3 levelPoint) {
    bubblePosition_ = levelPoint;
    engine::GameObject* bubble = Bubble ? Bubble->gameObject()->parent() : nullptr;
    if (!bubble) return;
    // The bubble is part of the interface: out of view means not drawn, and
    // a place in the level is found through the screen point the camera sees.
    const bool hidden = levelPoint.z < 0;
    bubble->SetActive(!hidden);
    engine::Camera* camera = engine::Camera::main();
    engine::RectTransform* rt = bubble->rectTransform();
    engine::GameObject* parent = bubble->parent();
    if (hidden || !camera || !rt || !parent || !parent->rectTransform()) return;
    engine::Vec2 local;
    if (!engine::ui::ScreenPointToLocalPointInRectangle(*parent->rectTransform(),
                                                        camera->WorldToScreenPoint(levelPoint).XY(), local))
        return;
    // The layout places the bubble from its anchored position: move that by
    // the distance from where the layout puts it now.
    rt->ApplyLayout(parent->rectTransform()->size(), parent->rectTransform()->pivot());
    rt->SetAnchoredPosition(rt->anchoredPosition() + local - rt->localPosition().XY());
    rt->ApplyLayout(parent->rectTransform()->size(), parent->rectTransform()->pivot());
}

ShopPanel::ShoppingTexts ShopPanel::SplitShoppingText(const std::string& text, int price) {
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    ShoppingTexts texts;
    size_t first = 0, last = lines.size();
    if (lines.size() > 1) {
        texts.name = lines[first++];
        if (lines.back().find(std::to_string(price)) != std::string::npos) texts.price = lines[--last];
    }
    for (size_t i = first; i < last; ++i) {
        if (!texts.description.empty()) texts.description += ' ';
        texts.description += lines[i];
    }
    // The last two words share a line, so that no word is left alone on the last one.
    if (const size_t space = texts.description.rfind(' '); space != std::string::npos)
        texts.description.replace(space, 1, kNoBreakSpace);
    return texts;
}

void ShopPanel::OpenShoppingPanel(ImageUpgrade& imageUpgrade) {
    ShoppingImage = &imageUpgrade;
    if (!ShoppingPanel) return;
    ShoppingPanel->Open();
    const int money = ProfileManager::GetProperty("UpgradeMoney");
    const bool affordable = money >= imageUpgrade.Price;
    if (ShoppingYesButton) ShoppingYesButton->interactable = affordable;
    const ShoppingTexts texts = SplitShoppingText(
        TextReplaceController::GetTextWithParameter(imageUpgrade.UpgradeName, int64_t{imageUpgrade.Price}),
        imageUpgrade.Price);
    if (ShoppingNameText) ShoppingNameText->text = texts.name;
    if (ShoppingMoneyText) {
        ShoppingMoneyText->text = texts.description;
        ShoppingMoneyText->color = haveMoneyColor;
    }
    if (ShoppingPriceText) {
        ShoppingPriceText->text = texts.price;
        ShoppingPriceText->color = affordable ? haveMoneyColor : noMoneyColor;
    }
    if (ShoppingNoMoneyText) {
        ShoppingNoMoneyText->gameObject()->SetActive(!affordable);
        ShoppingNoMoneyText->text =
            TextReplaceController::GetTextWithParameter("ShopNoMoney", int64_t{money});
    }
}

void ShopPanel::OnYesButtonPress() {
    if (ShoppingPanel) ShoppingPanel->Close();
    ImageUpgrade* item = ShoppingImage.get();
    if (!item) return;
    ProfileManager::SetProperty("UpgradeMoney", ProfileManager::GetProperty("UpgradeMoney") - item->Price);
    item->Upgrade();
    mvsdkInterface::PublisherHooks::EventHandler->OnShopItemBought(item->UpgradeName);
    UpdateMoneyText();
}

}  // namespace game

THC_REGISTER_COMPONENT(game::ShopPanel)
