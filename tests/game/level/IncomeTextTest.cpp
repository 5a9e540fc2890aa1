// Floating income texts: queued half a second apart per position, dropped
// off to the left, removed after their rise.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/text/TextReplaceController.h"
#include "tests/game/level/LevelFixture.h"

using namespace leveltest;

namespace {

class IncomeTextTest : public LevelTest {
  protected:
    void SetUp() override {
        game::IncomeText::LastTimes.clear();
        Load();
        Steps(1);
    }
    // The game time at which each text under the holder showed its value.
    std::vector<double> Starts(const std::vector<std::string>& values, double seconds) {
        std::vector<double> at(values.size(), -1);
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            for (GameObject* t : level.messages->children())
                for (size_t k = 0; k < values.size(); ++k)
                    if (at[k] < 0 && t->GetComponentInChildren<engine::Text>(true)->text == values[k])
                        at[k] = engine::Time::time();
            engine.Step(kStep);
        }
        return at;
    }
};

TEST_F(IncomeTextTest, TextsAtOnePositionStartHalfASecondApartInOrder) {
    const double t0 = engine::Time::time();
    level.controller->AddMoney("Order", 30, {2, 3, 0});
    level.controller->AddMoney("Fast", 10, {2, 3, 0});
    level.controller->AddBonus("FromClient", {2, 3, 0});
    level.controller->AddMoney("Order", 31, {5, 3, 0});  // another spot: not queued
    auto at = Starts({"+30", "+10", "+", "+31"}, 2);
    EXPECT_NEAR(at[0] - t0, 0.0, 1e-6);
    EXPECT_NEAR(at[1] - t0, 0.5, 0.02);
    EXPECT_NEAR(at[2] - t0, 1.0, 0.02);
    EXPECT_NEAR(at[3] - t0, 0.0, 1e-6);
}

TEST_F(IncomeTextTest, ALaterTextWaitsOnlyTheRestOfTheGap) {
    const double t0 = engine::Time::time();
    level.controller->AddMoney("Order", 30, {2, 3, 0});
    Steps(12);  // 0.2 s
    level.controller->AddMoney("Fast", 10, {2, 3, 0});
    auto at = Starts({"+10"}, 1);
    EXPECT_NEAR(at[0] - t0, 0.5, 0.02);
}

TEST_F(IncomeTextTest, ShowsTheLabelAndTheHeartAndGoesAfterItsRise) {
    level.controller->AddBonus("FromPhoto", {1, 1, 0});
    level.controller->AddMoney("Order", 30, {-51, 0, 0});  // dropped at once
    Steps(2);
    ASSERT_EQ(level.messages->childCount(), 1);
    GameObject* text = level.messages->GetChild(0);
    auto texts = text->GetComponentsInChildren<engine::Text>();
    EXPECT_EQ(texts[0]->text, "+");
    // The label in the language loaded (the key itself when no table is).
    EXPECT_EQ(texts[1]->text, game::TextReplaceController::GetTextByKey("FromPhoto"));
    EXPECT_TRUE(text->GetComponentInChildren<engine::Image>()->enabled());
    EXPECT_GT(text->transform().localScale().x, 0.f);
    EXPECT_LE(text->transform().localScale().x, 1.f);
    Seconds(1.5);
    EXPECT_EQ(level.messages->childCount(), 0);
}

}  // namespace
