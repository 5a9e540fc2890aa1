// The game's way into the publisher layer, as the privacy notice uses it: the
// managers of a started game, GameController.InitMvController(onAccepted),
// and the library's consent answer.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/publisher/Dispatcher.h"
#include "game/publisher/LevelEventsIntreface.h"
#include "game/shell/BuildOverrides.h"
#include "game/shell/GameController.h"
#include "game/shell/GameInitializer.h"
#include "tests/game/publisher/PublisherTestSupport.h"

namespace {

using game::GameController;
using mvsdkInterface::MvController;

class GameConsentPathTest : public thc_test::PublisherTest {
  protected:
    GameConsentPathTest() {
        game::BuildOverrides::SetEdition("publisher");
        game::GameInitializer::OnBeforeSceneLoadRuntimeMethod();
    }
    ~GameConsentPathTest() override { game::BuildOverrides::Clear(); }
};

TEST_F(GameConsentPathTest, AcceptingRunsThroughTheLibrarysConsentToTheGame) {
    ASSERT_NE(mvsdkInterface::Dispatcher::Instance(), nullptr);  // made first at start-up
    bool accepted = false;
    GameController::InitMvController([&] { accepted = true; });
    EXPECT_FALSE(accepted);  // the library answers later, from its own thread
    ASSERT_TRUE(StepUntil([&] { return accepted && !Events("analytics.jsonl").empty(); }));
    EXPECT_NE(dynamic_cast<GameController::GameEventHandeler*>(MvController::GameEventHandler.get()),
              nullptr);

    // The game's own answers reach the events: its level and the profile's difficulty.
    GameController::CurrentLevelNumber = 12;
    MvController::LevelEventsIntreface->OnEndLevelEvent(false, 0, 70);
    GameController::CurrentLevelNumber = 1;
    const auto events = Events("analytics.jsonl");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "app_opened");
    EXPECT_EQ(events[1]["params"][0], nlohmann::json::parse(R"(["episode","2"])"));
    EXPECT_EQ(events[1]["params"][5], nlohmann::json::parse(R"(["difficulty","normal"])"));
}

TEST_F(GameConsentPathTest, AFailedConsentShowsTheInformationPanel) {
    thc_test::UseHandLibrary();
    bool accepted = false;
    GameController::InitMvController([&] { accepted = true; });
    thc_test::hand.config.onConsentFlowFinished(12, nullptr);
    Frames(2);
    EXPECT_FALSE(accepted);
    ASSERT_TRUE(GameController::Instance->WarningPanel);
    EXPECT_TRUE(GameController::Instance->WarningPanel->activeSelf());
    auto* message = GameController::Instance->WarningPanel->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text, "The privacy consent could not be completed.\nPlease try again.");

    GameController::InitMvController([&] { accepted = true; });
    thc_test::hand.config.onConsentFlowFinished(1, nullptr);
    Frames(1);
    EXPECT_TRUE(accepted);
}

}  // namespace
