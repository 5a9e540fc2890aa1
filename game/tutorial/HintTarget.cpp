#include "game/tutorial/HintTarget.h"

#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"

namespace game {

THC_REGISTER_COMPONENT(HintTarget)

void HintTarget::LateUpdate() {
    engine::Camera* camera = engine::Camera::main();
    engine::RectTransform* rt = gameObject()->rectTransform();
    engine::GameObject* parent = gameObject()->parent();
    if (!Target || !camera || !rt || !parent || !parent->rectTransform()) return;
    const engine::Vec3 at = Target->transform().position();
    const engine::Vec3 screen = camera->WorldToScreenPoint({at.x + Offset.x, at.y + Offset.y, 0});
    engine::Vec2 local;
    if (!engine::ui::ScreenPointToLocalPointInRectangle(*parent->rectTransform(), screen.XY(), local)) return;
    // The layout places the hint from its anchored position: move that by
    // the distance from where the layout puts it now.
    rt->ApplyLayout(parent->rectTransform()->size(), parent->rectTransform()->pivot());
    rt->SetAnchoredPosition(rt->anchoredPosition() + local - rt->localPosition().XY());
    rt->ApplyLayout(parent->rectTransform()->size(), parent->rectTransform()->pivot());
}

}  // namespace game
