/*
 * Counts a level's money and shows it. Awake shifts the thresholds for the difficulty, measures
 * the bar and lays out the markers; each fixed step then lets the shown amount catch up with
 * MoneyCount and redraws. CopySettingsFrom hands configured thresholds to another bar, and
 * offsetApplied_ keeps the shift from being added twice on the way. Star progress is worked out
 * from MoneyCount, so it does not wait for the display.
 */
#include "game/level/MoneyBar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/common/CurrentGame.h"

namespace game {

namespace {
engine::RectTransform* RectOf(const engine::Ref<engine::GameObject>& obj) {
    return obj ? obj->rectTransform() : nullptr;
}

// Money as a whole amount. Thresholds come from level files, so one far out
// of range (or not a number) must not overflow what is worked out from it.
int WholeMoney(double amount) {
    // Tested first because clamp lets NaN through, and converting NaN to int is undefined.
    if (std::isnan(amount)) return 0;
    return static_cast<int>(
        std::clamp<double>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void MoneyBar::Awake() {
    AplyDifficultyOffset();
    // The full width has to be read before DisplayStep, whose first redraw shrinks the bar to the
    // amount shown.
    if (auto* bar = RectOf(Bar)) BarMaxSize = bar->size().x;
    number_ = gameObject()->GetComponentInChildren<engine::Text>(true);
    Layout();
    DisplayStep();
}

void MoneyBar::AplyDifficultyOffset() {
    AplyDifficultyOffset(CurrentGame::Difficulty());
}

void MoneyBar::AplyDifficultyOffset(DIFFICULTY_NAMES difficulty) {
    if (offsetApplied_) return;
    // Set even for NORMAL, which has no offset, so the first call settles the matter. With the
    // defaults, 700 becomes 780 on HARD.
    offsetApplied_ = true;
    if (difficulty == DIFFICULTY_NAMES::NORMAL) return;
    const float offset = difficulty == DIFFICULTY_NAMES::HARD ? HardOffset : EasyOffset;
    for (float& level : StarLevels) level += offset;
}

void MoneyBar::CopySettingsFrom(MoneyBar& source) {
    if (&source == this) return;
    // The configured bar may never have been woken (an inactive holder):
    // its thresholds get their offset here, once, and not again on this bar.
    source.AplyDifficultyOffset();
    EasyOffset = source.EasyOffset;
    HardOffset = source.HardOffset;
    StarLevels = source.StarLevels;
    // The copied thresholds already carry the offset; without this flag, a later Awake of this bar
    // would add it again, giving 860 instead of 780 on HARD.
    offsetApplied_ = true;
    Layout();
    Redraw();
}

void MoneyBar::Layout() {
    if (StarLevels.size() != 3 || Stars.size() != 3)
        engine::Log::Warning(gameObject()->name() + " MoneyBar expects three star levels and three markers");
    // The bar ends a tenth past the third star: 1100 gives 1210, which first puts that marker at
    // about 91 percent of the width.
    MaxMoney = StarLevels.size() >= 3 ? WholeMoney(static_cast<double>(StarLevels[2]) * 1.1) : 0;
    const size_t n = std::min(StarLevels.size(), Stars.size());
    for (size_t i = 0; i < n; ++i)
        if (auto* marker = RectOf(Stars[i]))
            marker->SetAnchoredPosition({MaxMoney > 0 ? BarMaxSize * StarLevels[i] / MaxMoney : 0.f, 0.f});
    if (Stars.size() >= 3) {
        auto *a = RectOf(Stars[0]), *b = RectOf(Stars[1]), *c = RectOf(Stars[2]);
        if (a && b && c) ResolvThreeStarColision(*a, *b, *c);
    }
}

void MoneyBar::DisplayStep() {
    if (ShowMoneyCount >= MoneyCount) return;
    ShowMoneyCount = std::min(MoneyCount, ShowMoneyCount + ShowMoneyStep);
    Redraw();
}

void MoneyBar::Redraw() {
    // A bar that has not woken still holds -1. Drawing it from CopySettingsFrom would set its
    // width to 0, which Awake would then take for the full width.
    if (ShowMoneyCount < 0) return;
    if (auto* bar = RectOf(Bar)) {
        const float fill =
            MaxMoney > 0 ? static_cast<float>(ShowMoneyCount) / static_cast<float>(MaxMoney) : 1.f;
        bar->SetSizeWithCurrentAnchors(true, std::clamp(fill, 0.f, 1.f) * BarMaxSize);
    }
    if (number_) number_->text = std::to_string(ShowMoneyCount);
    const size_t n = std::min(StarLevels.size(), Stars.size());
    for (size_t i = 0; i < n; ++i)
        if (auto* marker = RectOf(Stars[i]); marker && StarLevels[i] <= static_cast<float>(ShowMoneyCount))
            marker->SetSizeDelta({0, 800});
}

std::array<int, 4> MoneyBar::GetStarsProgres() const {
    std::array<int, 4> stars{0, 0, 0, 0};
    // Worked out in doubles: whole amounts of money times 100 stay exact,
    // and no threshold, however far out, can overflow the sum.
    double previous = 0;
    for (size_t i = 0; i < 3 && i < StarLevels.size(); ++i) {
        const double current = std::floor(static_cast<double>(StarLevels[i]));
        // Each star covers the stretch from the threshold before it. With 800 money and 700, 900,
        // 1100, the first gives 114, cut to 100, the second 100 * 100 / 200 = 50, and the third is
        // negative and gives 0. Equal neighbours would divide by zero, so the slot stays 0.
        if (current != previous) {
            const double p = std::trunc((MoneyCount - previous) * 100 / (current - previous));
            stars[i] = p >= 100 ? 100 : p > 0 ? static_cast<int>(p) : 0;  // NaN gives 0
        }
        previous = current;
    }
    return stars;
}

void MoneyBar::ResolvTwoStarColision(engine::RectTransform& a, engine::RectTransform& b, float coef) {
    const float gap = b.anchoredPosition().x - a.anchoredPosition().x;
    const float w = a.size().x + kMarkerGap;
    if (w <= gap) return;
    // The missing distance is shared out by coef. Markers 40 wide need 46; at a gap of 30, overlap
    // is 8, so 0 moves both by 8, 1 moves only b by 16 and -1 only a by 16, each ending 46 apart.
    const float overlap = (w - gap) / 2;
    a.SetAnchoredPosition({a.anchoredPosition().x + (coef - 1) * overlap, a.anchoredPosition().y});
    b.SetAnchoredPosition({b.anchoredPosition().x + (coef + 1) * overlap, b.anchoredPosition().y});
}

void MoneyBar::ResolvThreeStarColision(engine::RectTransform& RTB0, engine::RectTransform& RTB1,
                                       engine::RectTransform& RTB2) {
    const float w = RTB0.size().x + kMarkerGap;
    const float d01 = RTB0.anchoredPosition().x - RTB1.anchoredPosition().x;
    const float d12 = RTB1.anchoredPosition().x - RTB2.anchoredPosition().x;
    if (d01 > 1.5f * w) {
        ResolvTwoStarColision(RTB1, RTB2, 0);
    } else if (d12 > 1.5f * w) {
        ResolvTwoStarColision(RTB0, RTB1, 0);
    } else if (d01 > w) {
        ResolvTwoStarColision(RTB1, RTB2, 0);
        ResolvTwoStarColision(RTB0, RTB1, 1);
        ResolvTwoStarColision(RTB1, RTB2, 1);
    } else if (d12 > w) {
        ResolvTwoStarColision(RTB0, RTB1, 0);
        ResolvTwoStarColision(RTB1, RTB2, -1);
        ResolvTwoStarColision(RTB0, RTB1, -1);
    } else {
        ResolvTwoStarColision(RTB0, RTB1, -1);
        ResolvTwoStarColision(RTB1, RTB2, 1);
    }
}

}  // namespace game

THC_REGISTER_COMPONENT(game::MoneyBar)
