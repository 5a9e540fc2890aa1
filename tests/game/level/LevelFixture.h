#pragma once
// A small level interface built in code: the controller on its canvas, the
// interface panel, and two side panels (wide and square) with the heart bar,
// the clock, its closed sign and a money bar with three markers.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/IncomeText.h"
#include "game/level/LevelController.h"
#include "game/level/MoneyBar.h"
#include "game/shell/GameController.h"
#include "support/ScratchDir.h"

namespace leveltest {

using engine::GameObject;

inline GameObject* Child(GameObject* parent, const std::string& name, bool active = true) {
    auto owned = std::make_unique<GameObject>(name, true);
    owned->SetActive(active);
    GameObject* raw = owned.get();
    parent->AttachChild(std::move(owned));
    return raw;
}

// A bar 300 wide with three 30-wide markers, built whole before it joins
// its parent so that it wakes with its fields set.
inline game::MoneyBar* AddMoneyBar(GameObject* parent, std::vector<float> levels = {700, 900, 1100}) {
    auto owned = std::make_unique<GameObject>("MoneyBar", true);
    GameObject* holder = owned.get();
    GameObject* bar = Child(holder, "Bar");
    bar->rectTransform()->SetSizeDelta({300, 20});
    Child(holder, "Count")->AddComponent<engine::Text>();
    auto* mb = holder->AddComponent<game::MoneyBar>();
    mb->StarLevels = std::move(levels);
    mb->Bar = bar;
    for (int i = 0; i < 3; ++i) {
        GameObject* star = Child(holder, "Star" + std::to_string(i));
        star->rectTransform()->SetSizeDelta({30, 30});
        mb->Stars.emplace_back(star);
    }
    parent->AttachChild(std::move(owned));
    return mb;
}

struct Holder {
    GameObject* root = nullptr;
    game::MoneyBar* money = nullptr;
    engine::Image* heart = nullptr;
    engine::Image* clock = nullptr;
    GameObject* arrow = nullptr;
    engine::Text* levelText = nullptr;
};

inline Holder AddHolder(GameObject* parent, const std::string& name, std::vector<float> levels) {
    Holder h;
    h.root = Child(parent, name);
    h.heart = Child(Child(h.root, "HeartBar"), "Bar")->AddComponent<engine::Image>();
    GameObject* timeBG = Child(Child(h.root, "TopPanel"), "TimeBG");
    h.clock = Child(Child(timeBG, "TimeBar"), "Fill")->AddComponent<engine::Image>();
    h.arrow = Child(timeBG, "Arrow");
    h.levelText = Child(h.root, "LevelName")->AddComponent<engine::Text>();
    h.money = AddMoneyBar(h.root, std::move(levels));
    return h;
}

struct LevelSetup {
    float allLevelTime = 180;
    bool square = false;
    // The square panel's own thresholds, which the level's configured ones replace.
    std::vector<float> squareLevels{1, 2, 3};
};

// The scene "level" with the interface canvas as its one root.
struct Level {
    game::LevelController* controller = nullptr;
    GameObject* panel = nullptr;
    // The closed signs over the clocks of the two side panels.
    GameObject* sign = nullptr;
    GameObject* squareSign = nullptr;
    GameObject* messages = nullptr;
    Holder wide, square;
};

inline Level& Build(Level& level, engine::Scene& scene, const LevelSetup& setup) {
    // Nothing wakes until the scene is loaded, so the fields set here are
    // in place for Awake.
    GameObject* root = scene.AddRoot(std::make_unique<GameObject>("Interface", true));
    root->AddComponent<engine::Canvas>();
    level.panel = Child(root, "InterfacePanel", false);
    level.messages = Child(root, "Messages");
    level.wide = AddHolder(root, "Holder", {700, 900, 1100});
    level.square = AddHolder(root, "SquareHolder", setup.squareLevels);
    level.sign = Child(Child(level.wide.root, "TopPanel"), "ClosedSignboard", false);
    level.squareSign = Child(Child(level.square.root, "TopPanel"), "ClosedSignboard", false);
    GameObject* income = Child(root, "IncomeText", false);
    income->AddComponent<game::IncomeText>();
    Child(income, "Value")->AddComponent<engine::Text>();
    Child(income, "Label")->AddComponent<engine::Text>();
    Child(income, "Heart")->AddComponent<engine::Image>();

    auto* lc = root->AddComponent<game::LevelController>();
    lc->AllLevelTime = setup.allLevelTime;
    lc->ComponentHolder = level.wide.root;
    lc->SecondComponentHolder = level.square.root;
    lc->MoneyBar = level.wide.money;
    lc->HeartBar = level.wide.heart;
    lc->LevelText = level.wide.levelText;
    lc->SecondLevelText = level.square.levelText;
    lc->IncomeTextTemplate = income;
    lc->MessageHolder = level.messages;
    level.controller = lc;
    game::GameController::isSquareScreen = setup.square;
    return level;
}

// Runs the level scene in a fresh engine at a fixed step.
class LevelTest : public ::testing::Test {
  protected:
    static constexpr double kStep = 1.0 / 60;
    void Load(const LevelSetup& setup = {}) {
        game::LevelController::LastOutcome.reset();
        engine::SceneManager::RegisterBuilder("level",
                                              [this, setup](engine::Scene& s) { Build(level, s, setup); });
        ASSERT_TRUE(engine.LoadSceneNow("level"));
    }
    void TearDown() override { game::GameController::isSquareScreen = false; }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kStep);
    }
    void Seconds(double s) { Steps(static_cast<int>(s * 60 + 0.5)); }
    // Opens the interface panel, as the pre-level screens do when they close.
    void Open() {
        level.panel->SetActive(true);
        level.controller->ActivateAllObjects();
    }
    // The level's saves (a profile, the common settings) stay in the test's own
    // folder, which the engine is given: an engine starts from the folders of
    // its options, not from whatever an earlier one was told.
    thc_test::ScratchDir data{"level"};
    engine::Engine engine{thc_test::EngineIn(data)};
    Level level;
};

}  // namespace leveltest
