// The patience hearts of the order bubble.
#include <gtest/gtest.h>

#include "VisitWorld.h"
#include "engine/ui/Image.h"

namespace game::testing {
namespace {

// What one heart shows: whether it is visible at all, and how much of it is still filled.
struct HeartView {
    bool shown;
    float fill;
};

// ActiveHearts holds the fill images, but a heart is hidden through the image's parent, so
// visibility is read one level up.
HeartView Heart(const ClientPlaceOrder& panel, size_t i) {
    const engine::Image* fill = panel.ActiveHearts[i];
    return {fill->gameObject()->parent()->activeSelf(), fill->fillAmount};
}

TEST(ClientPlaceOrder, HeartsDrawThePatienceLeftHeartZeroDrainingLast) {
    VisitWorld world;
    ClientPlaceOrder& panel = *world.tableA->OrderPanel;
    // Each of the three hearts has four images: from index 4 * g a plain pair, then a golden pair,
    // with the fill image second in each pair.
    ASSERT_EQ(panel.Hearts.size(), 12u);
    struct Case {
        float patience;
        HeartView hearts[3];
    };
    // Hearts 0, 1 and 2 stand for 40, 30 and 30 units of patience. At 85 heart 2 has (85 - 70) /
    // 30 = 0.5 left, at 50 heart 1 has (50 - 40) / 30 = 1/3, and at 30 heart 0 has 30 / 40 = 0.75.
    // An emptied heart is hidden, and patience below zero looks the same as zero.
    const Case cases[] = {
        {100, {{true, 1}, {true, 1}, {true, 1}}},      {85, {{true, 1}, {true, 1}, {true, 0.5f}}},
        {70, {{true, 1}, {true, 1}, {false, 0}}},      {50, {{true, 1}, {true, 1 / 3.f}, {false, 0}}},
        {30, {{true, 0.75f}, {false, 0}, {false, 0}}}, {0, {{false, 0}, {false, 0}, {false, 0}}},
        {-1, {{false, 0}, {false, 0}, {false, 0}}},
    };
    for (const Case& c : cases) {
        panel.SetAngryTime(c.patience);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Heart(panel, i).shown, c.hearts[i].shown) << c.patience << " heart " << i;
            EXPECT_NEAR(Heart(panel, i).fill, c.hearts[i].fill, 1e-5) << c.patience << " heart " << i;
        }
    }
}

TEST(ClientPlaceOrder, GoldenHeartsAreTheFirstToDrain) {
    VisitWorld world;
    ClientPlaceOrder& panel = *world.tableA->OrderPanel;
    for (int count : {0, 1, 3}) {
        panel.SetGoldenHeartsCount(count);
        for (size_t g = 0; g < 3; ++g) {
            // Gold is dealt from heart 2 downwards. A count of 1 makes only g = 2 golden, and its
            // fill is then Hearts[11] instead of Hearts[9].
            const bool golden = static_cast<int>(g) >= 3 - count;
            EXPECT_EQ(panel.Hearts[4 * g]->gameObject()->activeSelf(), !golden) << count << " heart " << g;
            EXPECT_EQ(panel.Hearts[4 * g + 2]->gameObject()->activeSelf(), golden) << count << " heart " << g;
            EXPECT_EQ(panel.ActiveHearts[g], panel.Hearts[4 * g + (golden ? 3 : 1)])
                << count << " heart " << g;
        }
    }
}

TEST(ClientPlaceOrder, BubbleShowsOneSlotPerItem) {
    VisitWorld world;
    ClientPlaceOrder& panel = *world.tableA->OrderPanel;
    // The bubble's children 1 and 2 are the item slots, filled in the order's sequence.
    engine::GameObject* bubble = panel.gameObject()->GetChild(0);
    panel.ShowOrder(Order{world.coffee});
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_TRUE(bubble->GetChild(1)->activeSelf());
    EXPECT_FALSE(bubble->GetChild(2)->activeSelf());
    EXPECT_EQ(bubble->GetChild(1)->GetComponent<engine::Image>()->sprite, world.coffee);
    // An order without entries hides the bubble just as std::nullopt does below.
    panel.ShowOrder(Order{});
    EXPECT_FALSE(bubble->activeSelf());
    panel.ShowOrder(Order{world.cake, world.coffee});
    EXPECT_EQ(bubble->GetChild(2)->GetComponent<engine::Image>()->sprite, world.coffee);
    panel.ShowOrder(std::nullopt);
    EXPECT_FALSE(bubble->activeSelf());
}

}  // namespace
// A bubble of 180 x 120 on a 1280 x 720 screen whose side panel covers the
// top-left corner (x 0..260, y 300..720, lower-left origin).
TEST(ClientPlaceOrder, BubbleMovesInsideTheScreenAndOffTheSidePanel) {
    const engine::Rect screen{0, 0, 1280, 720};
    const engine::Rect panel{0, 300, 260, 420};
    struct Case {
        const char* what;
        engine::Rect bubble;
        bool withPanel;
        engine::Vec2 shift;
    } cases[] = {
        {"inside stays", {500, 300, 180, 120}, true, {0, 0}},
        {"past the right edge", {1150, 300, 180, 120}, true, {-50, 0}},
        {"past the left edge, no panel", {-30, 100, 180, 120}, false, {30, 0}},
        {"below the bottom edge", {500, -20, 180, 120}, true, {0, 20}},
        {"above the top edge", {500, 650, 180, 120}, true, {0, -50}},
        {"over the panel's right side goes right", {200, 400, 180, 120}, true, {60, 0}},
        {"over the panel's bottom goes down", {100, 260, 180, 120}, true, {0, -80}},
        {"under the panel only", {100, 100, 180, 120}, true, {0, 0}},
        {"larger than the screen keeps its top-left corner in", {-10, -10, 1400, 800}, false, {10, -70}},
    };
    // The shift is the distance needed to get clear: a right edge at 1150 + 180 = 1330 gives -50.
    // Over the panel the expected way out is the shorter one: from x 200 it is 60 to the right
    // against 220 down, from (100, 260) it is 80 down against 160 to the right.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Vec2 shift = ClientPlaceOrder::ShiftIntoPlayArea(
            c.bubble, screen, c.withPanel ? std::optional<engine::Rect>(panel) : std::nullopt);
        EXPECT_FLOAT_EQ(shift.x, c.shift.x);
        EXPECT_FLOAT_EQ(shift.y, c.shift.y);
    }
}

}  // namespace game::testing
