#pragma once
// The inert hooks: in place until the publisher layer is set up, and always
// outside the publisher's edition, so the game runs without any publisher
// service.
#include "game/hooks/IButonsEventHandler.h"
#include "game/hooks/IEventHandler.h"
#include "game/hooks/ILevelEventsIntreface.h"

namespace mvsdkInterface {

class VoidLevelEventsIntreface : public ILevelEventsIntreface {
  public:
    void OnLevelStartEvent() override {}
    void OnEndLevelEvent(bool, int, int) override {}
    // Leaving the level still changes the scene, at once.
    void OnMoveToNextScene(std::function<void()> OnEnd) override;
    // Nothing to wait for between levels.
    engine::Routine BetweenLevelsCheck() override;
    void PromotionMainMenuEnforce() override {}
    void PromotionMapSceneEnforce() override {}
};

class VoidEventHandler : public IEventHandler {
  public:
    void OnAchievementUnlocked(const std::string&) override {}
    void OnStoryFinished(int, bool, bool) override {}
    void OnLevelStoryFinished(int, bool) override {}
    void OnChangeLanguage(const std::string&, const std::string&) override {}
    void OnShopItemBought(const std::string&) override {}
    void TryLogIn() override {}
};

class VoidButonsEventHandler : public IButonsEventHandler {
  public:
    void MvButonClick() override {}
    void HowToPlayClick() override {}
    void OpenFacebook() override {}
    void OpenSupport() override {}
};

}  // namespace mvsdkInterface
