/*
 * Keeps the one persistent controller and answers build-flag questions for the rest of the game.
 * Initialize creates the object, works out the screen shape and loads the configuration, and
 * IsTypeActive reads the flags from there. InitMvController gives the publisher layer a
 * GameEventHandeler, which passes its calls on to the controller, the scene changer, the sound
 * manager and the profile.
 */
#include "game/shell/GameController.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Cursor.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/common/LevelNumbers.h"
#include "game/common/ShellHooks.h"
#include "game/progress/ProfileManager.h"
#include "game/publisher/MvController.h"
#include "game/shell/BuildOverrides.h"
#include "game/shell/SceneManager.h"
#include "game/sound/CSoundManager.h"
#include "game/text/TextReplaceController.h"

namespace game {

// The rest of the game asks the build's flags through CurrentGame and
// switches the cursor through ShellHooks.
[[maybe_unused]] static const bool gameControllerAnswersBuildFlags = [] {
    // This runs during static initialization and only stores function addresses, so no controller
    // has to exist yet. Both functions check Instance themselves when called.
    CurrentGame::buildTypeQuery = &GameController::IsTypeActive;
    ShellHooks::setSystemCursor = &GameController::SetSystemCursor;
    return true;
}();

void GameController::Initialize() {
    if (Instance) return;
    auto* obj = engine::GameObject::Create("GameController");
    Instance = obj->AddComponent<GameController>();
    engine::SceneManager::DontDestroyOnLoad(obj);
    // 1280 x 1024 counts as square, since 1024 * 13 = 13312 is at least 1280 * 9 = 11520. 1920 x
    // 1080 does not: 14040 is below 17280.
    isSquareScreen = IsSquareScreenSize(engine::Screen::width(), engine::Screen::height());
    Instance->_config = engine::Assets::Load<GameControllerConfig>("config/GameControllerConfig");
    if (Instance->_config) {
        // The result is written back into the loaded configuration, so later IsTypeActive calls
        // see the overridden flags.
        Instance->_config->_buildsType = BuildOverrides::Apply(Instance->_config->_buildsType);
        // The configuration carries the picture of the game's own cursor.
        Instance->game_cursor = Instance->_config->_gameCursor;
    }
}

bool GameController::IsTypeActive(BUILDS_TYPE b) {
    if (!Instance) return true;
    const auto want = static_cast<int32_t>(b);
    const auto have = Instance->_config ? static_cast<int32_t>(Instance->_config->_buildsType) : 0;
    // Comparing with want, not with zero, asks for all bits: want 6 fails on have 4 and passes on
    // have 7. Without a configuration have is 0, so any non-zero flag is false.
    return (have & want) == want;
}

int GameController::SettingIndex(int levelNumber) {
    return LevelNumbers::SettingIndex(levelNumber);
}

std::filesystem::path GameController::ImagesSavePath() {
    return engine::App::documentsPath() / (engine::App::productName() + "_Images");
}

std::filesystem::path GameController::AudioSavePath() {
    return engine::App::documentsPath() / (engine::App::productName() + "_OST");
}

void GameController::ShowInfoPanel(const std::string& text) {
    // The panel is built on the first call and reused, and it outlives scene changes. If the
    // prefab does not load, nothing is shown and the next call tries again.
    if (!WarningPanel) {
        auto prefab = engine::Assets::Load<engine::Prefab>("prefabs/shell/InfoPanelCanvas");
        if (!prefab) return;
        WarningPanel = engine::GameObject::Instantiate(prefab->root());
        WarningPanel->SetName("InfoPanelCanvas");
        engine::SceneManager::DontDestroyOnLoad(WarningPanel.get());
    }
    // Set on every call because the panel may have been made in an earlier scene with another main
    // camera.
    if (auto* canvas = WarningPanel->GetComponent<engine::Canvas>())
        canvas->worldCamera = engine::Camera::main();
    WarningPanel->SetActive(true);
    if (auto* message = WarningPanel->GetComponentInChildren<engine::Text>(true))
        message->text = TextReplaceController::GetText(text);
    if (auto* button = WarningPanel->GetComponentInChildren<engine::Button>(true))
        if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true))
            label->text = TextReplaceController::GetText("Ok");
}

void GameController::SetSystemCursor(bool b) {
    if (!Instance) return;
    Instance->is_system_cursor = b;
    // Without a configuration game_cursor stays null, so both values of b pass null.
    engine::Cursor::SetCursor(b ? nullptr : Instance->game_cursor, {0, 0});
}

void GameController::OnEnable() {
    is_system_cursor = false;
}

void GameController::InitMvController(std::function<void()> onAccepted) {
    // The game shows no advertisements: this build has no advertising package
    // to start before the publisher's layer.
    mvsdkInterface::MvController::Initialize(std::make_shared<GameEventHandeler>(), std::move(onAccepted));
}

int GameController::GameEventHandeler::GetSettingIndex(int levelIndex) {
    return LevelNumbers::PublisherChapter(levelIndex);
}

void GameController::GameEventHandeler::TryReloadScene() {
    // The reload happens only in the main menu; in any other scene, such as a running level, the
    // call does nothing.
    if (engine::SceneManager::ActiveSceneName() == "MainMenuScene" && SceneManager::Instance)
        SceneManager::Instance->MoveToScene("MainMenuScene", true);
}

void GameController::GameEventHandeler::PauseGameSet(bool isPause) {
    CSoundManager::SetAllSoundPause(isPause);
}

std::string GameController::GameEventHandeler::GetDifficulty() {
    return DifficultyName(ProfileManager::CurrentProfileDifficulty());
}

void GameController::GameEventHandeler::ShowInfoPanel(const std::string& text) {
    if (Instance) Instance->ShowInfoPanel(text);
}

}  // namespace game

THC_REGISTER_COMPONENT(game::GameController)
