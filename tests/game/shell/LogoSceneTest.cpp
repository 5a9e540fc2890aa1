// The logo scene as shipped: each logo fades in, stays and fades out, a key
// skips to the next one at alpha 0, and the last one leads on by edition.
// The game's sign comes in the player's language, English when there is none.
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/progress/ProfileFixture.h"
#include "game/publisher/MvController.h"
#include "game/shell/CLogoScene.h"
#include "game/shell/GameController.h"
#include "game/shell/SceneManager.h"

using engine::GameObject;
using game::BUILDS_TYPE;
using game::GameController;

namespace {

// Steps the logo scene through time 0.05 s at a time and reads the outcome from the scene itself:
// which logo object is active, the alpha of its image and the name of the active scene. The
// fixture first brings up the game controller and the scene manager; a test then sets the edition
// or the profile strings it needs, opens the logos and runs time on. Those settings are made
// before the logos open, so they hold for the whole run.
constexpr double kStep = 0.05;

class LogoSceneTest : public ProfileFixture {
  protected:
    void Start() override {
        ProfileFixture::Start();
        mvsdkInterface::MvController::ResetHooks();
        GameController::Initialize();
        // Written through Instance, so it has to follow Initialize. A test that needs another
        // edition overwrites it before it opens the logos.
        GameController::Instance->_config->_buildsType = BUILDS_TYPE::STANDART;
        GameObject::Create("SceneManager")->AddComponent<game::SceneManager>();
        engine_->Step(kStep);
    }
    void OpenLogos() {
        engine::SceneManager::LoadScene(game::CLogoScene::kSceneName);
        // This step is the scene's first frame, so a test that measures time starts at kStep and
        // not at 0.
        engine_->Step(kStep);
    }
    engine::Image* Logo(const char* name) const {
        GameObject* root = GameObject::FindActive("Interface");
        // The logo whose turn has not come is inactive and must still be found, as the tests ask
        // for the sign while the first logo is up.
        GameObject* o = root ? root->Find(name) : nullptr;
        return o ? o->GetComponent<engine::Image>() : nullptr;
    }
    void Run(double seconds) {
        // Ten sums of 0.05 fall just short of 0.5 in floating point; without the margin Run(0.5)
        // would take eleven steps instead of ten.
        for (double t = 0; t < seconds - 1e-9; t += kStep) engine_->Step(kStep);
    }
    const std::string& Active() const { return engine::SceneManager::ActiveSceneName(); }
};

TEST_F(LogoSceneTest, EachLogoFadesInStaysAndFadesOutThenTheMenuLoads) {
    OpenLogos();
    engine::Image* studio = Logo("StudioLogo");
    engine::Image* sign = Logo("GameLogo");
    ASSERT_TRUE(studio && sign);
    EXPECT_TRUE(studio->gameObject()->activeSelf());
    EXPECT_FALSE(sign->gameObject()->activeSelf()) << "one logo at a time";
    // Seconds since the logo came up, and the alpha then: 1 s in, 4 s up, 1 s out.
    struct Point {
        double at;
        float alpha;
    };
    double now = kStep;  // the first frame has run
    for (Point p :
         {Point{0.5, 0.5f}, Point{1.0, 1.0f}, Point{3.0, 1.0f}, Point{5.0, 1.0f}, Point{5.5, 0.5f}}) {
        // The table holds absolute times and Run takes a duration: the first pass runs 0.5 - 0.05
        // = 0.45 s, nine steps.
        Run(p.at - now);
        now = p.at;
        // In a fade of one second a step moves alpha by 0.05, so the tolerance allows one frame of
        // slack.
        EXPECT_NEAR(studio->color.a, p.alpha, 0.06) << "at " << p.at << " s";
    }
    // One step past the 6 s of the first logo, so the second has only just begun its fade.
    Run(6.05 - now);
    EXPECT_FALSE(studio->gameObject()->activeSelf());
    ASSERT_TRUE(sign->gameObject()->activeSelf());
    EXPECT_LT(sign->color.a, 0.1f);
    EXPECT_EQ(Active(), game::CLogoScene::kSceneName);
    Run(6.0);
    EXPECT_EQ(Active(), "LoadingScene");
    EXPECT_EQ(game::SceneManager::Instance->next_scene, "MainMenuScene");
}

TEST_F(LogoSceneTest, AKeySkipsToTheNextLogoAtAlphaZero) {
    OpenLogos();
    // Two seconds in, the logo is fully up and far from its own end, so only the key can explain
    // the change.
    Run(2.0);
    engine::Input::InjectKeyDown(engine::Key::Space);
    engine_->Step(kStep);
    engine::Input::InjectKeyUp(engine::Key::Space);
    EXPECT_FALSE(Logo("StudioLogo")->gameObject()->activeSelf());
    engine::Image* sign = Logo("GameLogo");
    ASSERT_TRUE(sign->gameObject()->activeSelf());
    EXPECT_EQ(sign->color.a, 0) << "the next logo starts from nothing";
    // A click skips the last one too, and the game goes on.
    engine::Input::InjectPointerDown({10, 10});
    engine_->Step(kStep);
    engine::Input::InjectPointerUp({10, 10});
    engine_->Step(kStep);
    EXPECT_EQ(Active(), "LoadingScene");
}

TEST_F(LogoSceneTest, ThePublisherEditionShowsThePrivacyNoticeUntilItIsAccepted) {
    struct Case {
        BUILDS_TYPE edition;
        const char* accepted;
        const char* next;
    };
    // Against the first case, the second changes only the stored acceptance and the third only the
    // edition.
    for (Case c : {Case{BUILDS_TYPE::MARVOLY, "", "PrivacyPolicyScene"},
                   Case{BUILDS_TYPE::MARVOLY, "1", "LoadingScene"},
                   Case{BUILDS_TYPE::COLLECTION, "", "LoadingScene"}}) {
        SCOPED_TRACE(std::string(c.next) + " " + c.accepted);
        GameController::Instance->_config->_buildsType = c.edition;
        game::ProfileManager::SetString("PrivacyPolicyAccepte", c.accepted);
        OpenLogos();
        // Two logos of 6 s end at 12 s; the rest leaves room for the scene change.
        Run(12.1);
        EXPECT_EQ(Active(), c.next);
    }
}

TEST_F(LogoSceneTest, TheGameSignComesInThePlayersLanguageOrInEnglish) {
    // Two languages with a sign of their own, then two values without one; the last is shaped like
    // a path and must still give the English sign.
    for (auto [language, file] : {std::pair{"ru", "logo_ru"}, std::pair{"fr", "logo_fr"},
                                  std::pair{"it", "logo_en"}, std::pair{"../x", "logo_en"}}) {
        SCOPED_TRACE(language);
        game::ProfileManager::SetString("LastLanguage", language);
        OpenLogos();
        Run(6.1);
        engine::Image* sign = Logo("GameLogo");
        ASSERT_TRUE(sign && sign->sprite);
        EXPECT_EQ(sign->sprite->name(), file);
        EXPECT_EQ(sign->gameObject()->rectTransform()->sizeDelta(), (engine::Vec2{960, 520}))
            << "at its natural size";
    }
}

}  // namespace
