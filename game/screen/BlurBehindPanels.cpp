#include "game/screen/BlurBehindPanels.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace game {

THC_REGISTER_COMPONENT(BlurBehindPanels)

void BlurBehindPanels::LateUpdate() {
    if (!Backdrop) return;
    const bool open = std::any_of(Panels.begin(), Panels.end(), [](const engine::Ref<engine::GameObject>& p) {
        return p && p->activeInHierarchy();
    });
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
