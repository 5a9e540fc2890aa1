#pragma once
// Runs one level from the loading of its scene to the result screen: the
// level clock, the money (through the money bar), the hearts, the two chain
// bonuses, the level's interactive objects, the resources the level can
// produce and the count of clients inside.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Resource.h"
#include "game/level/LevelOutcome.h"
#include "game/level/MoneyBar.h"
#include "game/objects/ILevelServices.h"
#include "game/objects/InteractableObject.h"

namespace game {

class Point;

class LevelController : public engine::Component, public ILevelServices {
    THC_COMPONENT(LevelController, engine::Component)
  public:
    static inline engine::Ref<LevelController> Instance;
    // The last completed level of the run, for the headless runner.
    static inline std::optional<LevelOutcome> LastOutcome;

    // Clients currently in the level.
    int InGameClientCount = 0;
    std::vector<engine::Ref<InteractableObject>> LevelObjectsList;
    // Resources some object of this level can produce; no duplicates, no empty ones.
    std::vector<Resource> ExistResourse;
    // The wide-screen and the square-screen side panels.
    engine::Ref<engine::GameObject> ComponentHolder, SecondComponentHolder;
    // The configured money bar; replaced at start by the one in the chosen panel.
    engine::Ref<game::MoneyBar> MoneyBar;
    engine::Ref<engine::Image> HeartBar;
    engine::Ref<engine::Image> TimeBar;
    engine::Ref<engine::GameObject> TimeArrow;
    int MaxHeartCount = 5;
    // The pay icon of clients who want to pay.
    Resource PayoffSprite;
    // Closing time: the clock has run out or the level was completed.
    bool IsEndLevel = false;
    float AllLevelTime = 180;
    int heartCount = 0;
    engine::Ref<engine::GameObject> IncomeTextTemplate, MessageHolder;
    float BonusFoodTime = 10;
    float BonusFoodTimeLeft = 0;
    float BonusMoneyTime = 5;
    float BonusMoneyTimeLeft = 0;
    // The photo icon of photo clients.
    Resource PhotoSprite;
    // The working effect of stations that have none of their own, and the
    // click effect of client places that have none of their own.
    engine::Ref<engine::ParticleBurst> DefaultFx, ClientClickFX;
    // The cartoon scene after this level, or empty.
    std::string AfterLevelCartoon;
    engine::Ref<engine::Text> LevelText, SecondLevelText;

    // Producers register what they make while they start.
    void AddExistResourse(const Resource& resourse) override;
    bool IsExistResourse(const Resource& resourse) const override;
    // The player's tray: count -1 takes one item and answers whether there was one.
    bool AddResource(const Resource& res, int count);
    int GetResourceCount(const Resource& res) const;
    int GetObjectCount(const std::string& _name) const;
    // The first object whose worker station stands at this waypoint, or none.
    InteractableObject* GetObjectByPlacePos(const Point* place_pos) const;
    // Takes every active interactive object into the list and moves it out of
    // the camera's view (1000 nearer) while the pre-level screens are up.
    void AddAllObjects();
    // Moves the listed objects back; the upgrade shop calls it when it closes.
    void ActivateAllObjects();
    // Applies every bought upgrade: Upgrade() of every upgradable component
    // on an active object of the level; again after each purchase.
    void StartUpgrade();

    void AddMoney(const std::string& text, int count, engine::Vec3 position);
    // One heart more; hearts beyond the maximum leave the bar full.
    void AddBonus(const std::string& text, engine::Vec3 position) override;
    void ShowIncom(const std::string& leftText, const std::string& mainText, bool isHart,
                   engine::Vec3 pos) override;
    engine::ParticleBurst* DefaultWorkFx() const override { return DefaultFx.get(); }
    // +5 for a delivery within BonusFoodTime of the previous one.
    void CheckFoodBonus(const std::string& text, engine::Vec3 position);
    // +10 for a payment within BonusMoneyTime of the previous one.
    void CheckMoneyBonus(const std::string& text, engine::Vec3 position);

    void SetLevelComplete();
    void MoveToNextScene();
    std::string GetNextScene() const { return AfterLevelCartoon.empty() ? "MapScene" : AfterLevelCartoon; }

    static void Reflect(engine::TypeBuilder<LevelController>& t) {
        t.Field("InGameClientCount", &LevelController::InGameClientCount)
            .Field("ComponentHolder", &LevelController::ComponentHolder)
            .Field("SecondComponentHolder", &LevelController::SecondComponentHolder)
            .Field("MoneyBar", &LevelController::MoneyBar)
            .Field("HeartBar", &LevelController::HeartBar)
            .Field("TimeBar", &LevelController::TimeBar)
            .Field("TimeArrow", &LevelController::TimeArrow)
            .Field("MaxHeartCount", &LevelController::MaxHeartCount)
            .Field("PayoffSprite", &LevelController::PayoffSprite)
            .Field("IsEndLevel", &LevelController::IsEndLevel)
            .Field("AllLevelTime", &LevelController::AllLevelTime)
            .Field("heartCount", &LevelController::heartCount)
            .Field("IncomeTextTemplate", &LevelController::IncomeTextTemplate)
            .Field("MessageHolder", &LevelController::MessageHolder)
            .Field("BonusFoodTime", &LevelController::BonusFoodTime)
            .Field("BonusFoodTimeLeft", &LevelController::BonusFoodTimeLeft)
            .Field("BonusMoneyTime", &LevelController::BonusMoneyTime)
            .Field("BonusMoneyTimeLeft", &LevelController::BonusMoneyTimeLeft)
            .Field("PhotoSprite", &LevelController::PhotoSprite)
            .Field("DefaultFx", &LevelController::DefaultFx)
            .Field("ClientClickFX", &LevelController::ClientClickFX)
            .Field("AfterLevelCartoon", &LevelController::AfterLevelCartoon)
            .Field("LevelText", &LevelController::LevelText)
            .Field("SecondLevelText", &LevelController::SecondLevelText)
            .Method("MoveToNextScene", &LevelController::MoveToNextScene);
    }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // Picks the side panel, finds its bars, hides the objects (once, before
    // the first frame is drawn).
    engine::Routine StartLevel();
    // The level's main loop: starts the objects and queues, runs the clock,
    // closes, waits for the last client and completes the level.
    engine::Routine TimeCycle(float allLevelTime);
};

}  // namespace game
