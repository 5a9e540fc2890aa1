#include "game/screen/BlurBehindPanels.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/render/Screen.h"
#include "game/dialog/Dialog.h"
#include "game/progress/CLevelResult.h"
#include "game/progress/LevelDescription.h"
#include "game/progress/ShopPanel.h"
#include "game/shell/InGameMenu.h"

namespace game {

THC_REGISTER_COMPONENT(BlurBehindPanels)

void BlurBehindPanels::Start() {
    engine::Scene* scene = gameObject()->scene();
    if (!scene) return;
    auto add = [this](engine::GameObject* panel) {
        if (panel) panels_.emplace_back(panel);
    };
    // The shop itself shows the level: its upgrades are pictures in the
    // level's scenery. Only its buying window covers them.
    for (ShopPanel* shop : engine::ComponentsInScene<ShopPanel>(*scene, true))
        if (shop->ShoppingPanel) add(shop->ShoppingPanel->gameObject());
    for (InGameMenu* menu : engine::ComponentsInScene<InGameMenu>(*scene, true)) add(menu->gameObject());
    for (CLevelResult* result : engine::ComponentsInScene<CLevelResult>(*scene, true))
        add(result->gameObject());
    for (Dialog* dialog : engine::ComponentsInScene<Dialog>(*scene, true)) dialogs_.emplace_back(dialog);
    for (LevelDescription* description : engine::ComponentsInScene<LevelDescription>(*scene, true))
        add(description->gameObject());
}

void BlurBehindPanels::LateUpdate() {
    if (!Backdrop) return;
    auto active = [](const engine::Ref<engine::GameObject>& p) { return p && p->activeInHierarchy(); };
    // A story dialog covers the level once its first line is up: one that
    // ends before it shows anything never needs a still.
    auto telling = [](const engine::Ref<Dialog>& d) {
        return d && d->gameObject()->activeInHierarchy() && d->IsShowing();
    };
    const bool open = std::any_of(panels_.begin(), panels_.end(), active) ||
                      std::any_of(dialogs_.begin(), dialogs_.end(), telling);
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (open && Backdrop->activeSelf() && (w != width_ || h != height_)) {
        // The window changed size under an open panel: once the camera has
        // been fitted to it (this frame), the still is drawn again.
        if (resized_) {
            Backdrop->SetActive(false);
            resized_ = false;
        } else {
            resized_ = true;
        }
    }
    if (Backdrop->activeSelf() != open) {
        Backdrop->SetActive(open);
        width_ = w;
        height_ = h;
    }
}

}  // namespace game
