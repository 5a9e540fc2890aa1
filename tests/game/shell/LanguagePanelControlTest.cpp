// The language chooser: which toggle shows as chosen, hidden languages, and
// a choice that switches the language and translates the scene again.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/shell/GameController.h"
#include "game/shell/LanguagePanelControl.h"
#include "game/shell/SceneManager.h"
#include "game/text/TextFixture.h"

using game::LanguagePanelControl;
using game::ProfileManager;

namespace {

// A settings screen: a title, the toggles "en", "de", "it" (no table) and
// "ru" in one group, and the chooser, hidden until the screen is shown.
void BuildSettings(engine::Scene& scene) {
    auto canvas = std::make_unique<engine::GameObject>("Settings", true);
    canvas->AddComponent<engine::Canvas>();
    auto title = std::make_unique<engine::GameObject>("Title", true);
    title->AddComponent<engine::Text>()->text = "Play";
    auto languages = std::make_unique<engine::GameObject>("Languages", true);
    // These raw pointers stay valid while the owners are moved about: moving a unique_ptr leaves
    // the object where it is, and the scene owns the whole tree in the end.
    auto* group = languages->AddComponent<engine::ToggleGroup>();
    for (const char* code : {"en", "de", "it", "ru"}) {
        auto toggle = std::make_unique<engine::GameObject>(code, true);
        auto* t = toggle->AddComponent<engine::Toggle>();
        t->SetGroup(group);
        // Set without notifying, so that building the scene does not count as choosing a language.
        // All toggles start off, and one found on later was switched on by the chooser or a test.
        t->SetIsOnWithoutNotify(false);
        languages->AttachChild(std::move(toggle));
    }
    auto chooser = std::make_unique<engine::GameObject>("Chooser", true);
    chooser->AddComponent<LanguagePanelControl>()->_languageGroup = group;
    // Switched off before it joins the tree, so that it first wakes when Open activates it, with
    // the toggles already in place.
    chooser->SetActive(false);
    canvas->AttachChild(std::move(title));
    canvas->AttachChild(std::move(languages));
    canvas->AttachChild(std::move(chooser));
    scene.AddRoot(std::move(canvas));
}

class LanguagePanelControlTest : public TextFixture {
  protected:
    void Open(const char* scene = "settings") {
        // Registered by name, so that the reload after a language change runs the same builder
        // again.
        engine::SceneManager::RegisterBuilder(scene, BuildSettings);
        ASSERT_TRUE(engine_->LoadSceneNow(scene));
        engine_->Step(1.0 / 60);
        settings_ = engine::GameObject::FindActive("Settings");
        settings_->Find("Chooser")->SetActive(true);
    }
    engine::Toggle* Toggle(const char* code) {
        return settings_->Find(std::string("Languages/") + code)->GetComponent<engine::Toggle>();
    }
    // Returns a list, not a single code, so that no toggle on or two at once fails the comparison.
    std::vector<std::string> TogglesOn() {
        std::vector<std::string> on;
        for (const char* code : {"en", "de", "it", "ru"})
            if (Toggle(code)->isOn()) on.push_back(code);
        return on;
    }
    // Points into the loaded scene, so it must not be used after a reload; the tests below look
    // the objects up again by name.
    engine::GameObject* settings_ = nullptr;
};

TEST_F(LanguagePanelControlTest, ShowsTheStoredLanguageOrEnglishWhenItsToggleIsHidden) {
    ProfileManager::SetString("LastLanguage", "ru");
    Open();
    EXPECT_EQ(TogglesOn(), std::vector<std::string>{"ru"});
    EXPECT_FALSE(Toggle("it")->gameObject()->activeSelf());
    EXPECT_EQ(ProfileManager::GetString("LastLanguage", ""), "ru") << "showing changes no language";

    ProfileManager::SetString("LastLanguage", "it");
    // Hiding and showing makes the chooser read the stored language again. The toggle for "it" is
    // hidden, so "en" shows as chosen while the stored value stays "it".
    settings_->Find("Chooser")->SetActive(false);
    settings_->Find("Chooser")->SetActive(true);
    EXPECT_EQ(TogglesOn(), std::vector<std::string>{"en"});
    EXPECT_EQ(ProfileManager::GetString("LastLanguage", ""), "it");
}

TEST_F(LanguagePanelControlTest, ChoosingALanguageStoresItAndTranslatesTheSceneAgain) {
    Open();
    EXPECT_EQ(settings_->Find("Title")->GetComponent<engine::Text>()->text, "Play");
    // SetIsOn notifies, unlike the call in the builder, and this is what sets off the switch. The
    // language is stored within the call; the scene follows on the next step.
    Toggle("de")->SetIsOn(true);
    EXPECT_EQ(ProfileManager::GetString("LastLanguage", ""), "de");
    engine_->Step(1.0 / 60);  // the scene reloads
    // The builder writes "Play" on each load, so "Spielen" can only come from translating the
    // rebuilt scene.
    auto* title = engine::GameObject::FindActive("Settings")->Find("Title")->GetComponent<engine::Text>();
    EXPECT_EQ(title->text, "Spielen");
}

TEST_F(LanguagePanelControlTest, TheMenuComesBackInTheNewLanguageOnItsFirstPage) {
    // Created before the menu is loaded and read after the reload, so it has to survive both scene
    // changes.
    engine::GameObject::Create("SceneManager")->AddComponent<game::SceneManager>();
    Open("MainMenuScene");
    game::GameController::CurrentMenuNumber = 2;  // the map's second page is open
    Toggle("ru")->SetIsOn(true);
    engine_->Step(1.0 / 60);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenuScene");
    EXPECT_EQ(game::GameController::CurrentMenuNumber, 0);
    EXPECT_EQ(game::SceneManager::Instance->next_scene, "") << "at once, not through the loading scene";
    // Differing from the builder's "Play" is enough to show that the rebuilt title was translated.
    EXPECT_NE(engine::GameObject::FindActive("Settings")->Find("Title")->GetComponent<engine::Text>()->text,
              "Play");
}

}  // namespace
