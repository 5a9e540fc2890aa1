#include "game/screen/BlurBehindPanels.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "game/dialog/Dialog.h"
#include "game/progress/CLevelResult.h"
#include "game/progress/LevelDescription.h"
#include "game/progress/ShopPanel.h"
#include "game/shell/InGameMenu.h"

namespace game {

THC_REGISTER_COMPONENT(BlurBehindPanels)

namespace {

template <class T>
std::vector<T*> AllOf(engine::Scene& scene) {
    std::vector<T*> found;
    for (engine::GameObject* root : scene.GetRootGameObjects()) root->GetComponentsInChildren(found, true);
    return found;
}

}  // namespace

void BlurBehindPanels::Start() {
    engine::Scene* scene = gameObject()->scene();
    if (!scene) return;
    auto add = [this](engine::GameObject* panel) {
        if (panel) panels_.emplace_back(panel);
    };
    // The shop itself shows the level: its upgrades are pictures in the
    // level's scenery. Only its buying window covers them.
    for (ShopPanel* shop : AllOf<ShopPanel>(*scene))
        if (shop->ShoppingPanel) add(shop->ShoppingPanel->gameObject());
    for (InGameMenu* menu : AllOf<InGameMenu>(*scene)) add(menu->gameObject());
    for (CLevelResult* result : AllOf<CLevelResult>(*scene)) add(result->gameObject());
    for (Dialog* dialog : AllOf<Dialog>(*scene)) dialogs_.emplace_back(dialog);
    for (LevelDescription* description : AllOf<LevelDescription>(*scene)) add(description->gameObject());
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
