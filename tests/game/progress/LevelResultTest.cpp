// The level result panel (best stars kept, upgrade money for new stars, the
// star fill animation), the map's level description and the in-level task
// box.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "DecodedSave.h"
#include "ProfileFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/CLevelResult.h"
#include "game/progress/InGameLevelDescription.h"
#include "game/progress/LevelDescription.h"
#include "game/progress/LevelDescriptionTask.h"
#include "game/progress/LevelTask.h"
#include "game/shell/GameController.h"
#include "game/text/TextReplaceController.h"
#include "game/widgets/Panel.h"

using engine::GameObject;
using game::CLevelResult;
using game::ProfileManager;

namespace {

// Checks the panels that show a level's result and its tasks, on small object trees built by hand
// instead of the shipped interface. Showing a result merges the play's four star values into the
// stored best ones, pays upgrade money, saves, and then animates the stars as frames are stepped.
// The description panel reads the same stored stars back, and both it and the in-level task box
// take their goods from the level's task list. Level number, difficulty and profile are shared
// state, which is why Start sets the level afresh.
class LevelResultTest : public ProfileFixture {
  protected:
    // Runs at set-up and again when a test restarts the game by hand. It puts the level back to 5,
    // so a test that needs another level sets it afterwards.
    void Start() override {
        ProfileFixture::Start();
        game::TextReplaceController::Instance();
        game::GameController::CurrentLevelNumber = 5;
    }
    GameObject* Child(GameObject* parent, const std::string& name) {
        return GameObject::Create(name, parent, true);
    }
    engine::Text* TextChild(GameObject* parent, const std::string& name) {
        return Child(parent, name)->AddComponent<engine::Text>();
    }
    // Rounds to whole frames of 1/60 s, so 0.95 s is 57 steps.
    void StepFor(double seconds) {
        for (int n = static_cast<int>(seconds * 60 + 0.5); n > 0; --n) engine_->Step(1.0 / 60);
    }

    // The result panel, closed, with its money line and four stars.
    CLevelResult* MakeResult() {
        // The stars are not handed to the result; it has to find them through the tree, so their
        // order and names matter here.
        GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
        GameObject* panel = Child(canvas, "LevelResult");
        panel->AddComponent<game::Panel>();
        auto* result = panel->AddComponent<CLevelResult>();
        result->title = TextChild(panel, "Title");
        result->result_text = TextChild(panel, "Money");
        // The text gets a parent of its own because the result hides the whole line through that
        // parent, not just the number.
        result->money_text = TextChild(Child(panel, "UpgradeLine"), "Upgrade");
        GameObject* stars = Child(panel, "Stars");
        // The arrays hold four entries, so StarsCount must not grow without them.
        for (int i = 0; i < CLevelResult::StarsCount; ++i) {
            GameObject* star = Child(stars, "Star" + std::to_string(i));
            silver_[i] = Child(star, "SilverStar")->AddComponent<engine::Image>();
            silver_[i]->fillAmount = 0;
            gold_[i] = Child(star, "GoldStar");
            gold_[i]->SetActive(false);
        }
        // Closed last, so that Show has to open the panel itself.
        panel->SetActive(false);
        return result;
    }
    // Reads for the current profile and difficulty. Index 3 is the heart, and a star never won
    // reads as 0.
    std::array<int32_t, 4> Stored(int level) {
        return {ProfileManager::GetStarValue(0, level), ProfileManager::GetStarValue(1, level),
                ProfileManager::GetStarValue(2, level), ProfileManager::GetStarValue(3, level)};
    }

    std::array<engine::Image*, 4> silver_{};
    std::array<GameObject*, 4> gold_{};
};

// A star pays 100 when a play raises it and the new value is at least 100. The first play brings
// three of them to that mark, hence 300. The last raises star 2 from 60 to 100, hence 100, while
// the others are equal to what is stored and pay nothing.
TEST_F(LevelResultTest, BestResultIsKeptAndOnlyNewStarsPay) {
    CLevelResult* result = MakeResult();
    struct Play {
        std::array<int32_t, 4> fill;
        std::array<int32_t, 4> stored;
        int reward;
    } plays[] = {
        {{100, 100, 40, 101}, {100, 100, 40, 101}, 300},  // fresh profile: two stars and the heart
        {{100, 100, 60, 101}, {100, 100, 60, 101}, 0},    // only star 2 rises, to 60: no pay
        {{90, 50, 30, 20}, {100, 100, 60, 101}, 0},       // a worse play lowers nothing
        {{100, 100, 100, 101}, {100, 100, 100, 101}, 100},
    };
    int money = 0;
    for (const auto& p : plays) {
        result->Show(1234, p.fill, true);
        // The plays share one profile, so the balance runs 300, 300, 300, 400, while the panel's
        // text names only the current play's share, "0" included.
        money += p.reward;
        EXPECT_EQ(Stored(5), p.stored);
        EXPECT_EQ(result->money_text->text, std::to_string(p.reward));
        EXPECT_EQ(ProfileManager::GetProperty("UpgradeMoney"), money);
    }
    EXPECT_TRUE(result->gameObject()->activeSelf());
    EXPECT_EQ(result->title->text, "Level 5");
    EXPECT_EQ(result->result_text->text, "1234");
    EXPECT_EQ(Stored(4), (std::array<int32_t, 4>{0, 0, 0, 0})) << "other levels untouched";
}

TEST_F(LevelResultTest, WhatTheLevelWonIsOnDiskAsSoonAsTheResultShows) {
    ASSERT_TRUE(ProfileManager::createProfile("Ann"));
    // This name tells the next start whom to load; the restart below depends on it.
    ProfileManager::SetString("last_player_name", "Ann");
    // The difficulty becomes the ending of the stored keys, as in "Star_0_Lvl_5EASY", so it must
    // be chosen before the result is saved.
    ProfileManager::SetCurrentProfileDifficulty(game::DIFFICULTY_NAMES::EASY);
    MakeResult()->Show(800, {100, 100, 40, 101}, true);

    // Read back as the game would find it after a kill: no step, no quit.
    auto save = thc_test::DecodeSave(SaveFile("Ann"));
    // The decoder does not use the game's own reader, so a mistake made alike in writing and
    // reading would still show.
    ASSERT_TRUE(save) << "Ann.xml is missing or its digest is wrong";
    EXPECT_EQ(save->userName, "Ann");
    EXPECT_EQ(save->items["Star_0_Lvl_5EASY"], "100");
    EXPECT_EQ(save->items["Star_1_Lvl_5EASY"], "100");
    EXPECT_EQ(save->items["Star_2_Lvl_5EASY"], "40");
    EXPECT_EQ(save->items["Star_3_Lvl_5EASY"], "101");
    EXPECT_EQ(save->items["UpgradeMoneyEASY"], "300");

    // Starts the game again on the same data. The panel made before belongs to the earlier run and
    // is not touched after this.
    Start();
    EXPECT_EQ(ProfileManager::GetCurrentProfileName(), "Ann");
    EXPECT_EQ(ProfileManager::CurrentProfileDifficulty(), game::DIFFICULTY_NAMES::EASY);
    EXPECT_EQ(Stored(5), (std::array<int32_t, 4>{100, 100, 40, 101}));
}

TEST_F(LevelResultTest, RaiseOverAnEarlierWinPaysAgain) {
    ProfileManager::SetStarValue(3, 5, 100);
    ProfileManager::SetProperty("UpgradeMoney", 50);
    // The stored heart is 100, a win already, and 101 is still a raise to at least 100, so it pays
    // again. The zeros for the other stars neither lower nor pay anything. The returned number is
    // the reward of this call, not the balance.
    EXPECT_EQ(CLevelResult::SaveBestResult(5, {0, 0, 0, 101}), 100);
    EXPECT_EQ(ProfileManager::GetHeartValue(5), 101);
    EXPECT_EQ(CLevelResult::SaveBestResult(5, {0, 0, 0, 101}), 0) << "equal is no raise";
}

TEST_F(LevelResultTest, ChallengeLevelStoresStarsButPaysNothing) {
    // Must come after Start, which sets level 5. Number 61 is shown to the player as "Level 1B".
    game::GameController::CurrentLevelNumber = 61;
    ProfileManager::SetProperty("UpgradeMoney", 70);
    CLevelResult* result = MakeResult();
    // Two stars reach 100 and would bring 200, but the last argument turns the payment off: the
    // stars are stored, the 70 stays and the whole upgrade line is hidden.
    result->Show(900, {100, 100, 25, 0}, false);
    EXPECT_EQ(Stored(61), (std::array<int32_t, 4>{100, 100, 25, 0}));
    EXPECT_EQ(ProfileManager::GetProperty("UpgradeMoney"), 70);
    EXPECT_FALSE(result->money_text->gameObject()->parent()->activeSelf());
    EXPECT_EQ(result->title->text, "Level 1B");
}

TEST_F(LevelResultTest, PanelShowsItsLinesWithoutGapsAndSaysWhenNoStarWasWon) {
    CLevelResult* result = MakeResult();
    // The lines as the level interface has them: money, upgrade money, no star.
    GameObject* lines = Child(result->gameObject(), "Lines");
    auto* grid = lines->AddComponent<engine::GridLayoutGroup>();
    // A row with its gap takes 50 + 2 = 52 units. Each hidden row shortens the panel by that much:
    // 530, then 478, then 426.
    grid->cellSize = {500, 50};
    grid->spacing = {0, 2};
    GameObject* money = Child(lines, "Money");
    GameObject* upgrade = Child(lines, "Upgrade");
    // Moves the number under the grid's row, so that hiding its parent now hides this row.
    result->money_text->gameObject()->SetParent(upgrade);
    // Optional: MakeResult leaves it unset and the other tests show results without it.
    result->no_star_line = Child(lines, "NoStar");
    // The height with every line present, from which the shorter ones are worked out.
    result->gameObject()->rectTransform()->SetSizeDelta({560, 530});
    // The "no star" row depends on the first star alone, and 99 still counts as not won. The last
    // case follows shorter ones on the same panel, so the height has to be worked out from the
    // full size, not from the size left by the show before.
    struct Case {
        int32_t firstStar;
        bool isMoneyAdd;
        bool upgradeShown, noStarShown;
        float height;
    } cases[] = {
        {0, true, true, true, 530},       // a story level lost: every line
        {100, true, true, false, 478},    // won: no "no star" row
        {100, false, false, false, 426},  // a challenge won: the money line alone
        {99, false, false, true, 478},    // a challenge lost
        {40, true, true, true, 530},      // shown again: hidden lines come back
    };
    for (const auto& c : cases) {
        result->Show(100, {c.firstStar, 0, 0, 0}, c.isMoneyAdd);
        EXPECT_TRUE(money->activeSelf());
        EXPECT_EQ(upgrade->activeSelf(), c.upgradeShown) << c.firstStar << " " << c.isMoneyAdd;
        EXPECT_EQ(result->no_star_line->activeSelf(), c.noStarShown) << c.firstStar << " " << c.isMoneyAdd;
        EXPECT_EQ(result->gameObject()->rectTransform()->sizeDelta().y, c.height)
            << c.firstStar << " " << c.isMoneyAdd;
    }
}

TEST_F(LevelResultTest, StarNotWonTellsHowFarItGot) {
    CLevelResult* result = MakeResult();
    GameObject* stars = result->gameObject()->FindChild("Stars");
    std::array<engine::Text*, 4> percent{};
    // The figures are optional children of the stars, added here after the panel is built.
    for (int i = 0; i < CLevelResult::StarsCount; ++i) percent[i] = TextChild(stars->GetChild(i), "Percent");
    result->Show(0, {100, 77, 0, 101}, true);
    // Longer than the whole animation: 1 s of pause, 0.5 s for star 0 with 0.5 s of rest, about
    // 0.4 s for the 77 % and 0.5 s for the heart come to roughly 2.9 s.
    StepFor(4);
    EXPECT_FALSE(percent[0]->gameObject()->activeSelf()) << "a won star needs no figure";
    EXPECT_TRUE(percent[1]->gameObject()->activeSelf());
    EXPECT_EQ(percent[1]->text, "77%");
    EXPECT_FALSE(percent[2]->gameObject()->activeSelf()) << "nothing at all: no figure";
    EXPECT_FALSE(percent[3]->gameObject()->activeSelf());
    // No frame runs between this call and the check, so Show itself has to clear the old figure,
    // not the animation.
    result->Show(0, {100, 100, 0, 0}, true);
    EXPECT_FALSE(percent[1]->gameObject()->activeSelf()) << "a new result clears the old figures";
}

TEST_F(LevelResultTest, StarsFillOneAfterTheOtherWithAPauseAfterEachWin) {
    CLevelResult* result = MakeResult();
    // Expected course: pause to 1.0 s, star 0 fills to 1.5 s and rests to 2.0 s, star 1 takes 0.4
    // / 2 = 0.2 s to 2.2 s, star 2 has nothing to fill, and the heart runs from 2.2 s to 2.7 s.
    result->Show(0, {100, 40, 0, 101}, true);
    StepFor(0.95);
    EXPECT_EQ(silver_[0]->fillAmount, 0.f) << "the first second is a pause";
    StepFor(0.45);  // 1.4 s: star 0 is at 0.8 at 2 per second
    // One frame moves the fill by 2 / 60, about 0.033, so the tolerance allows for one frame of
    // difference.
    EXPECT_NEAR(silver_[0]->fillAmount, 0.8f, 0.04f);
    EXPECT_FALSE(gold_[0]->activeSelf());
    StepFor(0.15);  // 1.55 s
    EXPECT_EQ(silver_[0]->fillAmount, 1.f);
    EXPECT_TRUE(gold_[0]->activeSelf());
    StepFor(0.4);  // 1.95 s: still the half-second pause after a won star
    EXPECT_EQ(silver_[1]->fillAmount, 0.f);
    StepFor(0.15);  // 2.1 s
    EXPECT_GT(silver_[1]->fillAmount, 0.f);
    EXPECT_LT(silver_[1]->fillAmount, 0.4f);
    StepFor(0.15);  // 2.25 s: 40 % took 0.2 s, and the next stars follow at once
    EXPECT_EQ(silver_[1]->fillAmount, 0.4f);
    // The gold star stands for a win. A star that stops at 40 % keeps it hidden even when its own
    // filling has ended.
    EXPECT_FALSE(gold_[1]->activeSelf());
    EXPECT_EQ(silver_[2]->fillAmount, 0.f);
    EXPECT_FALSE(gold_[2]->activeSelf());
    EXPECT_GT(silver_[3]->fillAmount, 0.f) << "no pause after a star that is not won";
    StepFor(0.5);
    EXPECT_EQ(silver_[3]->fillAmount, 1.f) << "a heart of 101 fills to 1, no further";
    EXPECT_TRUE(gold_[3]->activeSelf());
}

TEST_F(LevelResultTest, NegativeProgressShowsAnEmptyStar) {
    CLevelResult* result = MakeResult();
    // Starts half full, so the check fails if the negative value is merely skipped and the old
    // fill left standing.
    silver_[0]->fillAmount = 0.5f;
    result->Show(0, {-20, 0, 0, 0}, true);
    StepFor(1.1);
    EXPECT_EQ(silver_[0]->fillAmount, 0.f);
    // -20 is below the stored 0 and therefore no raise, so nothing negative reaches the profile.
    EXPECT_EQ(ProfileManager::GetStar1Value(5), 0);
}

class LevelDescriptionTest : public LevelResultTest {
  protected:
    // The map's description panel: four stars of three images, six task
    // slots with a tooltip each, a close and a start button.
    game::LevelDescription* MakeDescription() {
        GameObject* panel = Child(GameObject::Create("Canvas", nullptr, true), "LevelDescription");
        panel->AddComponent<game::Panel>();
        auto* d = panel->AddComponent<game::LevelDescription>();
        d->Title = TextChild(panel, "Title");
        stars_ = Child(panel, "Stars");
        for (int i = 0; i < 4; ++i) {
            // The star's own image comes first, then Fill, then Won. StarImage relies on this
            // order.
            GameObject* star = Child(stars_, "Star" + std::to_string(i));
            star->AddComponent<engine::Image>();
            Child(star, "Fill")->AddComponent<engine::Image>();
            Child(star, "Won")->AddComponent<engine::Image>();
        }
        GameObject* tasks = Child(panel, "Tasks");
        for (int k = 0; k < 6; ++k) {
            GameObject* slot = Child(tasks, "Task" + std::to_string(k));
            slot->AddComponent<engine::Image>();
            auto* task = slot->AddComponent<game::LevelDescriptionTask>();
            GameObject* tooltip = Child(slot, "Tooltip");
            task->Bubble = TextChild(tooltip, "Text");
            // The tooltip starts closed, and the slot knows only the text inside it, so opening
            // means switching that text's parent.
            tooltip->SetActive(false);
            // The sixth slot starts hidden, so a level with six goods proves that Show also
            // switches slots on.
            if (k == 5) slot->SetActive(false);
            // Slots are appended, so the panel may be made only once per test; a second call would
            // mix two panels in the list.
            slots_.push_back(task);
        }
        Child(panel, "Close")->AddComponent<engine::Button>();
        start_ = Child(panel, "Start");
        start_->AddComponent<engine::Button>();
        panel->SetActive(false);
        return d;
    }
    // Image 0 is the star itself, 1 the fill, 2 the mark of a win. Passing true includes inactive
    // objects, which keeps these numbers fixed whatever is hidden.
    engine::Image* StarImage(int star, int image) {
        return stars_->GetChild(star)->GetComponentsInChildren<engine::Image>(true)[image];
    }
    GameObject* stars_ = nullptr;
    // Show renames this button after the scene it will open, so the tests read its target from its
    // name.
    GameObject* start_ = nullptr;
    std::vector<game::LevelDescriptionTask*> slots_;
};

TEST_F(LevelDescriptionTest, ShowsBestStarsHeartAndTasks) {
    // Stores the stars directly, without a result panel: 100 shows as a full star, 60 as a fill of
    // 0.6 without the mark, and the heart's 101 counts as won.
    CLevelResult::SaveBestResult(2, {100, 60, 0, 101});
    game::LevelDescription* d = MakeDescription();
    d->Show("level_2", "");
    EXPECT_TRUE(d->gameObject()->activeSelf());
    EXPECT_EQ(d->LevelIndex, 2);
    EXPECT_EQ(d->Title->text, "Level 2");
    EXPECT_EQ(start_->name(), "level_2");
    EXPECT_FLOAT_EQ(StarImage(0, 1)->fillAmount, 1.f);
    EXPECT_TRUE(StarImage(0, 2)->enabled());
    EXPECT_FLOAT_EQ(StarImage(1, 1)->fillAmount, 0.6f);
    EXPECT_FALSE(StarImage(1, 2)->enabled());
    EXPECT_FALSE(StarImage(2, 2)->enabled());
    EXPECT_TRUE(StarImage(3, 2)->enabled());
    EXPECT_TRUE(stars_->GetChild(3)->activeSelf());
    // One slot per resource the level asks for, showing its picture and named by it.
    const auto tasks = game::LevelTask::LoadFor(2);
    // Two pictures are needed because slots 0 and 1 are compared below.
    ASSERT_TRUE(tasks && tasks->Images.size() >= 2);
    for (size_t k = 0; k < slots_.size(); ++k)
        EXPECT_EQ(slots_[k]->gameObject()->activeSelf(), k < tasks->Images.size()) << k;
    EXPECT_EQ(slots_[0]->GetComponent<engine::Image>()->sprite, tasks->Images[0]);
    // The hover text is looked up by the name of the picture, so each good needs a string under
    // that name.
    EXPECT_EQ(slots_[1]->text, game::TextReplaceController::GetTextByKey(tasks->Images[1]->name()));
}

TEST_F(LevelDescriptionTest, LaterShowsHideTheHeartAndUnusedSlots) {
    game::LevelDescription* d = MakeDescription();
    d->Show(3);
    const size_t asked = game::LevelTask::LoadFor(3)->Images.size();
    for (size_t k = 0; k < slots_.size(); ++k)
        EXPECT_EQ(slots_[k]->gameObject()->activeSelf(), k < asked) << k;
    EXPECT_TRUE(stars_->GetChild(3)->activeSelf());
    // Extra levels have no heart; after one that asks for six goods, one that
    // asks for three hides the slots it does not use.
    d->Show(102);
    // Shown straight after 102 without closing the panel, so slots left over from the fuller level
    // would be seen.
    d->Show(101);
    EXPECT_FALSE(stars_->GetChild(3)->activeSelf());
    EXPECT_TRUE(stars_->GetChild(2)->activeSelf());
    // Guards the test's own ground: if 102 stopped using all six slots or 101 used as many, the
    // check for hidden slots would prove nothing.
    ASSERT_EQ(game::LevelTask::LoadFor(102)->Images.size(), slots_.size());
    const size_t fewer = game::LevelTask::LoadFor(101)->Images.size();
    ASSERT_LT(fewer, slots_.size());
    for (size_t k = 0; k < slots_.size(); ++k)
        EXPECT_EQ(slots_[k]->gameObject()->activeSelf(), k < fewer) << k;
}

// With a cartoon given, the start button leads to the cartoon and the level is put in the profile
// to be opened afterwards. The panel still describes level 3.
TEST_F(LevelDescriptionTest, CartoonOpensFirstAndRemembersTheLevel) {
    game::LevelDescription* d = MakeDescription();
    d->Show("level_3", "Cartoon_1");
    EXPECT_EQ(start_->name(), "Cartoon_1");
    EXPECT_EQ(ProfileManager::GetString("AfterCartooneScene", ""), "level_3");
    EXPECT_EQ(d->LevelIndex, 3);
}

TEST_F(LevelDescriptionTest, ButtonNameWithoutLevelNumberOpensNothing) {
    game::LevelDescription* d = MakeDescription();
    // Only digits may follow "level_": no number, letters, a trailing letter and a minus sign are
    // all refused with -1.
    for (const char* name : {"level", "level_", "level_x", "level_3b", "level_-2"}) {
        EXPECT_EQ(game::LevelDescription::ParseLevelIndex(name), -1) << name;
        // A cartoon is passed along so that a refusal that comes too late would leave its trace in
        // the profile, which is checked after the loop.
        d->Show(name, "Cartoon_1");
        EXPECT_FALSE(d->gameObject()->activeSelf()) << name;
        EXPECT_EQ(start_->name(), "Start") << name;
    }
    EXPECT_FALSE(ProfileManager::HasKey("AfterCartooneScene"));
    EXPECT_EQ(game::LevelDescription::ParseLevelIndex("level_61"), 61);
}

TEST_F(LevelDescriptionTest, TooltipFollowsThePointerAndClosesWithTheSlot) {
    game::LevelDescription* d = MakeDescription();
    d->Show(2);
    engine_->Step(1.0 / 60);
    game::LevelDescriptionTask* slot = slots_[1];
    GameObject* tooltip = slot->Bubble->gameObject()->parent();
    slot->OnPointerEnter({});
    EXPECT_TRUE(tooltip->activeSelf());
    EXPECT_EQ(slot->Bubble->text, slot->text);
    EXPECT_FALSE(slot->text.empty());
    slot->OnPointerExit({});
    EXPECT_FALSE(tooltip->activeSelf());
    // Opened again so that the slot is hidden while its tooltip is showing.
    slot->OnPointerEnter({});
    d->Show(1);  // one task: the slot goes and takes its tooltip with it
    // Looks at the tooltip's own switch. Were it only hidden along with the slot, it would
    // reappear without a pointer the next time the slot is used.
    EXPECT_FALSE(tooltip->activeSelf());
}

class TaskBoxTest : public LevelResultTest {
  protected:
    // The task box as the level interface has it: the hover area, the bubble
    // with its title and its rows, and the row template (an icon and a name
    // stretched across the row but for the icon's 44 units).
    game::InGameLevelDescription* MakeTaskBox(int level) {
        // Set before the box is made, because the box takes its goods from the current level's
        // task list.
        game::GameController::CurrentLevelNumber = level;
        GameObject* area = GameObject::Create("Tasks", GameObject::Create("Canvas", nullptr, true), true);
        auto* box = area->AddComponent<game::InGameLevelDescription>();
        box->Bubble = Child(area, "Bubble");
        title_ = TextChild(box->Bubble.get(), "Title");
        title_->text = "Today's menu";
        title_->fontSize = 24;
        // The title's 44 units are part of the bubble height worked out in the size test, together
        // with the bottom padding of 14 and rows of 38.
        title_->gameObject()->rectTransform()->SetSizeDelta({0, 44});
        box->Rows = Child(box->Bubble.get(), "Rows");
        grid_ = box->Rows->AddComponent<engine::GridLayoutGroup>();
        grid_->padding.left = grid_->padding.right = 16;
        grid_->padding.bottom = 14;
        grid_->spacing = {12, 2};
        box->RowTemplate = Child(box->Rows.get(), "RowTemplate");
        box->RowTemplate->rectTransform()->SetSizeDelta({240, 38});
        Child(box->RowTemplate.get(), "Icon")->AddComponent<engine::Image>();
        engine::Text* name = TextChild(box->RowTemplate.get(), "Name");
        name->fontSize = 21;
        name->gameObject()->rectTransform()->SetSizeDelta({-44, 0});
        return box;
    }
    // The template is a child of Rows too and has to be left out, or each count would be one too
    // high.
    std::vector<GameObject*> Rows(game::InGameLevelDescription* box) {
        std::vector<GameObject*> rows;
        for (int i = 0; i < box->Rows->childCount(); ++i)
            if (box->Rows->GetChild(i) != box->RowTemplate.get()) rows.push_back(box->Rows->GetChild(i));
        return rows;
    }
    engine::Text* title_ = nullptr;
    engine::GridLayoutGroup* grid_ = nullptr;
};

// The bubble is closed after the first frame, open by about 0.57 s, still open at 5.47 s and
// closed by 5.62 s, so it stays for about five seconds. Hovering afterwards works at once, without
// a frame in between.
TEST_F(TaskBoxTest, ShowsBrieflyAtLevelStartAndOnHover) {
    game::InGameLevelDescription* box = MakeTaskBox(2);
    GameObject* bubble = box->Bubble.get();
    engine_->Step(1.0 / 60);
    EXPECT_FALSE(bubble->activeSelf());
    StepFor(0.55);
    EXPECT_TRUE(bubble->activeSelf());
    StepFor(4.9);
    EXPECT_TRUE(bubble->activeSelf());
    StepFor(0.15);
    EXPECT_FALSE(bubble->activeSelf());
    box->OnPointerEnter({});
    EXPECT_TRUE(bubble->activeSelf());
    box->OnPointerExit({});
    EXPECT_FALSE(bubble->activeSelf());
}

TEST_F(TaskBoxTest, OneRowPerGoodWithItsPictureAndName) {
    game::InGameLevelDescription* box = MakeTaskBox(2);
    engine_->Step(1.0 / 60);
    const auto& images = game::LevelTask::LoadFor(2)->Images;
    const auto rows = Rows(box);
    ASSERT_EQ(rows.size(), images.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i]->activeSelf());
        EXPECT_EQ(rows[i]->FindChild("Icon")->GetComponent<engine::Image>()->sprite, images[i]) << i;
        EXPECT_EQ(rows[i]->FindChild("Name")->GetComponent<engine::Text>()->text,
                  game::TextReplaceController::GetTextByKey(images[i]->name()))
            << i;
    }
    // The rows are copies made from the template, which must stay hidden itself or an extra row
    // would show.
    EXPECT_FALSE(box->RowTemplate->activeSelf());
}

TEST_F(TaskBoxTest, BubbleFitsEveryNameAndRowInEachLanguage) {
    // Level 2 asks for two goods (one column), level 8 for eight (two columns).
    struct Case {
        int level;
        const char* language;
        int columns;
    } cases[] = {{2, "en", 1}, {8, "en", 2}, {8, "ru", 2}, {61, "de", 2}};
    // Later tests in this process see the string table as it was.
    const auto savedText = game::TextReplaceController::TextDictionary;
    for (const auto& c : cases) {
        // The language has to be set before the box is made, since the widths are measured from
        // the translated names.
        game::TextReplaceController::SetLanguage(c.language);
        // Each pass builds another box, and the title and grid pointers then belong to the newest
        // one.
        game::InGameLevelDescription* box = MakeTaskBox(c.level);
        engine_->Step(1.0 / 60);
        const auto rows = Rows(box);
        // Division rounded up: 8 goods in two columns need (8 + 1) / 2 = 4 lines, 2 goods in one
        // column need 2.
        const int lines = (static_cast<int>(rows.size()) + c.columns - 1) / c.columns;
        EXPECT_EQ(grid_->constraintCount, c.columns) << c.level << c.language;
        float widest = 0;
        for (GameObject* row : rows)
            widest = std::max(widest, row->FindChild("Name")->GetComponent<engine::Text>()->preferredWidth());
        // A name gets the cell's width less the 44 units of the icon, so the widest name decides
        // for all cells.
        EXPECT_GE(grid_->cellSize.x, widest + 44) << "a name is cut: " << c.level << c.language;
        const engine::Vec2 size = box->Bubble->rectTransform()->sizeDelta();
        // 32 is the left and right padding of 16 each. The gap between two columns is not counted,
        // so this is a lower bound.
        EXPECT_GE(size.x, 32 + c.columns * grid_->cellSize.x) << c.level << c.language;
        EXPECT_GE(size.x, title_->preferredWidth()) << c.level << c.language;
        // Two lines give 44 + 14 + 76 + 2 = 136, four lines give 44 + 14 + 152 + 6 = 216.
        EXPECT_FLOAT_EQ(size.y, 44 + 14 + lines * 38 + (lines - 1) * 2) << "every row, no more";
    }
    game::TextReplaceController::TextDictionary = savedText;
}

TEST_F(TaskBoxTest, LevelWithoutTasksShowsNoBubble) {
    game::InGameLevelDescription* box = MakeTaskBox(70);  // no level has that number
    // One second is past the moment when the bubble opens for a level with tasks, so it is missing
    // here and not just late.
    StepFor(1);
    EXPECT_FALSE(box->Bubble->activeSelf());
    box->OnPointerEnter({});
    EXPECT_FALSE(box->Bubble->activeSelf());
    EXPECT_TRUE(Rows(box).empty());
}

}  // namespace

namespace {

// Uses a loaded scene instead of the hand-built tree, so it also proves that the scene's object
// names and component links fit what the panel looks for.
TEST_F(LevelDescriptionTest, TestSceneFillsInForALevel) {
    ASSERT_TRUE(engine_->LoadSceneNow("description_test"));
    engine_->Step(1.0 / 60);
    GameObject* panel = GameObject::FindActive("LevelDescription");
    ASSERT_NE(panel, nullptr);
    auto* d = panel->GetComponent<game::LevelDescription>();
    ASSERT_NE(d, nullptr);
    d->Show("level_2", "");
    EXPECT_EQ(d->Title->text, "Level 2");
    // Found by its new name: Show has renamed the start button to the level it opens.
    EXPECT_NE(panel->Find("Buttons/level_2"), nullptr) << "the start button opens the level";
    int shown = 0;
    // Passing true includes the hidden slots, and each active one adds 1. Level 2 asks for two
    // goods, so two slots remain.
    for (auto* slot : panel->FindChild("Tasks")->GetComponentsInChildren<game::LevelDescriptionTask>(true))
        shown += slot->gameObject()->activeSelf();
    EXPECT_EQ(shown, 2);
}

}  // namespace
