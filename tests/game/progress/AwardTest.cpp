// Awards: per-level counting into the stored counters, the panel that slides
// up when an award is won, the map's absolute counters, the list screen, the
// editions without awards, and the shipped award list.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ProfileFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/Achivment.h"
#include "game/progress/AchivmentList.h"
#include "game/progress/AwardController.h"
#include "game/progress/AwardItem.h"
#include "game/progress/CLevelResult.h"
#include "game/publisher/MvController.h"
#include "game/shell/GameController.h"
#include "game/shell/GameInitializer.h"
#include "game/text/TextReplaceController.h"
#include "support/ScratchDir.h"

using engine::GameObject;
using game::AwardController;
using game::BUILDS_TYPE;
using game::ProfileManager;

namespace {

// Runs the award system inside a headless engine stepped at a fixed 60 frames per second, on an
// asset folder assembled by the fixture. StartGame picks the edition and registers a hand-built
// level scene. PlayLevel loads that scene, reports guests and shows the result, which moves the
// level's counts into the stored counters. From there the tests look at three ends: the counters
// in the profile, the keys heard by the recorder and the height of the sliding panel. The final
// test drops the fixture and checks the shipped award list itself.
constexpr double kStep = 1.0 / 60;
// Also the distance of the slide: the panel rests at y = -2 and stands at -2 + 120 = 118 when
// fully up.
constexpr float kPanelHeight = 120;

// Hears the awards the publisher layer is told about.
class UnlockRecorder : public mvsdkInterface::VoidEventHandler {
  public:
    // Appends without filtering, so an award announced twice shows up as two entries.
    void OnAchievementUnlocked(const std::string& key) override { keys.push_back(key); }
    std::vector<std::string> keys;
};

// The game's shipped strings, sprites and configuration with an award list of
// the test's own: "guests" to 50, "big" (a good) to 5 and the map's counter
// "ach_Setting_2" to 10.
class AwardFixture : public ProfileFixture {
  protected:
    // Assembles the asset folder and installs the recorder before the base SetUp runs, so the
    // start-up done there already finds the test's own award list.
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path shipped = THC_ASSETS_DIR;
        assets_ = scratch_.path();
        for (const char* folder : {"strings", "config"})
            fs::create_directory_symlink(shipped / folder, assets_ / folder);
        fs::create_directories(assets_ / "sprites/test");
        // Only these two subfolders are linked. "sprites" itself stays a real folder of the
        // scratch directory, so the pictures added below do not land in the shipped assets.
        for (const char* folder : {"ui", "awards"})
            fs::create_directory_symlink(shipped / "sprites" / folder, assets_ / "sprites" / folder);
        // Both pictures are copies of the same card, because only their file names matter: the
        // counter a good belongs to is read from the name of its picture.
        for (const char* picture : {"fish_big_red", "pie"})
            fs::copy_file(shipped / "sprites/awards/card.svg",
                          assets_ / "sprites/test" / (std::string(picture) + ".svg"));
        fs::create_directories(assets_ / "Awards");
        // The tests index the loaded list by position: 0 is guests, 1 is big, 2 is the map's
        // counter. A new award has to keep these places.
        WriteAward("1_guests", "ach_guests", "guests", 50, "guests");
        WriteAward("2_big", "ach_big", "big", 5, "cheese");
        WriteAward("3_setting", "ach_setting_2", "ach_Setting_2", 10, "setting_2");
        recorder_ = std::make_shared<UnlockRecorder>();
        mvsdkInterface::MvController::EventHandler = recorder_;
        ProfileFixture::SetUp();
    }
    // The hooks and the time scale are shared by the whole process. The pause test leaves the
    // scale at 0, and without the reset a later test would start with its game time standing
    // still.
    void TearDown() override {
        ProfileFixture::TearDown();
        mvsdkInterface::MvController::ResetHooks();
        engine::Time::SetTimeScale(1);
    }
    // Pastes the arguments into the JSON without escaping, so they must not contain quotes or
    // backslashes. The picture is a name without its extension.
    void WriteAward(const std::string& file, const std::string& key, const std::string& resource, int need,
                    const std::string& picture) {
        std::ofstream(assets_ / "Awards" / (file + ".json"))
            << R"({"type": "AwardItem", "Key": ")" << key << R"(", "Resource": ")" << resource
            << R"(", "NeedCount": )" << need << R"(, "Image": "sprites/awards/)" << picture << R"("})";
    }

    // Start-up as the game does it, in the given edition.
    void StartGame(BUILDS_TYPE edition) {
        // The configuration exists only after Initialize, and the edition has to be set before the
        // award controller is added so that the controller starts under it.
        game::TextReplaceController::Instance();
        game::GameController::Initialize();
        game::GameController::Instance->_config->_buildsType = edition;
        game::GameInitializer::AddObject<AwardController>();
        // The builder captures the fixture and runs on each load of "level", so it may be used
        // only while this fixture lives.
        engine::SceneManager::RegisterBuilder("level", [this](engine::Scene& s) { BuildLevel(s); });
    }

    // A level scene: the result panel and the award panel resting below the
    // bottom edge (child 0 the picture, child 3 the title).
    void BuildLevel(engine::Scene& scene) {
        // Each load builds new objects and points the fixture's members at them. Pointers kept
        // from an earlier level must not be used after the next load.
        GameObject* canvas = scene.AddRoot(std::make_unique<GameObject>("Canvas", true));
        canvas->AddComponent<engine::Canvas>();
        result_ = GameObject::Create("LevelResult", canvas, true)->AddComponent<game::CLevelResult>();
        GameObject* panel = GameObject::Create("AchievmentPanel", canvas, true);
        panel->AddComponent<game::Achivment>();
        auto* rt = panel->rectTransform();
        // Anchored to the middle of the bottom edge with the pivot on the panel's own top edge, so
        // its y is the height of that top edge: -2 is just out of sight, 118 leaves all but 2
        // units in view.
        rt->SetAnchors({0.5f, 0}, {0.5f, 0});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({500, kPanelHeight});
        rt->SetAnchoredPosition({0, -2});
        picture_ = GameObject::Create("Picture", panel, true)->AddComponent<engine::Image>();
        // Frame and Caption only hold places 1 and 2, so that the title becomes child 3.
        GameObject::Create("Frame", panel, true);
        GameObject::Create("Caption", panel, true);
        title_ = GameObject::Create("Title", panel, true)->AddComponent<engine::Text>();
        panel_ = rt;
    }
    // Show is what stores the counts; nothing else here asks for it. The assertion leaves only
    // this helper when the load fails, not the calling test.
    void PlayLevel(int guests) {
        ASSERT_TRUE(engine_->LoadSceneNow("level"));
        engine_->Step(kStep);
        for (int i = 0; i < guests; ++i) AwardController::AddProgress("guests", 1);
        result_->Show(500, {100, 0, 0, 0}, true);
    }
    // Rounds to whole frames: 3.0333 s gives 182 frames and 0.05 s gives 3. Times that fall
    // between two frames are therefore not tested exactly.
    void StepFor(double seconds) {
        for (int n = static_cast<int>(seconds * 60 + 0.5); n > 0; --n) engine_->Step(kStep);
    }
    float PanelY() const { return panel_->anchoredPosition().y; }
    std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
        return engine::Assets::Load<engine::Sprite>("sprites/test/" + name);
    }

    thc_test::ScratchDir scratch_{"awards"};
    std::shared_ptr<UnlockRecorder> recorder_;
    game::CLevelResult* result_ = nullptr;
    // These pointers own nothing and stay null until the level scene is built, so PanelY needs a
    // PlayLevel before it.
    engine::RectTransform* panel_ = nullptr;
    engine::Image* picture_ = nullptr;
    engine::Text* title_ = nullptr;
};

// Starts at 48 and reports 3 guests, which would pass the goal of 50 if they counted. Both ways of
// storing, the result panel and SetResults, have to leave the counters alone, and six seconds
// outlast the panel's wait of 3.05 s.
TEST_F(AwardFixture, WithoutTheCollectorsEditionNothingCountsAndNoPanelShows) {
    StartGame(BUILDS_TYPE::STANDART | BUILDS_TYPE::MARVOLY);
    ProfileManager::SetProperty("guests", 48);
    PlayLevel(3);
    AwardController::AddProgress(Picture("fish_big_red"));
    AwardController::SetResults();
    StepFor(6);
    EXPECT_TRUE(AwardController::GetAllAchievments().empty());
    EXPECT_EQ(ProfileManager::GetProperty("guests"), 48);
    EXPECT_EQ(ProfileManager::GetProperty("big"), 0);
    EXPECT_TRUE(recorder_->keys.empty());
    EXPECT_EQ(PanelY(), -2.f);
}

TEST_F(AwardFixture, ReachingTheGoalAnnouncesTheAwardOnceAndSlidesThePanelIn) {
    StartGame(BUILDS_TYPE::COLLECTION);
    ASSERT_EQ(AwardController::GetAllAchievments().size(), 3u);
    ProfileManager::SetProperty("guests", 48);
    PlayLevel(3);
    EXPECT_EQ(ProfileManager::GetProperty("guests"), 51);
    // The count jumps from 48 to 51 without ever being 50, so passing the goal is enough. The
    // publisher hears of it at once, before the panel has moved.
    EXPECT_EQ(recorder_->keys, std::vector<std::string>{"ach_guests"});

    StepFor(3.0333);
    EXPECT_EQ(PanelY(), -2.f) << "the panel waits 3.05 s";
    // 182 + 3 = 185 frames, about 3.08 s, is just past the wait, so the panel has begun to move
    // and already carries the award's picture and title.
    StepFor(0.05);
    EXPECT_GT(PanelY(), -2.f);
    EXPECT_EQ(picture_->sprite, engine::Assets::Load<engine::Sprite>("sprites/awards/guests"));
    EXPECT_EQ(title_->text, game::TextReplaceController::GetTextByKey("ach_guests"));
    StepFor(1.0167);  // a third of the 3 s appearance slides in, a third stays
    EXPECT_EQ(PanelY(), -2.f + kPanelHeight);
    StepFor(0.9);
    EXPECT_EQ(PanelY(), -2.f + kPanelHeight);
    StepFor(1.2);
    EXPECT_EQ(PanelY(), -2.f) << "slid back out of sight";

    // The next level counts on from 51 and wins nothing new.
    PlayLevel(2);
    // 51 + 2 = 53. Had the three guests of the first level been kept, they would be added again
    // and give 56.
    EXPECT_EQ(ProfileManager::GetProperty("guests"), 53);
    StepFor(6);
    // The counter is still above the goal, yet the award is not announced again: being won counts
    // once, at the crossing.
    EXPECT_EQ(recorder_->keys.size(), 1u);
    EXPECT_EQ(PanelY(), -2.f);
}

TEST_F(AwardFixture, GoodsCountUnderTheSecondPartOfTheirPictureName) {
    const struct {
        const char* picture;
        const char* key;
    } cases[] = {{"fish_big_red", "big"},
                 {"12_cheese_toast", "cheese"},
                 {"1_bread", "bread"},
                 {"pie", ""},
                 {"a__b", ""},
                 {"lemon_", ""}};
    // The name is cut at the underscores and the second piece is the key: "fish_big_red" gives
    // "big". With no second piece, as in "pie", or an empty one, as in "a__b" and "lemon_", the
    // key is empty.
    for (const auto& c : cases) EXPECT_EQ(AwardController::ProgressKeyOf(c.picture), c.key) << c.picture;

    StartGame(BUILDS_TYPE::COLLECTION);
    PlayLevel(0);
    AwardController::AddProgress(Picture("fish_big_red"));
    AwardController::AddProgress(Picture("pie"));
    // No award in the list counts this key, so its 4 is dropped when the results are stored
    // instead of creating a new counter.
    AwardController::AddProgress("nobody_counts_this", 4);
    AwardController::AddResults();
    EXPECT_EQ(ProfileManager::GetProperty("big"), 1);
    EXPECT_EQ(ProfileManager::GetProperty("nobody_counts_this"), 0);
}

TEST_F(AwardFixture, TheMapSetsItsCountersToWholeValues) {
    StartGame(BUILDS_TYPE::COLLECTION);
    ProfileManager::SetProperty("ach_Setting_2", 2);
    ProfileManager::SetProperty("guests", 40);
    // Three reports of 1 make 3, and SetResults writes that over the stored 2. AddResults would
    // have added them up to 5. No level scene is loaded, so this path has to work without a panel.
    for (int level = 0; level < 3; ++level) AwardController::AddProgress("ach_Setting_2", 1);
    AwardController::SetResults();
    EXPECT_EQ(ProfileManager::GetProperty("ach_Setting_2"), 3);
    EXPECT_EQ(ProfileManager::GetProperty("guests"), 40) << "a counter not reported stays";
    EXPECT_TRUE(recorder_->keys.empty());
}

TEST_F(AwardFixture, ThePanelSlidesInRealTimeWhileTheGameIsPausedAndAwardsWonTogetherTakeTurns) {
    StartGame(BUILDS_TYPE::COLLECTION);
    PlayLevel(0);
    // Stops game time after the level is loaded; the panel must then run on the unscaled clock.
    engine::Time::SetTimeScale(0);
    const auto& awards = AwardController::GetAllAchievments();
    // Calls the panel directly, past the counters, so that two awards are waiting at the same
    // moment.
    AwardController::Instance->ShowPanel(awards[0]);
    AwardController::Instance->ShowPanel(awards[1]);
    StepFor(3.1);
    EXPECT_GT(PanelY(), -2.f);
    EXPECT_EQ(picture_->sprite, awards[0].Image);
    StepFor(2.9);  // 6.0 s: the first appearance is over, the second not begun
    EXPECT_EQ(PanelY(), -2.f);
    // The picture changes only when the second award gets its turn, so the first one stays on the
    // panel while it rests.
    EXPECT_EQ(picture_->sprite, awards[0].Image);
    StepFor(0.5);
    EXPECT_EQ(picture_->sprite, awards[1].Image);
    // At 6.5 s the second award is already moving. The long wait is thus not repeated for it; a
    // fresh 3.05 s would run past 9 s.
    EXPECT_GT(PanelY(), -2.f);
}

TEST_F(AwardFixture, TheListShowsWonAwardsInColourAndProgressOfTheOthers) {
    StartGame(BUILDS_TYPE::COLLECTION);
    // One counter lies below its goal (48 of 50), one above (7 of 5), and the third is left at 0.
    // The list judges from these values alone, since no award was announced here.
    ProfileManager::SetProperty("guests", 48);
    ProfileManager::SetProperty("big", 7);
    auto* canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<engine::Canvas>();
    auto* list = GameObject::Create("AchivmentList", canvas, true)->AddComponent<game::AchivmentList>();
    GameObject* entry = GameObject::Create("Entry", list->gameObject(), true);
    entry->AddComponent<engine::Image>();
    GameObject::Create("picture", entry, true)->AddComponent<engine::Image>();
    GameObject::Create("text", entry, true)->AddComponent<engine::Text>();
    GameObject::Create("result", entry, true)->AddComponent<engine::Text>();
    // The template has to be in place before the first step, after which the entries are expected
    // to exist.
    list->Template = entry->AddComponent<game::Achivment>();
    engine_->Step(kStep);

    // Without an argument the search covers active objects only. The template carries the same
    // component, so an active one would make this four.
    auto entries = list->gameObject()->GetComponentsInChildren<game::Achivment>();
    ASSERT_EQ(entries.size(), 3u) << "the template stays hidden";
    auto result = [](game::Achivment* a) {
        return a->gameObject()->FindChild("result")->GetComponent<engine::Text>()->text;
    };
    auto title = [](game::Achivment* a) {
        return a->gameObject()->FindChild("text")->GetComponent<engine::Text>()->text;
    };
    const engine::Color white = engine::Color::White();

    game::Achivment* guests = entries[0];
    EXPECT_EQ(result(guests), "Collected: 48/50");
    EXPECT_EQ(title(guests), game::TextReplaceController::GetTextByKey("ach_guests"));
    EXPECT_EQ(guests->self->sprite, AwardController::GetAllAchievments()[0].Image);
    // An award not yet won rests in the shadow colour and brightens only while the pointer is on
    // it.
    EXPECT_EQ(guests->self->color, guests->shadowColor);
    guests->OnPointerEnter({});
    EXPECT_EQ(guests->self->color, guests->startAlphaColor);
    guests->OnPointerExit({});
    EXPECT_EQ(guests->self->color, guests->shadowColor);

    game::Achivment* big = entries[1];
    // 7 of 5 is won, so the progress line is empty rather than "Collected: 7/5".
    EXPECT_EQ(result(big), "");
    EXPECT_EQ(big->self->color, white);
    big->OnPointerEnter({});
    EXPECT_EQ(big->self->color, white) << "a won award keeps its colours";
    EXPECT_EQ(result(entries[2]), "Collected: 0/10");
}

// The award list the game ships: every award on a counter of its own, a goal,
// a picture and a title in every language.
TEST(ShippedAwardsTest, EveryAwardIsCompleteInEveryLanguage) {
    thc_test::ScratchDir data{"shipped_awards"};
    engine::EngineOptions o;
    o.dataDir = data.path();
    engine::Engine engine(o);
    auto items = engine::Assets::LoadAll<game::AwardItem>(game::AwardItem::kFolder);
    ASSERT_GE(items.size(), 20u);
    std::set<std::string> resources;
    for (const auto& item : items) {
        // insert reports false for a key already in the set, which catches two awards sharing one
        // counter.
        EXPECT_TRUE(resources.insert(item->Resource).second) << item->path() << " shares " << item->Resource;
        EXPECT_GT(item->NeedCount, 0) << item->path();
        EXPECT_TRUE(item->Image) << item->path();
    }
    for (const char* key : {"guests", "money", "watches", "full_order", "photo", "golden_hearth", "price_tag",
                            "ach_Setting_1", "ach_Setting_6", "flowerpot", "pigeon", "newspaper_stand",
                            "coffee", "toast", "pie", "cake", "icecream", "juice"})
        EXPECT_TRUE(resources.count(key)) << key;
    for (const char* language : {"en", "de", "fr", "es", "ru"}) {
        // FillDictionary returns the language it loaded. Comparing it first keeps the checks below
        // from passing on another language's table.
        ASSERT_EQ(game::TextReplaceController::FillDictionary(language), language);
        for (const auto& item : items)
            EXPECT_TRUE(game::TextReplaceController::TextDictionary.Contains(item->Key))
                << language << " lacks " << item->Key;
    }
}

}  // namespace
