/*
 * Draws a progress value as a partly filled ring with a turning arrow. Awake finds the child
 * objects and keeps the arrow's initial rotation as its full swing. SetRotation picks the colours
 * of the current stage, and SetFill turns the share of that stage into ring fill and arrow angle.
 */
#include "game/objects/RotationTimeBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

THC_REGISTER_COMPONENT(RotationTimeBar)

void RotationTimeBar::Reflect(engine::TypeBuilder<RotationTimeBar>& t) {
    t.Field("FirstStageBgColor", &RotationTimeBar::FirstStageBgColor)
        .Field("FirstStageLineColor", &RotationTimeBar::FirstStageLineColor)
        .Field("SecondStageBgColor", &RotationTimeBar::SecondStageBgColor)
        .Field("SecondStageLineColor", &RotationTimeBar::SecondStageLineColor)
        .Field("SecondStageOtlineColor", &RotationTimeBar::SecondStageOtlineColor);
}

namespace {
engine::Image* ImageOf(const engine::GameObject& bar, const char* child) {
    engine::GameObject* o = bar.FindChild(child);
    return o ? o->GetComponent<engine::Image>() : nullptr;
}

// The rotation a fraction f of the way from none to `to`, along the shorter arc.
engine::Quat PartOf(engine::Quat to, float f) {
    // A quaternion and its negative are the same rotation; the one with w of zero or more gives
    // the shorter arc.
    if (to.w < 0) to = {-to.x, -to.y, -to.z, -to.w};
    float half = std::acos(std::clamp(to.w, -1.f, 1.f));
    float s = std::sin(half);
    // Without a turn there is no axis, and the division below would be by almost zero.
    if (s < 1e-6f) return {};
    float k = std::sin(half * f) / s;
    return {to.x * k, to.y * k, to.z * k, std::cos(half * f)};
}
}  // namespace

void RotationTimeBar::Awake() {
    FirstLine = ImageOf(*gameObject(), "FirstLine");
    SecondLine = ImageOf(*gameObject(), "SecondLine");
    Otline = ImageOf(*gameObject(), "Otline");
    engine::GameObject* point = gameObject()->FindChild("RotationPoint");
    if (point && point->childCount() > 0) {
        RotationArrow = point->GetChild(0);
        // Has to be read before SetFill first turns the arrow, which overwrites this rotation.
        maxRotation = RotationArrow->transform().localRotation();
    }
}

void RotationTimeBar::SetRotation(float t) {
    if (!FirstLine || !SecondLine) return;
    const bool first = t <= 1;
    FirstLine->color = first ? FirstStageBgColor : SecondStageBgColor;
    SecondLine->color = first ? FirstStageLineColor : SecondStageLineColor;
    if (Otline) Otline->color = first ? engine::Color::White() : SecondStageOtlineColor;
    // At exactly 1 the first stage still shows, full. A t of 1.5 is half of the second and fills
    // 0.5 * 0.64 + 0.18 = 0.5 of the circle.
    SetFill(first ? t : t - 1);
    gameObject()->SetActive(t < 2);
}

void RotationTimeBar::SetFill(float f) {
    // The ring runs from 18 % to 82 % of the circle.
    SecondLine->fillAmount = f < 0 ? 0.18f : std::min(f, 1.f) * 0.64f + 0.18f;
    if (RotationArrow) RotationArrow->transform().SetLocalRotation(PartOf(maxRotation, engine::Clamp01(f)));
}

}  // namespace game
