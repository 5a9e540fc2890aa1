#pragma once
// The publisher edition's story, language, award and shop events, and the
// publisher's buttons of the main menu.
#include "game/hooks/IButonsEventHandler.h"
#include "game/hooks/IEventHandler.h"

namespace mvsdkInterface {

class EventHandler : public IEventHandler {
  public:
    void OnAchievementUnlocked(const std::string& key) override;
    // A cartoon ended or was skipped.
    void OnStoryFinished(int level, bool isSkipped, bool isBeforeLevel) override;
    // A level's story dialog ended.
    void OnLevelStoryFinished(int level, bool isSkipped) override;
    // Only once the layer is set up, and only for a real change.
    void OnChangeLanguage(const std::string& oldLanguage, const std::string& newLanguage) override;
    void OnShopItemBought(const std::string& name) override;
    void TryLogIn() override {}
};

class ButonsEventHandler : public IButonsEventHandler {
  public:
    // Starts the companion app, or asks for its promotion when it is missing.
    void MvButonClick() override;
    void HowToPlayClick() override;
    // Opens the publisher's social page when the network answers.
    void OpenFacebook() override;
    void OpenSupport() override;
};

}  // namespace mvsdkInterface
