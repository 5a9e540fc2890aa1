#pragma once
// What the publisher layer asks of the game; the game implements it.
#include <string>

namespace mvsdkInterface {

class IGameEventHandler {
  public:
    virtual ~IGameEventHandler() = default;
    virtual bool isDebugBuild() const = 0;
    virtual void TryReloadScene() = 0;
    virtual void ShowInfoPanel(const std::string& text) = 0;
    // Mutes or unmutes the game's own sounds.
    virtual void PauseGameSet(bool isPause) = 0;
    virtual int GetCurrentLevelNumber() = 0;
    // The level's setting counted from 1.
    virtual int GetSettingIndex(int levelIndex) = 0;
    // "NORMAL", "EASY" or "HARD".
    virtual std::string GetDifficulty() = 0;
};

}  // namespace mvsdkInterface
