// A new player's first evening, driven through the same input path as a
// player's keyboard and mouse: the game starts on an empty data folder and
// asks for a name; the name is typed and confirmed; level 1 is played by the
// expert bot; the run then stops without quitting (as a kill would) and the
// stars and upgrade money are already in the player's file; the next start
// greets the player and shows them.
#include <gtest/gtest.h>

#include "DecodedSave.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/render/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/bot/BotPlayer.h"
#include "game/bot/ScreenTaps.h"
#include "game/bot/ScriptedRun.h"
#include "game/level/LevelController.h"
#include "game/progress/ProfileManager.h"
#include "game/progress/XmlConfigHandler.h"
#include "game/shell/GameController.h"
#include "game/shell/SceneManager.h"
#include "game/text/TextReplaceController.h"
#include "support/ScratchDir.h"

using engine::GameObject;

namespace {

constexpr uint64_t kSeed = 11;

std::unique_ptr<engine::Engine> Boot(const thc_test::ScratchDir& data) {
    engine::EngineOptions eo;
    eo.seed = kSeed;
    eo.dataDir = data.path();
    auto engine = std::make_unique<engine::Engine>(eo);
    engine::Screen::headless().SetSize(1280, 720);
    game::PrepareScriptedRun(*engine, true);
    game::LevelController::LastOutcome.reset();
    game::GameController::CurrentMenuNumber = 0;  // the game starts on the title page
    return engine;
}

GameObject* Find(const std::string& path) {
    GameObject* canvas = GameObject::FindActive("Canvas");
    return canvas ? canvas->Find(path) : nullptr;
}

bool Shown(const std::string& path) {
    GameObject* o = Find(path);
    return o && o->activeInHierarchy();
}

class FirstRunProgressTest : public ::testing::Test {
  protected:
    void TearDown() override { game::TextReplaceController::TextDictionary = saved_; }

  private:
    decltype(game::TextReplaceController::TextDictionary) saved_ =
        game::TextReplaceController::TextDictionary;
};

TEST_F(FirstRunProgressTest, FirstRunAsksForANameAndTheWonStarsSurviveAStop) {
    thc_test::ScratchDir data("first_run_progress");
    const std::string entry = "PlayersPanel/CreatePanel/Board/Entry";
    std::filesystem::path annFile;
    game::LevelOutcome won;
    {
        auto engine = Boot(data);
        // The script: wait for the name panel, clear the suggested name with
        // Backspace, type "Ann", confirm, then start level 1 and let the bot play.
        enum class Step { WaitPanel, Clear, Type, Confirm, Play, Level } step = Step::WaitPanel;
        int wait = 0, presses = 0;
        game::BotPlayer bot(game::BotKind::Expert, kSeed);
        engine::RunOptions ro;
        ro.seed = kSeed;
        ro.maxSeconds = 1500;
        ro.beforeFrame = [&] {
            if (wait > 0) {
                --wait;
                if (wait > 0) return;
            }
            switch (step) {
                case Step::WaitPanel:
                    if (Shown(entry)) step = Step::Clear;
                    break;
                case Step::Clear:
                    if (Find(entry)->GetComponent<engine::InputField>()->text().empty()) {
                        step = Step::Type;
                    } else if (++presses > 40) {
                        FAIL() << "Backspace does not empty the name entry";
                    } else {
                        engine::Input::InjectKeyDown(engine::Key::Backspace);
                        engine::Input::InjectKeyUp(engine::Key::Backspace);
                        wait = 2;
                    }
                    break;
                case Step::Type:
                    engine::Input::InjectText("Ann");
                    step = Step::Confirm;
                    wait = 2;
                    break;
                case Step::Confirm:
                    ASSERT_TRUE(
                        game::ScreenTaps::TapInterface(*Find("PlayersPanel/CreatePanel/Board/OkButton")));
                    step = Step::Play;
                    wait = 3;
                    break;
                case Step::Play:
                    ASSERT_FALSE(Shown("PlayersPanel/CreatePanel")) << "the name was taken";
                    game::SceneManager::Instance->MoveToScene("level_1", false);
                    step = Step::Level;
                    break;
                case Step::Level:
                    bot.BeforeFrame();
                    break;
            }
        };
        ro.stopWhen = [] { return game::LevelController::LastOutcome.has_value(); };
        engine::RunResult res = engine::RunHeadless(*engine, "MainMenuScene", ro);
        ASSERT_TRUE(res.ok) << res.error;
        ASSERT_TRUE(game::LevelController::LastOutcome) << "level 1 did not end";
        won = *game::LevelController::LastOutcome;
        ASSERT_GE(won.starCount, 1) << "the expert bot wins level 1";
        annFile = game::XmlConfigHandler::GetPathToFile("Ann");

        // The run stops here; whatever happens at quit has not happened yet.
        auto save = thc_test::DecodeSave(annFile);
        ASSERT_TRUE(save) << annFile << " is missing or damaged";
        EXPECT_EQ(save->userName, "Ann");
        for (int i = 0; i < 4; ++i) {
            const auto item = save->items.find("Star_" + std::to_string(i) + "_Lvl_1NORMAL");
            // A star never raised above 0 is not stored at all.
            EXPECT_EQ(item == save->items.end() ? "0" : item->second, std::to_string(won.stored[i]))
                << "star " << i;
        }
        EXPECT_EQ(save->items["UpgradeMoneyNORMAL"], std::to_string(won.upgradeMoneyWon));
        EXPECT_GE(won.upgradeMoneyWon, 100);
    }

    auto engine = Boot(data);
    engine::RunOptions ro;
    ro.seed = kSeed;
    ro.maxFrames = 10;
    ASSERT_TRUE(engine::RunHeadless(*engine, "MainMenuScene", ro).ok);
    EXPECT_FALSE(Shown("PlayersPanel")) << "Ann is loaded: no question this time";
    EXPECT_EQ(Find("MainMenuPanel/WelcomePlate/Welcome")->GetComponent<engine::Text>()->text,
              "Welcome, Ann!");
    EXPECT_EQ(game::ProfileManager::GetCurrentProfileName(), "Ann");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(game::ProfileManager::GetStarValue(i, 1), won.stored[i]);
    EXPECT_EQ(game::ProfileManager::GetProperty("UpgradeMoney"), won.upgradeMoneyWon);
}

}  // namespace
