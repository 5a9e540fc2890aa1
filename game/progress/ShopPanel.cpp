#include "game/progress/ShopPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "game/actors/Worker.h"
#include "game/level/LevelController.h"
#include "game/progress/ImageUpgrade.h"
#include "game/progress/ProfileManager.h"
#include "game/publisher/MvController.h"
#include "game/shell/GameController.h"
#include "game/text/TextReplaceController.h"

namespace game {

namespace {
const engine::Vec3 kHiddenBubble{0, 0, -100};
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
    const bool square = GameController::isSquareScreen;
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
    ProfileManager::SetProperty("UpgradsOnSetting_" + std::to_string(GameController::CurrentSettingIndex()),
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
    rt->ApplyLayout(parent->rectTransform()->size(), parent->rectTransform()->pivot);
    rt->anchoredPosition += local - rt->localPosition().XY();
    rt->ApplyLayout(parent->rectTransform()->size(), parent->rectTransform()->pivot);
}

void ShopPanel::OpenShoppingPanel(ImageUpgrade& imageUpgrade) {
    ShoppingImage = &imageUpgrade;
    if (!ShoppingPanel) return;
    ShoppingPanel->Open();
    const bool affordable = ProfileManager::GetProperty("UpgradeMoney") >= imageUpgrade.Price;
    if (ShoppingYesButton) ShoppingYesButton->interactable = affordable;
    if (ShoppingMoneyText) {
        ShoppingMoneyText->text = TextReplaceController::GetTextWithParameter(imageUpgrade.UpgradeName,
                                                                              int64_t{imageUpgrade.Price});
        ShoppingMoneyText->color = affordable ? haveMoneyColor : noMoneyColor;
    }
}

void ShopPanel::OnYesButtonPress() {
    if (ShoppingPanel) ShoppingPanel->Close();
    ImageUpgrade* item = ShoppingImage.get();
    if (!item) return;
    ProfileManager::SetProperty("UpgradeMoney", ProfileManager::GetProperty("UpgradeMoney") - item->Price);
    item->Upgrade();
    mvsdkInterface::MvController::EventHandler->OnShopItemBought(item->UpgradeName);
    UpdateMoneyText();
}

}  // namespace game

THC_REGISTER_COMPONENT(game::ShopPanel)
