/*
 * Draws a place's order as a bubble of item slots and patience hearts, and moves that bubble so it
 * stays visible. ShowOrder switches the bubble on or off, has KeepInPlayArea measure and shift it,
 * then fills the slots. SetAngryTime and SetGoldenHeartsCount both work on ActiveHearts: the
 * second picks the normal or golden fill for a heart, and the first sets how full that fill is.
 * The public drawing methods begin with CollectHearts, so they may be called before Start has run.
 */
#include "game/level/visits/ClientPlaceOrder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Layout.h"
#include "game/level/LevelController.h"

namespace game {

THC_REGISTER_COMPONENT(ClientPlaceOrder)

std::optional<engine::Rect> ClientPlaceOrder::ScreenRectOf(const engine::RectTransform& rt) {
    const engine::Rect r = rt.rect();
    engine::Vec2 a, b;
    if (!engine::ui::LocalPointToScreenPoint(rt, {r.x, r.y}, a) ||
        !engine::ui::LocalPointToScreenPoint(rt, {r.x + r.width, r.y + r.height}, b))
        return std::nullopt;
    // Min and abs give a positive size even if the two corners come out swapped on the screen.
    return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

engine::Vec2 ClientPlaceOrder::ShiftIntoPlayArea(const engine::Rect& bubble, const engine::Rect& screen,
                                                 const std::optional<engine::Rect>& panel) {
    engine::Vec2 shift{0, 0};
    // The comparisons are strict, so a bubble that merely touches the panel's edge is not moved.
    if (panel && bubble.x < panel->x + panel->width && panel->x < bubble.x + bubble.width &&
        bubble.y < panel->y + panel->height && panel->y < bubble.y + bubble.height) {
        // With y pointing up, a panel at x 0 to 100, y 200 to 400 and a bubble at x 80 to 140, y
        // 180 to 230 give right = 20 and down = 30, so the bubble moves 20 to the right. A tie
        // also goes right.
        const float right = panel->x + panel->width - bubble.x;
        const float down = bubble.y + bubble.height - panel->y;
        if (right <= down)
            shift.x = right;
        else
            shift.y = -down;
    }
    const float left = bubble.x + shift.x, bottom = bubble.y + shift.y;
    if (left + bubble.width > screen.x + screen.width)
        shift.x -= left + bubble.width - (screen.x + screen.width);
    // Tested after the right edge so that the left edge wins for a bubble wider than the screen;
    // the top test below comes last for the same reason.
    if (bubble.x + shift.x < screen.x) shift.x = screen.x - bubble.x;
    if (bottom < screen.y) shift.y += screen.y - bottom;
    if (bubble.y + shift.y + bubble.height > screen.y + screen.height)
        shift.y = screen.y + screen.height - bubble.height - bubble.y;
    return shift;
}

engine::Vec2 ClientPlaceOrder::ShiftIntoPlayArea(const engine::Rect& onScreen) {
    std::optional<engine::Rect> panel;
    // Without a level, or with its panel hidden, the bubble is fitted to the screen alone.
    if (LevelController* level = LevelController::Instance.get())
        if (engine::GameObject* holder = level->ComponentHolder.get();
            holder && holder->activeInHierarchy() && holder->rectTransform())
            panel = ScreenRectOf(*holder->rectTransform());
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    return ShiftIntoPlayArea(onScreen, screen, panel);
}

void ClientPlaceOrder::KeepInPlayArea(engine::GameObject& bubble) {
    engine::RectTransform* rt = bubble.rectTransform();
    if (!rt) return;
    if (!placed_) placed_ = rt->anchoredPosition();
    // Starting again from the remembered position keeps shifts from adding up over repeated calls.
    // The layout must then be redone before the rectangle is measured.
    rt->SetAnchoredPosition(*placed_);
    engine::ui::LayoutBranch(bubble);
    const std::optional<engine::Rect> onScreen = ScreenRectOf(*rt);
    // The screen width is the divisor below, so a bubble without a size stays where it was placed.
    if (!onScreen || onScreen->width <= 0 || rt->rect().width <= 0) return;
    const engine::Vec2 shift = ShiftIntoPlayArea(*onScreen);
    if (shift.x == 0 && shift.y == 0) return;
    // Canvas units per screen pixel, from the bubble's own size on both.
    const float units = rt->rect().width / onScreen->width;
    rt->SetAnchoredPosition(rt->anchoredPosition() + shift * units);
    engine::ui::LayoutBranch(bubble);
}

engine::GameObject* ClientPlaceOrder::Bubble() const {
    return gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr;
}

void ClientPlaceOrder::CollectHearts() {
    if (collected_) return;
    // Set before the work because SetGoldenHeartsCount below calls back into this method; set
    // later, the two would recurse without end.
    collected_ = true;
    engine::GameObject* bubble = Bubble();
    Hearts.clear();
    if (bubble && bubble->childCount() > 0) {
        for (engine::Image* image : bubble->GetChild(0)->GetComponentsInChildren<engine::Image>(true))
            Hearts.push_back(image);
    }
    SetGoldenHeartsCount(0);
}

void ClientPlaceOrder::ShowOrder(const std::optional<Order>& res) {
    CollectHearts();
    engine::GameObject* bubble = Bubble();
    if (!bubble) return;
    const size_t count = res ? res->size() : 0;
    bubble->SetActive(count > 0);
    if (count > 0) KeepInPlayArea(*bubble);
    for (int k = 1; k < bubble->childCount(); ++k) {
        engine::GameObject* slot = bubble->GetChild(k);
        // Child 0 holds the hearts, so child k shows item k - 1. Items beyond the last slot are
        // not drawn.
        const bool shown = static_cast<size_t>(k) <= count;
        slot->SetActive(shown);
        if (!shown) continue;
        if (auto* image = slot->GetComponentInChildren<engine::Image>(true))
            image->sprite = (*res)[static_cast<size_t>(k - 1)];
    }
}

void ClientPlaceOrder::SetAngryTime(float time) {
    CollectHearts();
    for (size_t i = 0; i < ActiveHearts.size(); ++i) {
        engine::Image* fill = ActiveHearts[i];
        if (!fill) continue;
        engine::GameObject* heart = fill->gameObject()->parent();
        const float scale = HeartScale(i);
        // A heart worth nothing is hidden and takes no time from the next one; this also avoids
        // dividing by zero.
        if (scale <= 0) {
            if (heart) heart->SetActive(false);
            continue;
        }
        // With scales 40, 30, 30 and a time of 55, heart 0 is full, heart 1 gets 15 / 30 = 0.5,
        // and heart 2 sees -15, so it is empty and hidden.
        fill->fillAmount = std::clamp(time / scale, 0.f, 1.f);
        if (heart) heart->SetActive(time > 0);
        time -= scale;
    }
}

void ClientPlaceOrder::SetGoldenHeartsCount(int count) {
    CollectHearts();
    // Counting down from the last heart, a count of 1 makes heart 2 golden, then falls to 0 and
    // -1, which leaves hearts 1 and 0 normal.
    for (int g = static_cast<int>(ActiveHearts.size()) - 1; g >= 0; --g) {
        const size_t first = static_cast<size_t>(g) * 4;
        // A heart with fewer than four images keeps its old fill but still uses up one of the
        // count.
        if (first + 3 >= Hearts.size()) {
            --count;
            continue;
        }
        if (engine::Image* normal = Hearts[first]) normal->gameObject()->SetActive(count < 1);
        if (engine::Image* golden = Hearts[first + 2]) golden->gameObject()->SetActive(count > 0);
        ActiveHearts[static_cast<size_t>(g)] = count > 0 ? Hearts[first + 3] : Hearts[first + 1];
        --count;
    }
}

}  // namespace game
