#pragma once
// The one object that lives through every scene change: the level being
// played, the map page to open, whether the screen is nearly square, and the
// build's configuration.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/Sprite.h"
#include "game/common/BuildTypes.h"
#include "game/common/CurrentGame.h"
#include "game/publisher/IGameEventHandler.h"
#include "game/shell/GameControllerConfig.h"

namespace game {

class GameController : public engine::Component {
    THC_COMPONENT(GameController, engine::Component)
  public:
    static inline engine::Ref<GameController> Instance;
    // The level being played or last chosen; the scene changer writes it.
    // These are the values the rest of the game reads (CurrentGame.h).
    static inline int& CurrentLevelNumber = CurrentGame::LevelNumber;
    // The page the main menu opens with: 0 the menu itself, above 0 the map.
    static inline int& CurrentMenuNumber = CurrentGame::MenuNumber;
    static inline bool& isSquareScreen = CurrentGame::isSquareScreen;

    std::shared_ptr<engine::Sprite> game_cursor;
    bool is_system_cursor = false;
    std::shared_ptr<GameControllerConfig> _config;
    engine::Ref<engine::GameObject> WarningPanel;

    // Creates the controller once; later calls change nothing.
    static void Initialize();
    // True while there is no controller; otherwise every bit of b must be set.
    static bool IsTypeActive(BUILDS_TYPE b);
    // The setting (location) of a level, counted from 0.
    static int SettingIndex(int levelNumber);
    // A screen counts as square up to a width-to-height ratio of 13 : 9.
    static bool IsSquareScreenSize(int width, int height) {
        return static_cast<long long>(height) * 13 >= static_cast<long long>(width) * 9;
    }

    static bool isDebugBuild() { return IsTypeActive(BUILDS_TYPE::DEBUG_BUILD); }
    static bool isGamePlayCheats() { return IsTypeActive(BUILDS_TYPE::CHEATS); }
    static bool isCollectorMode() { return IsTypeActive(BUILDS_TYPE::COLLECTION); }
    static bool isMapCheats() { return IsTypeActive(BUILDS_TYPE::MAP_CHEATS); }
    static int CurrentSettingIndex() { return SettingIndex(CurrentLevelNumber); }
    // Where the collector's extras save wallpapers and music tracks.
    static std::filesystem::path ImagesSavePath();
    static std::filesystem::path AudioSavePath();

    // Shows the modal information panel with a localised text and an "Ok" button.
    void ShowInfoPanel(const std::string& text);
    static void SetSystemCursor(bool b);
    static void InitMvController(std::function<void()> onAccepted = {});

    // The game's side of the publisher layer's questions.
    class GameEventHandeler : public mvsdkInterface::IGameEventHandler {
      public:
        bool isDebugBuild() const override { return GameController::isDebugBuild(); }
        void TryReloadScene() override;
        void ShowInfoPanel(const std::string& text) override;
        void PauseGameSet(bool isPause) override;
        int GetCurrentLevelNumber() override { return CurrentLevelNumber; }
        int GetSettingIndex(int levelIndex) override;
        std::string GetDifficulty() override;
    };

  protected:
    void OnEnable() override;
};

}  // namespace game
