#include "game/progress/ShopAutoClose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/progress/ShopPanel.h"

namespace game {

namespace {
// The play button of the side panel the shop shows, once it can be clicked.
engine::Button* VisiblePlayButton(const ShopPanel& shop) {
    for (const char* side : {"LeftPanel", "TopPanel"}) {
        engine::GameObject* panel = shop.gameObject()->FindChild(side);
        engine::GameObject* play = panel ? panel->FindDescendant("PlayButton") : nullptr;
        auto* button = play ? play->GetComponent<engine::Button>() : nullptr;
        if (button && button->IsInteractable() && play->rectTransform()) return button;
    }
    return nullptr;
}
}  // namespace

void ShopAutoClose::Install() {
    engine::SceneManager::sceneLoaded().Add([](const std::string&) {
        for (ShopPanel* shop : engine::ComponentsInScenes<ShopPanel>(true)) AddTo(*shop);
    });
}

void ShopAutoClose::AddTo(ShopPanel& shop) {
    if (!shop.GetComponent<ShopAutoClose>()) shop.gameObject()->AddComponent<ShopAutoClose>();
}

void ShopAutoClose::OnEnable() {
    StartRoutine(CloseShop());
}

engine::Routine ShopAutoClose::CloseShop() {
    auto* shop = GetComponent<ShopPanel>();
    if (!shop) co_return;
    // Give the shop a frame to lay out and to close by itself when it has nothing to sell.
    co_await engine::NextFrame();
    for (;;) {
        engine::Button* play = shop->IsCurrent() ? VisiblePlayButton(*shop) : nullptr;
        if (play) {
            const engine::RectTransform& rt = *play->gameObject()->rectTransform();
            const engine::Rect r = rt.rect();
            engine::Vec2 screen;
            if (engine::ui::LocalPointToScreenPoint(rt, {r.x + r.width / 2, r.y + r.height / 2}, screen))
                engine::Input::InjectClick(screen);
        }
        co_await engine::NextFrame();
    }
}

}  // namespace game

THC_REGISTER_COMPONENT(game::ShopAutoClose)
