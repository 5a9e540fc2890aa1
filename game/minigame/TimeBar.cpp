/*
 * Counts the remaining time down each frame and shows it as a shrinking bar with star markers.
 * Awake checks StarLevels, fixes the bar to its left end and places the markers; Update then
 * lowers TimeLeft and redraws. GetStarsProgres and GetScore derive their results from TimeLeft at
 * the moment they are called.
 */
#include "game/minigame/TimeBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace MiniGame {

namespace {
engine::RectTransform* RectOf(const engine::Ref<engine::GameObject>& obj) {
    return obj ? obj->rectTransform() : nullptr;
}
}  // namespace

std::optional<std::string> TimeBar::SetupFault() const {
    if (StarLevels.size() != kLevels)
        return "needs 4 times: the first star's bound, the second and third stars' times and the total";
    if (!std::is_sorted(StarLevels.begin(), StarLevels.end()) || StarLevels[0] < 0)
        return "the times must not be negative and must rise from the first to the total";
    if (StarLevels[kLevels - 1] <= 0) return "the total time must be above 0";
    return std::nullopt;
}

void TimeBar::Awake() {
    if (auto fault = SetupFault()) {
        engine::Log::Error(gameObject()->name() + " TimeBar StarLevels: " + *fault);
        // Guarantees the four entries that the code below indexes: a short list is padded with its
        // last time, so 0, 700 becomes 0, 700, 700, 700, and a longer one is cut.
        StarLevels.resize(kLevels, StarLevels.empty() ? 0.f : StarLevels.back());
    }
    MaxTime = TimeLeft = StarLevels[kLevels - 1];
    engine::RectTransform* bar = RectOf(Bar);
    if (bar) {
        BarMaxSize = bar->size().x;
        // The bar shrinks toward its left end.
        const engine::Vec2 size = bar->size();
        bar->SetAnchors({0, 0.5f}, {0, 0.5f});
        bar->SetPivot({0, 0.5f});
        // The size was read before the anchors changed and is written back here, so the bar keeps
        // its width and height.
        bar->SetSizeDelta(size);
    }
    const float left = bar ? bar->anchoredPosition().x : 0;
    // On a bar 550 wide with a total of 1100, the marker for 700 goes 350 from the left end.
    for (size_t i = 0; i < Stars.size() && i < kLevels; ++i)
        if (auto* marker = RectOf(Stars[i]))
            marker->SetAnchoredPosition({left + (MaxTime > 0 ? BarMaxSize * StarLevels[i] / MaxTime : 0),
                                         marker->anchoredPosition().y});
    Redraw();
}

void TimeBar::Update() {
    TimeLeft -= engine::Time::deltaTime();
    Redraw();
}

void TimeBar::Redraw() {
    if (auto* bar = RectOf(Bar))
        bar->SetSizeWithCurrentAnchors(
            true, std::clamp(MaxTime > 0 ? TimeLeft / MaxTime : 0.f, 0.f, 1.f) * BarMaxSize);
    // The comparison is strict, so a marker at the total time is still whole on the first draw.
    // Nothing here widens a collapsed marker again.
    for (size_t i = 0; i < Stars.size() && i < StarLevels.size(); ++i)
        if (auto* marker = RectOf(Stars[i]); marker && StarLevels[i] > TimeLeft)
            marker->SetSizeDelta({0, kLostMarkerHeight});
}

// Each interval runs from the previous level to its own. With levels 0, 700, 900, 1100 and 800
// seconds left, the fills are 1, 1, 0.5 and 0.
std::array<float, TimeBar::kLevels> TimeBar::GetStarsProgres() const {
    std::array<float, kLevels> fill{};
    float prev = 0;
    for (size_t i = 0; i < kLevels && i < StarLevels.size(); ++i) {
        const float width = StarLevels[i] - prev;
        // A zero-wide interval (the first star's bound at 0) is full while
        // any time is left, empty after.
        fill[i] = width > 0 ? std::clamp((TimeLeft - prev) / width, 0.f, 1.f) : (TimeLeft > prev ? 1.f : 0.f);
        prev = StarLevels[i];
    }
    return fill;
}

int TimeBar::GetScore() const {
    // A slow player's time runs below zero; the score does not.
    return std::max(0, static_cast<int>(TimeLeft));
}

}  // namespace MiniGame

THC_REGISTER_COMPONENT(MiniGame::TimeBar)
