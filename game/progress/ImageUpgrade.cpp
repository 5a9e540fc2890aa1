/*
 * Runs one item of the shop from pointing at it to its purchase. The pointer handlers set pointed_
 * and the price bubble, and while pointed_ is set Update polls the mouse button and hands a click
 * to the shop panel. The two static lists are shared by the items: OnEnable fills them, OnDestroy
 * empties them, and Upgrade walks them to refresh the scenery and the prices.
 */
#include "game/progress/ImageUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneQuery.h"
#include "engine/ui/Collider2D.h"
#include "game/level/LevelController.h"
#include "game/progress/ProfileManager.h"
#include "game/progress/ShopPanel.h"
#include "game/progress/UpgradableImage.h"
#include "game/sound/CSoundManager.h"

namespace game {

namespace {
bool IsBought(const std::string& name) {
    return ProfileManager::GetProperty(name) >= 1;
}
}  // namespace

void ImageUpgrade::OnEnable() {
    _imageUpgrade.emplace_back(this);
    if (!_upgradableImages.empty()) return;
    // The shop's first item takes the scene's upgradable scenery into the shop's look.
    for (UpgradableImage* image : engine::ComponentsInScenes<UpgradableImage>()) {
        _upgradableImages.emplace_back(image);
        image->OffSprite();
    }
}

void ImageUpgrade::Start() {
    if (!GetComponent<engine::Collider2D>()) gameObject()->AddComponent<engine::PolygonCollider2D>();
    b = GetComponent<engine::SpriteRenderer>();
    // The resting scale is kept so that SetPointed starts from the same base each time: 1 grows to
    // 1.12 with the default HoverScale and returns to 1, however often the pointer passes.
    scale_ = transform().localScale();
    if (LevelController::Instance)
        ShopPanel = LevelController::Instance->gameObject()->GetComponentInChildren<game::ShopPanel>(true);
    if (!ShopPanel)
        engine::Log::Error(gameObject()->path() + " ImageUpgrade finds no ShopPanel below the level");
    // An item bought earlier is still counted with the panel, then hides itself before any price
    // or tint is set.
    if (IsBought(UpgradeName)) {
        if (ShopPanel) ShopPanel->AddUpgradeCount();
        gameObject()->SetActive(false);
        return;
    }
    UpdatePriceImage();
    if (b) b->color = NormalColor;
}

void ImageUpgrade::UpdatePriceImage() {
    if (engine::GameObject* price = gameObject()->FindChild("Price"))
        price->SetActive(ProfileManager::GetProperty("UpgradeMoney") >= Price);
    else
        engine::Log::Warning(gameObject()->path() + " has no Price");
}

void ImageUpgrade::SetPointed(bool pointed) {
    // The early return also keeps OnDisable from writing a scale to an item that is not pointed
    // at.
    if (pointed == pointed_) return;
    pointed_ = pointed;
    transform().SetLocalScale(pointed ? scale_ * HoverScale : scale_);
}

void ImageUpgrade::OnPointerEnter(const engine::PointerEventData&) {
    SetPointed(true);
    CSoundManager::ButtonPointerEnter();
    if (ShopPanel) ShopPanel->ShowBubble(*this);
}

void ImageUpgrade::Update() {
    if (!pointed_) return;
    if (b) b->color = engine::Input::GetMouseButton(0) ? PressedColor : HighlightedColor;
    // The release counts, not the press, so a press that began elsewhere and ends over the item
    // also opens the panel.
    if (engine::Input::GetMouseButtonUp(0)) {
        CSoundManager::ButtonClick();
        if (ShopPanel) ShopPanel->OpenShoppingPanel(*this);
    }
}

void ImageUpgrade::OnPointerExit(const engine::PointerEventData&) {
    SetPointed(false);
    if (b) b->color = NormalColor;
    if (ShopPanel) ShopPanel->HideBubble();
}

void ImageUpgrade::OnDisable() {
    SetPointed(false);
    for (auto& image : _upgradableImages)
        if (image) image->OnSprite(UpgradeName);
}

void ImageUpgrade::OnDestroy() {
    _imageUpgrade.clear();
    _upgradableImages.clear();
}

void ImageUpgrade::Upgrade() {
    gameObject()->SetActive(false);
    if (ShopPanel) ShopPanel->AddUpgradeCount();
    // The flag is set and saved before the scenery, the prices and StartUpgrade, so that what runs
    // there can already read the item as bought.
    ProfileManager::SetProperty(UpgradeName, 1);
    ProfileManager::SaveProfile();
    for (auto& image : _upgradableImages)
        if (image) image->OnSprite(UpgradeName);
    for (auto& item : _imageUpgrade)
        if (item) item->UpdatePriceImage();
    if (LevelController::Instance) LevelController::Instance->StartUpgrade();
}

}  // namespace game

THC_REGISTER_COMPONENT(game::ImageUpgrade)
