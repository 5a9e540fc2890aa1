// The money bar's display step, star progress, difficulty offsets and markers.
#include <gtest/gtest.h>

#include <limits>

#include "game/progress/ProfileManager.h"
#include "tests/game/level/LevelFixture.h"

using namespace leveltest;

namespace {

using game::DIFFICULTY_NAMES;
using game::MoneyBar;

struct MoneyBarTest : ::testing::Test {
    // A bar in a fresh scene; it lays itself out when it wakes.
    MoneyBar* Make(std::vector<float> levels = {700, 900, 1100}) {
        GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
        return AddMoneyBar(canvas, std::move(levels));
    }
    thc_test::ScratchDir data{"moneybar"};
    engine::Engine engine{thc_test::EngineIn(data)};
};

TEST_F(MoneyBarTest, TheShownAmountClimbsFourAFixedStep) {
    MoneyBar* mb = Make();
    EXPECT_EQ(mb->ShowMoneyCount, 0);
    EXPECT_EQ(mb->Bar->rectTransform()->sizeDelta().x, 0.f);
    mb->AddMoney(10);
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        engine.Step(0.02);  // one fixed step a frame
        shown.push_back(mb->ShowMoneyCount);
    }
    EXPECT_EQ(shown, (std::vector<int>{4, 8, 10, 10}));
    EXPECT_EQ(mb->gameObject()->GetComponentInChildren<engine::Text>()->text, "10");
    EXPECT_NEAR(mb->Bar->rectTransform()->sizeDelta().x, 300.f * 10 / 1210, 1e-3f);
}

TEST_F(MoneyBarTest, StarProgressInPercent) {
    struct Case {
        int money;
        std::array<int, 4> progress;
    } cases[] = {{350, {50, 0, 0, 0}},  {1000, {100, 100, 50, 0}}, {1300, {100, 100, 100, 0}},
                 {700, {100, 0, 0, 0}}, {950, {100, 100, 25, 0}},  {0, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        MoneyBar* mb = Make();
        mb->AddMoney(c.money);
        EXPECT_EQ(mb->GetStarsProgres(), c.progress) << c.money;
    }
    MoneyBar* flat = Make({500, 500, 800});
    flat->AddMoney(600);
    EXPECT_EQ(flat->GetStarsProgres(), (std::array<int, 4>{100, 0, 33, 0}));
    // Thresholds far from each other, beyond what an int holds: the second
    // star's span is 4e9, and nothing wraps round.
    MoneyBar* wide = Make({-2e9f, 2e9f, 3e9f});
    EXPECT_EQ(wide->GetStarsProgres(), (std::array<int, 4>{0, 50, 0, 0}));
    EXPECT_EQ(wide->MaxMoney, std::numeric_limits<int>::max());
    MoneyBar* broken = Make({std::numeric_limits<float>::quiet_NaN(), 1e30f, -1e30f});
    broken->AddMoney(500);
    EXPECT_EQ(broken->GetStarsProgres(), (std::array<int, 4>{0, 0, 50, 0}));
}

TEST_F(MoneyBarTest, AReachedStarsMarkerTakesTheReachedShape) {
    MoneyBar* mb = Make();
    mb->AddMoney(700);
    for (int i = 0; i < 200; ++i) engine.Step(0.02);
    EXPECT_EQ(mb->ShowMoneyCount, 700);
    EXPECT_EQ(mb->Stars[0]->rectTransform()->sizeDelta(), (engine::Vec2{0, 800}));
    EXPECT_EQ(mb->Stars[1]->rectTransform()->sizeDelta(), (engine::Vec2{30, 30}));
}

TEST_F(MoneyBarTest, TheProfilesDifficultyOffsetsTheLevelsThresholdsOnce) {
    struct Case {
        DIFFICULTY_NAMES difficulty;
        std::vector<float> levels;
        int maxMoney;
    } cases[] = {{DIFFICULTY_NAMES::EASY, {550, 750, 950}, 1045},
                 {DIFFICULTY_NAMES::NORMAL, {700, 900, 1100}, 1210},
                 {DIFFICULTY_NAMES::HARD, {780, 980, 1180}, 1298}};
    game::ProfileManager::CreateInstance();
    for (const Case& c : cases) {
        game::ProfileManager::SetCurrentProfileDifficulty(c.difficulty);
        // The level's configured bar, woken, and the side panel's own bar.
        MoneyBar* configured = Make();
        MoneyBar* shown = Make({1, 2, 3});
        shown->CopySettingsFrom(*configured);
        EXPECT_EQ(shown->StarLevels, c.levels);
        EXPECT_EQ(shown->MaxMoney, c.maxMoney);
        // The middle marker sits at its threshold's place on the bar.
        EXPECT_NEAR(shown->Stars[1]->rectTransform()->anchoredPosition().x, 300.f * c.levels[1] / c.maxMoney,
                    1e-3f);
        // A configured bar that never woke (in a hidden panel) gets its offset once, too.
        GameObject* hidden = GameObject::Create("Hidden", nullptr, true);
        hidden->SetActive(false);
        MoneyBar* asleep = AddMoneyBar(hidden);
        MoneyBar* other = Make();
        other->CopySettingsFrom(*asleep);
        other->CopySettingsFrom(*asleep);
        EXPECT_EQ(other->StarLevels, c.levels);
    }
}

TEST_F(MoneyBarTest, OverlappingMarkersArePushedApartWithRoomBetween) {
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    auto marker = [&](float x) {
        GameObject* m = GameObject::Create("Marker", canvas, true);
        m->rectTransform()->SetSizeDelta({30, 30});
        m->rectTransform()->SetAnchoredPosition({x, 0});
        return m->rectTransform();
    };
    // Markers 30 wide want their centres 36 apart (the width and the gap).
    static_assert(MoneyBar::kMarkerGap == 6);
    // Two markers 10 apart: coef -1 moves only the first, by the whole overlap.
    auto *a = marker(100), *b = marker(110);
    MoneyBar::ResolvTwoStarColision(*a, *b, -1);
    EXPECT_FLOAT_EQ(a->anchoredPosition().x, 74);
    EXPECT_FLOAT_EQ(b->anchoredPosition().x, 110);
    auto *c = marker(100), *d = marker(110);
    MoneyBar::ResolvTwoStarColision(*c, *d, 0);
    EXPECT_FLOAT_EQ(c->anchoredPosition().x, 87);
    EXPECT_FLOAT_EQ(d->anchoredPosition().x, 123);
    // Three close markers in threshold order: the middle one stays.
    auto *p = marker(100), *q = marker(110), *r = marker(125);
    MoneyBar::ResolvThreeStarColision(*p, *q, *r);
    EXPECT_FLOAT_EQ(p->anchoredPosition().x, 74);
    EXPECT_FLOAT_EQ(q->anchoredPosition().x, 110);
    EXPECT_FLOAT_EQ(r->anchoredPosition().x, 146);
    // Just touching (level 2's second and third stars) is too close too.
    auto *u = marker(100), *v = marker(131);
    MoneyBar::ResolvTwoStarColision(*u, *v, 0);
    EXPECT_FLOAT_EQ(v->anchoredPosition().x - u->anchoredPosition().x, 36);
    // Far apart markers stay put.
    auto *s = marker(0), *t = marker(100);
    MoneyBar::ResolvTwoStarColision(*s, *t, 0);
    EXPECT_FLOAT_EQ(s->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(t->anchoredPosition().x, 100);
}

}  // namespace
