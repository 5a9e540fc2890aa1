// The opening dialog of a level: lines one per tap on alternating sides, the
// game paused while a line is up, skip, the story report, and levels whose
// dialog is missing or broken.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "game/dialog/DialogFixture.h"

namespace {

using Report = std::pair<int, bool>;

TEST_F(DialogFixture, LinesAlternateOnePerTapAndTheLastTapLetsTheLevelRun) {
    game::Dialog* d = MakeDialog(3);
    Frame();
    EXPECT_EQ(Shown(*d), "left one Hero_Smile Rosie");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(InterfaceOpen());
    Tap(*d);
    EXPECT_EQ(Shown(*d), "right two Bob_Grin Bob");
    Tap(*d);
    // More lines than portraits: the left side keeps its portrait and name.
    EXPECT_EQ(Shown(*d), "left three Hero_Smile Rosie");
    EXPECT_TRUE(reports_->reports.empty());
    Tap(*d);
    EXPECT_FALSE(d->gameObject()->activeSelf());
    EXPECT_TRUE(InterfaceOpen());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(reports_->reports, (std::vector<Report>{{3, false}}));
    Tap(*d);  // a tap after the end changes nothing
    EXPECT_EQ(reports_->reports.size(), 1u);
}

TEST_F(DialogFixture, TwoTapsInOneFrameShowOneLine) {
    game::Dialog* d = MakeDialog(3);
    Frame();
    d->Next();  // the frame the first line came up in
    EXPECT_EQ(Shown(*d), "left one Hero_Smile Rosie");
    Frame();
    d->Next();
    d->Next();
    EXPECT_EQ(Shown(*d), "right two Bob_Grin Bob");
}

TEST_F(DialogFixture, APlaceholderLineKeepsTheNextLineOnTheSameSide) {
    game::Dialog* d = MakeDialog(4);
    Frame();
    EXPECT_EQ(Shown(*d), "left first Hero_Smile Rosie");
    Tap(*d);
    EXPECT_EQ(Shown(*d), "left same side Hero_Smile Rosie");
}

TEST_F(DialogFixture, SkippingReportsTheStorySkippedAndGivesBackTheTimeItFound) {
    engine::Time::SetTimeScale(0.5f);
    game::Dialog* d = MakeDialog(3);
    Frame();
    d->HidePanel();
    EXPECT_TRUE(InterfaceOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    d->HidePanel();
    EXPECT_EQ(reports_->reports, (std::vector<Report>{{3, true}}));
}

TEST_F(DialogFixture, EscapeSkipsButNotInTheFrameTheDialogCameUp) {
    game::Dialog* d = MakeDialog(3);
    engine::Input::InjectKeyDown(engine::Key::Escape);
    Frame();
    EXPECT_TRUE(d->IsShowing());
    engine::Input::InjectKeyUp(engine::Key::Escape);
    Frame();
    engine::Input::InjectKeyDown(engine::Key::Escape);
    Frame();
    EXPECT_EQ(reports_->reports, (std::vector<Report>{{3, true}}));
}

TEST_F(DialogFixture, ALevelWithoutADialogStartsAtOnceAndLeavesAPauseAlone) {
    // Something else (the shop, the in-level menu) has paused the game.
    engine::Time::SetTimeScale(0);
    MakeDialog(5);
    Frame();
    EXPECT_TRUE(InterfaceOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(reports_->reports.empty());
}

TEST_F(DialogFixture, ABrokenDialogFileIsNamedAndTheLevelStartsWithoutIt) {
    MakeDialog(7);
    Frame();
    EXPECT_TRUE(InterfaceOpen());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(reports_->reports.empty());
    const bool named = std::any_of(log_.begin(), log_.end(), [](const std::string& line) {
        return line.find("LevelDialogs/LevelStartDialog_7") != std::string::npos &&
               line.find("DialogSprite") != std::string::npos;
    });
    EXPECT_TRUE(named) << "no log line names the file and the field";
}

TEST_F(DialogFixture, ADialogWithoutPortraitsEndsWithoutShowingAnything) {
    game::Dialog* d = MakeDialog(6);
    Frame();
    EXPECT_FALSE(d->IsShowing());
    EXPECT_TRUE(InterfaceOpen());
    EXPECT_TRUE(reports_->reports.empty());
}

TEST(DialogSpeaker, TheNameKeyComesFromThePictureName) {
    EXPECT_EQ(game::Dialog::SpeakerKey("Hero_Smile"), "hero_name");
    EXPECT_EQ(game::Dialog::SpeakerKey("waiter_happy_2"), "waiter_name");
    EXPECT_EQ(game::Dialog::SpeakerKey("Greta"), "greta_name");
}

}  // namespace
