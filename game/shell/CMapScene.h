#pragma once
// The level map: the settings' screens on a horizontal strip "Move", one
// screen of ten story levels and the setting's challenge level each, paged
// by the arrows or a swipe behind a short fade to black, and the extra levels
// in a holder of their own. Every visit rebuilds the buttons from the
// profile: a level is open once all its prerequisites have their first star,
// the pointer stands on the lowest open level and the play button presses
// it; the map-wide awards are recounted and the profile is saved.
//
// Under "Move": "StandartLevels" and "ExtraLevels" hold the level buttons and
// one "pointer" each; "BG" holds the screens' backgrounds in setting order.
// A level button whose scene is not shipped stays locked.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/widgets/Panel.h"

namespace game {

class LevelButton;

class CMapScene : public engine::Component {
    THC_COMPONENT(CMapScene, engine::Component)
  public:
    std::shared_ptr<engine::AudioClip> bonusLevelMove;
    engine::Ref<engine::GameObject> bubble;
    int32_t debug_levels_count = 13;
    int32_t extra_levels_count = 18;
    int32_t collections_levels_count = 15;
    engine::Ref<engine::GameObject> Move;
    std::vector<int32_t> standartLevelActivators = DefaultStandartActivators();
    std::vector<int32_t> extraLevelActivators = DefaultExtraActivators();
    std::vector<int32_t> collectionsLevelActivators = DefaultCollectionsActivators();
    std::array<int32_t, 3> lastLevels{};
    int32_t ScreenMax = 5;
    int32_t CurrentLevelScreen = 0;
    engine::Ref<engine::Button> LeftButton, RightButton;
    engine::Ref<engine::Image> BlackScreen;
    engine::Ref<Panel> MapPanel;
    // Canvas units between two settings' screens on the strip, and where
    // setting 0 puts the strip.
    float ScreenStep = 1920;
    float FirstScreenX = 4800;

    // Complete prerequisite tables: each level needs the one before it in its
    // group; a challenge level needs its setting's last story level.
    static std::vector<int32_t> DefaultStandartActivators();
    static std::vector<int32_t> DefaultExtraActivators();
    static std::vector<int32_t> DefaultCollectionsActivators();

    // The packed prerequisites of level i (base 10000, one level a digit).
    // A level past the end of its table needs the level before it.
    int32_t GetPreviousIndex(int32_t i) const;
    bool AllPreviousDone(int32_t i) const;
    // A level counts as done with its first star, or any second-star progress.
    static bool IsLevelDone(int32_t i);
    // The screen that shows level l (its setting).
    static int32_t ScreenOfLevel(int32_t l);
    // The page a finished touch asks for: -1 back, +1 on, 0 none.
    static int SwipeDirection(engine::Vec2 start, engine::Vec2 end, double seconds);
    // The "openAfterLevel" bubble's level: the prerequisites' short names.
    static std::string PrerequisiteNames(int32_t packed);

    void ChangeLevelScreen(int32_t delta);
    void SetLevelScreen(int32_t s);
    void MoveTo(engine::GameObject* button);
    void PlayLastLevel();
    void SetAfterCartooneScene(std::string name);
    // Shows the extra levels' holder over the strip (or the story screens
    // back); the arrows and the story pointer hide while the extras show.
    void ShowExtraLevels(bool show);
    void ShowBubble(std::string key);
    void ShowBubbleNamedButton(engine::GameObject* button, int32_t openLevel);
    void HideBubble();
    void HideGoldStarBubble();
    void Quit();

    bool IsChangingScreen() const { return change_.running(); }

    static void Reflect(engine::TypeBuilder<CMapScene>& t) {
        t.Field("bonusLevelMove", &CMapScene::bonusLevelMove)
            .Field("bubble", &CMapScene::bubble)
            .Field("debug_levels_count", &CMapScene::debug_levels_count)
            .Field("extra_levels_count", &CMapScene::extra_levels_count)
            .Field("collections_levels_count", &CMapScene::collections_levels_count)
            .Field("Move", &CMapScene::Move)
            .Field("standartLevelActivators", &CMapScene::standartLevelActivators)
            .Field("extraLevelActivators", &CMapScene::extraLevelActivators)
            .Field("collectionsLevelActivators", &CMapScene::collectionsLevelActivators)
            .Field("ScreenMax", &CMapScene::ScreenMax)
            .Field("CurrentLevelScreen", &CMapScene::CurrentLevelScreen)
            .Field("LeftButton", &CMapScene::LeftButton)
            .Field("RightButton", &CMapScene::RightButton)
            .Field("BlackScreen", &CMapScene::BlackScreen)
            .Field("MapPanel", &CMapScene::MapPanel)
            .Field("ScreenStep", &CMapScene::ScreenStep)
            .Field("FirstScreenX", &CMapScene::FirstScreenX)
            .Method("ChangeLevelScreen", &CMapScene::ChangeLevelScreen)
            .Method("PlayLastLevel", &CMapScene::PlayLastLevel)
            .Method("SetAfterCartooneScene", &CMapScene::SetAfterCartooneScene)
            .Method("ShowExtraLevels", &CMapScene::ShowExtraLevels)
            .Method("ShowBubble", &CMapScene::ShowBubble)
            .Method("HideBubble", &CMapScene::HideBubble)
            .Method("HideGoldStarBubble", &CMapScene::HideGoldStarBubble)
            .Method("Quit", &CMapScene::Quit);
    }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void InstantiateButtons(const std::string& holderName, int32_t count, int32_t shift);
    void InitLevelButton(engine::GameObject* holder, int32_t i, int32_t& openLevel);
    void ShowCartoonButtons();
    void CountAwards();
    void PlaceBubble(engine::GameObject* button, const std::string& text);
    engine::GameObject* Holder(const std::string& name) const;
    engine::Routine AnimationLevelScreenChange(int32_t target);
    engine::Routine WatchSwipe(engine::Vec2 start, double startTime);
    void BobPointer();
    engine::RoutineHandle change_, swipe_;
    // The open story or challenge level the pointer stands on; 0 for none.
    int32_t pointerLevel_ = 0;
    std::optional<float> pointerRest_;
};

}  // namespace game
