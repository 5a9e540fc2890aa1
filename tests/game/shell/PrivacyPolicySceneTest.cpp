// The privacy notice as shipped, in a started game: in the publisher's edition
// it waits for the player, accepting runs through the publisher layer's consent
// (asked again after a refusal) and the acceptance is remembered; elsewhere,
// or once accepted, the game goes straight on to the menu.
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/progress/ProfileManager.h"
#include "game/publisher/MvConstants.h"
#include "game/shell/BuildOverrides.h"
#include "game/shell/GameController.h"
#include "game/shell/GameInitializer.h"
#include "game/shell/PrivacyPolicyScene.h"
#include "tests/game/publisher/PublisherTestSupport.h"

namespace {

using game::ProfileManager;

class PrivacyPolicySceneTest : public thc_test::PublisherTest {
  protected:
    PrivacyPolicySceneTest() {
        game::BuildOverrides::SetEdition("publisher");
        game::GameInitializer::OnBeforeSceneLoadRuntimeMethod();
    }
    void Boot(game::BUILDS_TYPE edition, const char* accepted = "") {
        game::GameController::Instance->_config->_buildsType = edition;
        ProfileManager::SetString("PrivacyPolicyAccepte", accepted);
        engine::SceneManager::RegisterBuilder("MainMenuScene", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("PrivacyPolicyScene");
        Frames(2);
    }
    ~PrivacyPolicySceneTest() override {
        game::BuildOverrides::Clear();
        engine::App::SetUrlOpener({});
    }
    const std::string& Active() const { return engine::SceneManager::ActiveSceneName(); }
    void Press(const char* button) {
        engine::GameObject* panel = engine::GameObject::FindActive("PrivatePolicyPanel");
        ASSERT_NE(panel, nullptr);
        panel->FindChild(button)->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // Two seconds of frames: the accept routine's two pauses.
    void Wait() { Frames(130); }
};

TEST_F(PrivacyPolicySceneTest, TheNoticeWaitsAndAcceptingGoesThroughTheConsentToTheMenu) {
    thc_test::UseHandLibrary();
    Boot(game::BUILDS_TYPE::MARVOLY);
    Wait();
    ASSERT_EQ(Active(), "PrivacyPolicyScene") << "it waits for the player";
    EXPECT_EQ(thc_test::hand.initializeCalls, 0);

    Press("AcceptButton");
    ASSERT_EQ(thc_test::hand.initializeCalls, 1);
    // A refusal keeps the notice up; a second press asks again.
    thc_test::hand.config.onConsentFlowFinished(12, nullptr);
    Wait();
    EXPECT_EQ(Active(), "PrivacyPolicyScene");
    EXPECT_EQ(ProfileManager::GetString("PrivacyPolicyAccepte", ""), "");
    Press("AcceptButton");
    EXPECT_EQ(thc_test::hand.initializeCalls, 2);
    thc_test::hand.config.onConsentFlowFinished(static_cast<uint32_t>(mvsdk::ResultCode::Success), nullptr);
    Frames(30);
    EXPECT_EQ(ProfileManager::GetString("PrivacyPolicyAccepte", ""), "") << "stored after a second";
    Wait();
    EXPECT_EQ(ProfileManager::GetString("PrivacyPolicyAccepte", ""), "1");
    EXPECT_EQ(Active(), "MainMenuScene");
}

TEST_F(PrivacyPolicySceneTest, OtherEditionsAndAnAcceptedNoticeGoStraightOn) {
    thc_test::UseHandLibrary();
    for (auto edition : {game::BUILDS_TYPE::STANDART, game::BUILDS_TYPE::COLLECTION}) {
        Boot(edition);
        EXPECT_EQ(Active(), "MainMenuScene") << "at once";
        EXPECT_EQ(thc_test::hand.initializeCalls, 0) << "no publisher layer";
    }
    // An accepted notice still sets the publisher layer up on the way; a
    // refused consent brings the notice back for another try.
    Boot(game::BUILDS_TYPE::MARVOLY, "1");
    EXPECT_FALSE(engine::GameObject::FindActive("PrivatePolicyPanel"));
    EXPECT_EQ(thc_test::hand.initializeCalls, 1);
    thc_test::hand.config.onConsentFlowFinished(12, nullptr);
    Frames(2);
    ASSERT_TRUE(engine::GameObject::FindActive("PrivatePolicyPanel"));
    Press("AcceptButton");
    EXPECT_EQ(thc_test::hand.initializeCalls, 2);
    thc_test::hand.config.onConsentFlowFinished(static_cast<uint32_t>(mvsdk::ResultCode::Success), nullptr);
    Wait();
    EXPECT_EQ(Active(), "MainMenuScene");
}

TEST_F(PrivacyPolicySceneTest, TheLinksOpenThePublishersPagesWithTheDesktopsOpener) {
    std::vector<std::string> opened;
    engine::App::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    thc_test::UseHandLibrary();
    Boot(game::BUILDS_TYPE::MARVOLY);
    Press("PolicyLink");
    Press("TermsLink");
    EXPECT_EQ(opened,
              (std::vector<std::string>{mvsdkInterface::MvConstants::Settings().PrivacyPolicyLink,
                                        mvsdkInterface::MvConstants::Settings().TermsOfServicesLink}));
}

}  // namespace
