// The shipped main menu's players and settings panels, played by taps and
// typing: the first run asks for a name, damaged saves are set aside and
// named, names that would clash or cannot be files are refused, deleting the
// last player asks for a new one, and the settings reach the profile, the
// sound manager and the disk.
#include <gtest/gtest.h>

#include <regex>

#include "DecodedSave.h"
#include "ProfileFixture.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/bot/ScreenTaps.h"
#include "game/progress/PlayerControl.h"
#include "game/progress/SettingsPanelControl.h"
#include "game/shell/GameController.h"
#include "game/shell/SceneManager.h"
#include "game/sound/CSoundManager.h"
#include "game/text/TextReplaceController.h"
#include "game/widgets/Panel.h"

using engine::GameObject;
using game::ProfileManager;

namespace {

// Sixty steps make one second of game time, so Step(30) stands for half a second.
constexpr double kFrame = 1.0 / 60;

// The tests act through object paths, taps and keys, and read the outcome in up to three places:
// the texts and buttons on screen, the values ProfileManager holds, and the save file decoded from
// disk. The last two can differ, because some settings are held in memory before they are written.
class PlayersPanelTest : public ProfileFixture {
  protected:
    // Restart calls this again for each new run, so anything a fresh engine needs must be set up
    // here and not in a test body. The base set-up comes first because engine_ is used right after
    // it.
    void Start() override {
        ProfileFixture::Start();
        engine::Screen::headless().SetSize(1280, 720);
        engine_->AddModule(std::make_shared<engine::EventSystem>());
        game::TextReplaceController::FillDictionary("en");
    }
    // The main menu as the game opens it.
    void OpenMenu() {
        game::GameController::CurrentMenuNumber = 0;  // the title page, not the map after a level
        // A fatal assertion leaves only the function it stands in. If the scene fails to load, the
        // calling test still carries on after OpenMenu.
        ASSERT_TRUE(engine_->LoadSceneNow("MainMenuScene")) << engine_->lastLoadError();
        // The scene is played without the rest of the start-up, so the manager is added by hand,
        // but only when none exists. A later OpenMenu in the same test then does not add a second
        // one.
        if (!game::SceneManager::Instance)
            GameObject::Create("SceneManager")->AddComponent<game::SceneManager>();
        Step(2);
    }
    // A new run on the same data folder, up to the main menu.
    void Restart() {
        Start();
        OpenMenu();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Step(kFrame);
    }
    // Paths start below the active Canvas, so "Canvas" is not part of them. The result is null
    // when no canvas is active.
    static GameObject* Find(const std::string& path) {
        GameObject* canvas = GameObject::FindActive("Canvas");
        return canvas ? canvas->Find(path) : nullptr;
    }
    // A missing object and a hidden one both give false. An EXPECT_FALSE on a mistyped path would
    // therefore pass, which is a reason to use the path constants below.
    static bool Shown(const std::string& path) {
        GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    // Shown is asked first, so the pointer is known not to be null when the Button is fetched.
    // False means either hidden or not interactable; the object must carry a Button.
    static bool Usable(const std::string& path) {
        return Shown(path) && Find(path)->GetComponent<engine::Button>()->interactable;
    }
    // The path must exist and carry a Text, as nothing is checked here.
    static std::string TextOf(const std::string& path) {
        return Find(path)->GetComponent<engine::Text>()->text;
    }
    // Goes through the interface at the object's place on screen instead of calling the button's
    // handler. The two frames afterwards let the click take effect before the test looks at the
    // result.
    void Tap(const std::string& path) {
        ASSERT_TRUE(Shown(path)) << path;
        ASSERT_TRUE(game::ScreenTaps::TapInterface(*Find(path))) << path;
        Step(2);
    }
    // Down and up are injected in separate frames, so the game sees the key held in one frame and
    // released in the next. One call costs two frames.
    void Key(engine::Key k) {
        engine::Input::InjectKeyDown(k);
        Step();
        engine::Input::InjectKeyUp(k);
        Step();
    }
    // Empties the focused name entry with Backspace and types text.
    void TypeName(const std::string& text) {
        // The entry must already have the focus. The limit of 40 presses ends the loop even if
        // Backspace has no effect, and the assertion after it then reports the failure; the preset
        // "Player" needs six.
        auto* entry = Find(kEntry)->GetComponent<engine::InputField>();
        ASSERT_TRUE(entry->isFocused());
        for (int n = 0; n < 40 && !entry->text().empty(); ++n) Key(engine::Key::Backspace);
        ASSERT_EQ(entry->text(), "") << "Backspace empties the entry";
        // Injected text passes the entry's typing filter, so the entry can end up with less than
        // was sent: "A/n:n" leaves "Ann". SetText does not go that way.
        engine::Input::InjectText(text);
        Step();
    }
    std::string EntryText() { return Find(kEntry)->GetComponent<engine::InputField>()->text(); }
    // Makes a profile for each name and lists it under the next slot key: {"Ann", "Bob"} gives
    // PlayerName0 = Ann and PlayerName1 = Bob. The last player is not set here, so tests that
    // depend on who is greeted write last_player_name themselves.
    void MakePlayers(std::initializer_list<const char*> names) {
        int slot = 0;
        for (const char* name : names) {
            ASSERT_TRUE(ProfileManager::createProfile(name));
            ProfileManager::SetString("PlayerName" + std::to_string(slot++), name);
        }
    }

    static inline const std::string kPlayers = "PlayersPanel";
    static inline const std::string kCreate = "PlayersPanel/CreatePanel";
    static inline const std::string kEntry = "PlayersPanel/CreatePanel/Board/Entry";
    static inline const std::string kOk = "PlayersPanel/CreatePanel/Board/OkButton";
    static inline const std::string kCancel = "PlayersPanel/CreatePanel/Board/CancelButton";
    static inline const std::string kHint = "PlayersPanel/CreatePanel/Board/Hint";
    static inline const std::string kMessage = "PlayersPanel/MessagePanel";
    static inline const std::string kMessageText = "PlayersPanel/MessagePanel/Board/Message";
    static inline const std::string kWelcome = "MainMenuPanel/WelcomePlate/Welcome";
};

TEST_F(PlayersPanelTest, FirstRunAsksForANameAndTheMenuWaitsForIt) {
    OpenMenu();
    ASSERT_TRUE(Shown(kCreate));
    EXPECT_EQ(EntryText(), "Player");
    EXPECT_FALSE(Usable(kCancel)) << "there is nobody to go back to";
    Key(engine::Key::Escape);
    EXPECT_TRUE(Shown(kCreate)) << "Escape does not close it either";
    EXPECT_FALSE(Find("MainMenuPanel/PlayButton")->GetComponent<engine::Button>()->interactable);

    TypeName("A/n:n");  // only the accepted characters get in
    EXPECT_EQ(EntryText(), "Ann");
    Key(engine::Key::Return);  // as good as the OK button
    EXPECT_FALSE(Shown(kCreate));
    EXPECT_EQ(ProfileManager::GetString("PlayerName0", ""), "Ann");
    EXPECT_EQ(ProfileManager::GetString("last_player_name", ""), "Ann");
    // Reading the file shows that the new player reached the disk and not only memory. No
    // difficulty was picked, so MEDIUM is what a new profile starts with.
    auto save = thc_test::DecodeSave(SaveFile("Ann"));
    ASSERT_TRUE(save);
    EXPECT_EQ(save->userName, "Ann");
    EXPECT_EQ(save->difficulty, "MEDIUM");

    // The next start goes straight to the menu, greeting the player.
    Restart();
    EXPECT_FALSE(Shown(kPlayers));
    EXPECT_EQ(TextOf(kWelcome), "Welcome, Ann!");
    EXPECT_TRUE(Find("MainMenuPanel/PlayButton")->GetComponent<engine::Button>()->interactable);
}

TEST_F(PlayersPanelTest, DamagedSaveIsSetAsideWithItsBytesAndNamed) {
    MakePlayers({"Ann", "Bob"});
    ProfileManager::SetString("last_player_name", "Ann");
    // The run is ended before the file is edited, so the damage is met by the loading in the next
    // run.
    Quit();
    auto bytes = engine::ReadFile(SaveFile("Bob"));
    ASSERT_TRUE(bytes);
    std::string damaged = *bytes;
    // Flips a single bit of the middle byte. XOR with a nonzero value always changes the byte, and
    // the length stays the same, so only the content can give the damage away.
    damaged[damaged.size() / 2] ^= 0x20;
    ASSERT_TRUE(engine::WriteFileAtomic(SaveFile("Bob"), damaged));

    Restart();
    ASSERT_TRUE(Shown(kMessage));
    EXPECT_EQ(TextOf(kMessageText), "The saved game of Bob was damaged and has been removed.");
    EXPECT_FALSE(ProfileManager::HasKey("PlayerName1"));
    EXPECT_EQ(ProfileManager::GetString("PlayerName0", ""), "Ann");
    EXPECT_FALSE(std::filesystem::exists(SaveFile("Bob")));
    std::vector<std::filesystem::path> kept;
    // The digits in the name are not known beforehand, so the file is found by its shape: eight
    // digits, a hyphen, six digits. regex_match must cover the whole name, so a plain Bob.xml
    // would not count.
    for (const auto& e : std::filesystem::directory_iterator(SaveFile("Bob").parent_path()))
        if (std::regex_match(e.path().filename().string(), std::regex(R"(Bob\.xml\.damaged-\d{8}-\d{6})")))
            kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(engine::ReadFile(kept[0]), damaged) << "every byte kept";
    Tap(kMessage + "/Board/OkButton");
    EXPECT_FALSE(Shown(kMessage));
    EXPECT_FALSE(Shown(kCreate)) << "Ann is still there";
}

TEST_F(PlayersPanelTest, TheOnlyPlayerDamagedStaysToldThenAsksForANewOne) {
    MakePlayers({"Ann"});
    Quit();
    ASSERT_TRUE(engine::WriteFileAtomic(SaveFile("Ann"), "not a save"));
    Restart();
    // Half a second passes without input, to show that the message neither times out nor gives way
    // to the name entry by itself.
    Step(30);
    ASSERT_TRUE(Shown(kMessage)) << "the message stays until it is read";
    EXPECT_FALSE(Shown(kCreate));
    Key(engine::Key::Escape);
    EXPECT_TRUE(Shown(kMessage));
    Tap(kMessage + "/Board/OkButton");
    EXPECT_TRUE(Shown(kCreate));
    EXPECT_FALSE(Usable(kCancel));
}

TEST_F(PlayersPanelTest, ADamagedPlayerListIsRebuiltFromTheSavesAndSaid) {
    MakePlayers({"Ann", "Bob"});
    Quit();
    // Only the common file is spoilt; both players' saves stay whole, and the names are recovered
    // from them.
    ASSERT_TRUE(engine::WriteFileAtomic(SaveFile("common_settings"), "scrambled"));
    Restart();
    ASSERT_TRUE(Shown(kMessage));
    EXPECT_EQ(TextOf(kMessageText),
              "The list of players was damaged. It has been made again from the saved games found.");
    EXPECT_EQ(TextOf("PlayersPanel/Board/Slots/Slot0/Name"), "Ann");
    EXPECT_EQ(TextOf("PlayersPanel/Board/Slots/Slot1/Name"), "Bob");
    EXPECT_EQ(ProfileManager::GetCurrentProfileName(), "Ann") << "the first one is chosen";
    Restart();
    EXPECT_FALSE(Shown(kPlayers)) << "said once; Ann is the last player now";
}

TEST_F(PlayersPanelTest, BackFromALevelWithoutAPlayerTheNameIsAskedOverTheMap) {
    // Set directly because OpenMenu would put it back to 0 and show the title page.
    game::GameController::CurrentMenuNumber = 1;  // the map opens at once
    ASSERT_TRUE(engine_->LoadSceneNow("MainMenuScene")) << engine_->lastLoadError();
    Step(2);
    EXPECT_FALSE(Shown("MapPanel"));
    EXPECT_TRUE(Shown(kCreate));
    // The value is static and outlives this test, so it is put back for whatever runs next in the
    // same process.
    game::GameController::CurrentMenuNumber = 0;
}

// The comparison ignores case, so "ann" and "ANN" both clash with Ann. "common_settings" is
// refused because the common file is named the same way as a player's save, and such a player
// would share it.
TEST_F(PlayersPanelTest, NamesThatClashOrCannotBeFilesAreRefusedWithAReason) {
    MakePlayers({"Ann"});
    ProfileManager::SetString("last_player_name", "Ann");
    OpenMenu();
    Find(kPlayers)->GetComponent<game::Panel>()->Open();
    Step();
    Tap("PlayersPanel/Board/CreateButton");
    ASSERT_TRUE(Shown(kCreate));
    EXPECT_TRUE(Usable(kCancel));
    auto* entry = Find(kEntry)->GetComponent<engine::InputField>();
    // ok says whether the OK button can be pressed, and hint is the exact text beside it. An empty
    // name is refused without a hint. "Bob" comes last to show that the button returns and the
    // hint clears after refusals.
    struct Case {
        std::string name;
        bool ok;
        std::string hint;
    } cases[] = {
        {"ann", false, "A player of this name is already here."},
        {"ANN", false, "A player of this name is already here."},
        {"common_settings", false, "This name cannot be used."},
        {"..", false, "This name cannot be used."},
        {" Bob", false, "This name cannot be used."},
        {"", false, ""},
        {"Bob", true, ""},
    };
    for (const Case& c : cases) {
        entry->SetText(c.name);  // pasted or set: the checks do not rely on the typing filter
        Step();
        EXPECT_EQ(Usable(kOk), c.ok) << c.name;
        EXPECT_EQ(TextOf(kHint), c.hint) << c.name;
    }
    // The loop ended on the accepted "Bob", so a refused name has to be put back before the direct
    // call.
    entry->SetText("ann");
    game::PlayerControl* control = Find(kPlayers)->GetComponent<game::PlayerControl>();
    control->CreateNewPlayer();  // even called directly, nobody is overwritten
    EXPECT_EQ(control->playersNames, (std::vector<std::string>{"Ann"}));
    EXPECT_FALSE(std::filesystem::exists(SaveFile("ann")));
}

TEST_F(PlayersPanelTest, DeletingTheOnlyPlayerAsksForANewOne) {
    MakePlayers({"Ann"});
    ProfileManager::SetString("last_player_name", "Ann");
    OpenMenu();
    Find(kPlayers)->GetComponent<game::Panel>()->Open();
    Step();
    Tap("PlayersPanel/Board/DeleteButton");
    EXPECT_EQ(TextOf("PlayersPanel/DeletePanel/Board/Question"), "Delete Ann and all of their progress?");
    Tap("PlayersPanel/DeletePanel/Board/YesButton");
    EXPECT_FALSE(std::filesystem::exists(SaveFile("Ann")));
    // The key is kept with this fixed text after the last player is gone, so code reading it must
    // not take every value for a player's name.
    EXPECT_EQ(ProfileManager::GetString("last_player_name", ""), "%#$!");
    EXPECT_FALSE(ProfileManager::HasKey("PlayerName0"));
    ASSERT_TRUE(Shown(kCreate));
    EXPECT_FALSE(Usable(kCancel));
    EXPECT_EQ(TextOf(kWelcome), "");
    // No slot to select: the list buttons do nothing.
    Find(kPlayers)->GetComponent<game::PlayerControl>()->ButtonClick(0);
    Find(kPlayers)->GetComponent<game::PlayerControl>()->SelectActivePlayer(true);
    EXPECT_TRUE(Shown(kCreate));
}

TEST_F(PlayersPanelTest, ChoosingAnotherPlayerOrDifficultyReloadsTheMenuForThem) {
    MakePlayers({"Ann", "Bob"});
    ProfileManager::SetString("last_player_name", "Ann");
    OpenMenu();
    EXPECT_EQ(TextOf(kWelcome), "Welcome, Ann!");
    Tap("MainMenuPanel/PlayersButton");
    ASSERT_TRUE(Shown(kPlayers));
    // Tapping a slot only marks Bob. Ann stays the current player until ChooseButton, so the
    // difficulty tapped in between is stored for Ann.
    Tap("PlayersPanel/Board/Slots/Slot1");
    Tap("PlayersPanel/Board/Difficulty/Hard");
    EXPECT_EQ(ProfileManager::CurrentProfileDifficulty(), game::DIFFICULTY_NAMES::HARD) << "still Ann";
    EXPECT_EQ(thc_test::DecodeSave(SaveFile("Ann"))->difficulty, "HARD");
    Tap("PlayersPanel/Board/ChooseButton");
    Step(2);
    EXPECT_EQ(ProfileManager::GetCurrentProfileName(), "Bob");
    EXPECT_EQ(ProfileManager::GetString("last_player_name", ""), "Bob");
    EXPECT_FALSE(Shown(kPlayers));
    EXPECT_EQ(TextOf(kWelcome), "Welcome, Bob!") << "the menu was built again for Bob";
}

class SettingsPanelTest : public PlayersPanelTest {
  protected:
    // OpenMenu or Restart must have run first. The pointer belongs to the loaded scene, so it has
    // to be fetched again after a restart. EXPECT is used because a fatal ASSERT cannot stand in a
    // function that returns a value.
    game::SettingsPanelControl* OpenSettings() {
        Tap("MainMenuPanel/SettingsButton");
        EXPECT_TRUE(Shown("SettingsPanel"));
        return Find("SettingsPanel")->GetComponent<game::SettingsPanelControl>();
    }
};

TEST_F(SettingsPanelTest, ChangesActAtOnceAndAreWrittenWhenThePanelCloses) {
    MakePlayers({"Ann"});
    ProfileManager::SetString("last_player_name", "Ann");
    OpenMenu();
    game::SettingsPanelControl* s = OpenSettings();
    EXPECT_FLOAT_EQ(s->soundSlider->value(), 0.5f);
    EXPECT_TRUE(s->hints_button->isOn());
    EXPECT_TRUE(s->fullScreen_button->isOn()) << "full screen unless stored otherwise";

    EXPECT_FALSE(s->exampleSound->isPlaying()) << "opening the panel makes no sound";
    // Times 100 this is 28.99, which tells cutting from rounding: cutting stores 28, rounding
    // would store 29.
    s->soundSlider->SetValue(0.2899f);
    EXPECT_TRUE(s->exampleSound->isPlaying()) << "the sound slider plays its example";
    EXPECT_FLOAT_EQ(s->exampleSound->volume, 0.2899f);
    s->musicSlider->SetValue(0.75f);
    Tap("SettingsPanel/Board/Hints");
    Tap("SettingsPanel/Board/Jackal");
    Tap("SettingsPanel/Board/FullScreen");
    EXPECT_EQ(ProfileManager::GetCommonProperty("sound_volume"), 28) << "the fraction is cut off";
    EXPECT_EQ(ProfileManager::GetCommonProperty("music_volume"), 75);
    EXPECT_FLOAT_EQ(game::CSoundManager::soundVolume, 0.2899f);
    EXPECT_FLOAT_EQ(game::CSoundManager::musicVolume, 0.75f);
    EXPECT_EQ(ProfileManager::GetString("FullScreen", ""), "0") << "a common setting, written at once";
    // ProfileManager already answers 28 while the file still holds the starting 50. Closing the
    // panel is what writes it.
    EXPECT_EQ(thc_test::DecodeSave(SaveFile("Ann"))->items["sound_volume"], "50") << "not yet on disk";

    Tap("SettingsPanel/Board/CloseButton");
    EXPECT_FALSE(Shown("SettingsPanel"));
    auto save = thc_test::DecodeSave(SaveFile("Ann"));
    EXPECT_EQ(save->items["sound_volume"], "28");
    EXPECT_EQ(save->items["music_volume"], "75");
    EXPECT_EQ(save->items["isShowHint"], "0");
    EXPECT_EQ(save->items["isJackal"], "1");

    Restart();
    s = OpenSettings();
    // The slider comes back from the stored whole number, 28 / 100, so the 0.0099 cut off earlier
    // is gone after a restart.
    EXPECT_FLOAT_EQ(s->soundSlider->value(), 0.28f);
    EXPECT_FALSE(s->hints_button->isOn());
    EXPECT_TRUE(s->jackal_button->isOn());
    EXPECT_FALSE(s->fullScreen_button->isOn());
    EXPECT_FLOAT_EQ(game::CSoundManager::musicVolume, 0.75f) << "loading the player set the volumes";
}

TEST_F(SettingsPanelTest, MovingAControlWhileThePanelFillsItStoresNothing) {
    MakePlayers({"Ann"});
    ProfileManager::SetString("last_player_name", "Ann");
    OpenMenu();
    game::SettingsPanelControl* s = OpenSettings();
    // Puts the panel in the state it has while it sets its own controls. The slider's change must
    // then be ignored, so the stored value stays 50 and does not become 90.
    s->isLoaded = false;
    s->soundSlider->SetValue(0.9f);
    EXPECT_EQ(ProfileManager::GetCommonProperty("sound_volume"), 50);
}

TEST_F(SettingsPanelTest, ChoosingALanguageKeepsTheSettingsAndTranslatesTheMenu) {
    MakePlayers({"Ann"});
    ProfileManager::SetString("last_player_name", "Ann");
    OpenMenu();
    game::TextReplaceController::Instance();  // translates each scene as it loads
    game::SettingsPanelControl* s = OpenSettings();
    s->musicSlider->SetValue(0.3f);
    Tap("SettingsPanel/Board/Languages/de");
    Step(2);
    EXPECT_EQ(ProfileManager::GetString("LastLanguage", ""), "de");
    EXPECT_EQ(TextOf("MainMenuPanel/SettingsButton/Label"), "Einstellungen");
    // The close button was never tapped, so choosing a language must itself have written the
    // changed volume: 0.3 is stored as 30.
    EXPECT_EQ(thc_test::DecodeSave(SaveFile("Ann"))->items["music_volume"], "30");
}

}  // namespace
