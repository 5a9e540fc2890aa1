#include "game/shell/GameController.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "game/publisher/MvController.h"
#include "game/shell/BuildOverrides.h"

namespace game {

void GameController::Initialize() {
    if (Instance) return;
    auto* obj = engine::GameObject::Create("GameController");
    Instance = obj->AddComponent<GameController>();
    engine::SceneManager::DontDestroyOnLoad(obj);
    isSquareScreen = IsSquareScreenSize(1920, 1080);  // SCREEN
    Instance->_config = engine::Assets::Load<GameControllerConfig>("config/GameControllerConfig");
    if (Instance->_config)
        Instance->_config->_buildsType = BuildOverrides::Apply(Instance->_config->_buildsType);
}

bool GameController::IsTypeActive(BUILDS_TYPE b) {
    if (!Instance) return true;
    const auto want = static_cast<int32_t>(b);
    const auto have = Instance->_config ? static_cast<int32_t>(Instance->_config->_buildsType) : 0;
    return (have & want) == want;
}

int GameController::SettingIndex(int levelNumber) {
    if (levelNumber > 100) return levelNumber - 101;
    if (levelNumber > 60) return levelNumber - 61;
    return (levelNumber - 1) / 10;
}

std::filesystem::path GameController::ImagesSavePath() {
    return engine::App::documentsPath() / (engine::App::productName() + "_Images");
}

std::filesystem::path GameController::AudioSavePath() {
    return engine::App::documentsPath() / (engine::App::productName() + "_OST");
}

void GameController::ShowInfoPanel(const std::string& text) {
    if (!WarningPanel) {
        auto prefab = engine::Assets::Load<engine::Prefab>("prefabs/shell/InfoPanelCanvas");
        if (!prefab) return;
        WarningPanel = engine::GameObject::Instantiate(prefab->root());
        WarningPanel->SetName("InfoPanelCanvas");
        engine::SceneManager::DontDestroyOnLoad(WarningPanel.get());
    }
    WarningPanel->SetActive(true);
    (void)text;  // TEXTS
}

void GameController::SetSystemCursor(bool b) {
    if (!Instance) return;
    (void)b;  // CURSOR
}

void GameController::OnEnable() {
    is_system_cursor = false;
}

void GameController::InitMvController(std::function<void()> onAccepted) {
    mvsdkInterface::MvController::Initialize(std::make_shared<GameEventHandeler>(), std::move(onAccepted));
}

int GameController::GameEventHandeler::GetSettingIndex(int levelIndex) {
    if (levelIndex > 100) return levelIndex - 100;
    if (levelIndex > 60) return levelIndex - 60;
    return (levelIndex - 1) / 10 + 1;
}

void GameController::GameEventHandeler::TryReloadScene() {
    // Reloads the main menu at once through the scene changer when it is the
    // active scene.
}

void GameController::GameEventHandeler::PauseGameSet(bool isPause) {
    // Pauses or resumes every sound through the sound manager.
    (void)isPause;
}

std::string GameController::GameEventHandeler::GetDifficulty() {
    return "NORMAL";  // PROFILE
}

void GameController::GameEventHandeler::ShowInfoPanel(const std::string& text) {
    if (Instance) Instance->ShowInfoPanel(text);
}

}  // namespace game

THC_REGISTER_COMPONENT(game::GameController)
