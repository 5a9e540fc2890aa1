#pragma once
// Story, language, award and shop moments that the publisher layer hears about.
#include <string>

namespace mvsdkInterface {

class IEventHandler {
  public:
    virtual ~IEventHandler() = default;
    virtual void OnAchievementUnlocked(const std::string& key) = 0;
    virtual void OnStoryFinished(int level, bool isSkipped, bool isBeforeLevel) = 0;
    virtual void OnLevelStoryFinished(int level, bool isSkipped) = 0;
    virtual void OnChangeLanguage(const std::string& oldLanguage, const std::string& newLanguage) = 0;
    virtual void OnShopItemBought(const std::string& name) = 0;
    virtual void TryLogIn() = 0;
};

}  // namespace mvsdkInterface
