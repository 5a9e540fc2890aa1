#include "game/screen/BlurBehindPanels.h"

#include <algorithm>

namespace game {

THC_REGISTER_COMPONENT(BlurBehindPanels)

void BlurBehindPanels::LateUpdate() {
    if (!Backdrop) return;
    const bool open = std::any_of(Panels.begin(), Panels.end(), [](const engine::Ref<engine::GameObject>& p) {
        return p && p->activeInHierarchy();
    });
    if (Backdrop->activeSelf() != open) Backdrop->SetActive(open);
}

}  // namespace game
