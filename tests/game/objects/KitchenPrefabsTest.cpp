// The small-town café's object prefabs, played in their scratch level headless
// through the same click path a player uses: every good is made by its objects
// and reaches the tray, the oven burns into the bin, the cake display and the
// decorations come back by themselves, and the level's own clicking player
// serves guests from the first to the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "game/level/LevelController.h"
#include "game/objects/Inventory.h"
#include "game/objects/ProcessTimer.h"
#include "game/objects/UseCounter.h"
#include "game/objects/WorkerController.h"
#include "game/progress/ProfileFixture.h"
#include "game/progress/ProfileManager.h"

namespace {

constexpr double kStep = 1.0 / 60;

// A fresh player's profile: no upgrade money, so the shop in front of the
// level closes at once.
struct KitchenLevel : ProfileFixture {
    void Start() override {
        ProfileFixture::Start();
        engine_->AddModule(std::make_shared<engine::EventSystem>());
        engine::Screen::headless().SetSize(1280, 720);
    }

    // Loads the level with its own clicking player switched off (unless the
    // test wants it) and runs until the objects have started.
    void Load(bool autoPlay = false) {
        game::LevelController::LastOutcome.reset();
        ASSERT_TRUE(engine_->LoadSceneNow("kitchen_test")) << engine_->lastLoadError();
        if (!autoPlay) engine::GameObject::FindActive("Player")->SetActive(false);
        Seconds(1.5);
        ASSERT_TRUE(game::LevelController::Instance);
    }

    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine_->Step(kStep);
    }
    // Runs until `done` holds, at most `limit` seconds; answers whether it held.
    template <class Pred>
    bool RunUntil(Pred done, double limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return true;
            engine_->Step(kStep);
        }
        return done();
    }

    static engine::GameObject* Object(const std::string& path) {
        const size_t slash = path.find('/');
        engine::GameObject* root = engine::GameObject::FindActive(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        return root->Find(path.substr(slash + 1));
    }
    static game::Resource Good(const std::string& name) {
        std::string error;
        return engine::Assets::Load<engine::Sprite>("sprites/setting0/goods/" + name, error);
    }
    static bool OnTray(const std::string& good) { return game::Inventory::GetResourceCount(Good(good)) == 1; }

    // Clicks the middle of the object's click area; a cooking object is
    // clicked once its dish is ready.
    void Click(const std::string& path) {
        engine::GameObject* obj = Object(path);
        ASSERT_TRUE(obj) << path;
        if (auto* timer = obj->GetComponent<game::ProcessTimer>()) {
            ASSERT_TRUE(RunUntil([timer] { return timer->State == game::ProcessTimerState::STEADY; }, 20))
                << path << " never got ready";
        }
        engine::Vec3 at = obj->transform().position();
        if (auto* area = obj->GetComponent<engine::Collider2D>()) at += engine::Vec3(area->offset, 0);
        engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(at);
        engine::Input::InjectClick({screen.x, screen.y});
        Seconds(0.1);
    }
    int Count(const std::string& path) { return Object(path)->GetComponent<game::UseCounter>()->UseCount(); }
};

struct Recipe {
    const char* good;
    std::vector<const char*> clicks;
};
void PrintTo(const Recipe& r, std::ostream* os) {
    *os << r.good;
}

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"apple_pie", {"DoughBox", "Oven"}},
        {"1_coffee", {"CoffeeMachine"}},
        {"12_coffee_latte", {"CoffeeMachine", "MilkJug"}},
        {"12_toast_cheese", {"BreadBox", "CheeseBox", "Plate"}},
        {"13_toast_ham", {"BreadBox", "HamBox", "Plate"}},
        {"123_toast_club", {"BreadBox", "HamBox", "CheeseBox", "Plate"}},
        {"orange_juice", {"JuicePress"}},
        {"1_icecream_vanilla", {"IcecreamStand/Vanilla"}},
        {"12_icecream_berry", {"IcecreamStand/Vanilla", "IcecreamStand/Berries"}},
        {"13_icecream_choc", {"IcecreamStand/Vanilla", "IcecreamStand/Chocolate"}},
        {"123_icecream_sundae",
         {"IcecreamStand/Vanilla", "IcecreamStand/Chocolate", "IcecreamStand/Berries"}},
        {"berry_cake", {"CakeDisplay"}},
    };
    return recipes;
}

struct KitchenRecipe : KitchenLevel, ::testing::WithParamInterface<Recipe> {};

// Each good is made by clicking its objects in turn (each step finished
// before the next: a flight landed, the hero back from the station), and then
// it is the one item on the tray: the ingredients merged into it.
TEST_P(KitchenRecipe, ClicksPutTheGoodOnTheTray) {
    Load();
    const Recipe& recipe = GetParam();
    for (const char* step : recipe.clicks) {
        Click(step);
        Seconds(4);  // a flight lands in 0.4 s; the hero walks the counter and back in under 4 s
    }
    EXPECT_TRUE(OnTray(recipe.good));
    game::Inventory* tray = game::Inventory::Instance;
    ASSERT_TRUE(tray);
    int filled = 0;
    for (auto& slot : tray->inventoryObjects) filled += slot.count;
    EXPECT_EQ(filled, 1);
}

INSTANTIATE_TEST_SUITE_P(Goods, KitchenRecipe, ::testing::ValuesIn(Recipes()),
                         [](const ::testing::TestParamInfo<Recipe>& info) {
                             return std::string(info.param.good);
                         });

// The level registers every good its objects make, so queues may order all
// of them, and the raw ingredients themselves are not on any menu.
TEST_F(KitchenLevel, EveryGoodIsOrderable) {
    Load();
    for (const Recipe& r : Recipes())
        EXPECT_TRUE(game::LevelController::Instance->IsExistResourse(Good(r.good))) << r.good;
}

// Toppings, milk and a second slice of bread need something to go on: a click
// without it changes nothing on the tray or the plate.
TEST_F(KitchenLevel, IngredientsWithoutTheirBaseAreRefused) {
    Load();
    Click("IcecreamStand/Berries");
    Click("MilkJug");
    Seconds(0.5);
    EXPECT_FALSE(OnTray("berries"));
    EXPECT_FALSE(OnTray("milk"));
    game::Inventory* tray = game::Inventory::Instance;
    for (auto& slot : tray->inventoryObjects) EXPECT_EQ(slot.count, 0);

    Click("CheeseBox");  // cheese before the bread
    Seconds(0.6);
    EXPECT_EQ(Count("Plate"), 0);
    Click("BreadBox");
    Seconds(0.6);
    Click("BreadBox");
    Seconds(0.6);
    EXPECT_EQ(Count("Plate"), 4) << "one slice of bread, code 4";
}

// A pie left in the oven burns when its ready time is over: the oven loses
// it, the bin shows one burnt pie, and after the smoke the oven takes dough
// again.
TEST_F(KitchenLevel, ForgottenPieBurnsIntoTheBin) {
    Load();
    auto* timer = Object("Oven")->GetComponent<game::ProcessTimer>();
    Click("DoughBox");
    Seconds(0.6);
    EXPECT_EQ(Count("Oven"), 1);
    ASSERT_TRUE(RunUntil([timer] { return timer->State == game::ProcessTimerState::COOL_DOWN; }, 15));
    EXPECT_EQ(Count("Oven"), 0);
    EXPECT_EQ(Count("Bin"), 1);
    EXPECT_TRUE(Object("Bin/Fill/One")->activeSelf());
    ASSERT_TRUE(RunUntil([timer] { return timer->State == game::ProcessTimerState::IDLE; }, 4));
    Click("DoughBox");
    Seconds(0.6);
    EXPECT_EQ(Count("Oven"), 1);
}

// The coffee machine's cup never burns, and the machine brews the next cup by
// itself once one is taken.
TEST_F(KitchenLevel, CoffeeStaysReadyAndTheNextCupBrewsItself) {
    Load();
    auto* timer = Object("CoffeeMachine")->GetComponent<game::ProcessTimer>();
    ASSERT_TRUE(RunUntil([timer] { return timer->State == game::ProcessTimerState::STEADY; }, 6));
    Seconds(60);
    EXPECT_EQ(timer->State, game::ProcessTimerState::STEADY);
    EXPECT_EQ(Count("CoffeeMachine"), 1);
    Click("CoffeeMachine");
    ASSERT_TRUE(RunUntil([] { return OnTray("1_coffee"); }, 6));
    EXPECT_TRUE(RunUntil([timer] { return timer->State == game::ProcessTimerState::STEADY; }, 7));
}

// The cake display sells four slices, refuses a fifth, and shows a new cake
// some seconds after the last slice.
TEST_F(KitchenLevel, CakeDisplayRefillsAfterTheLastSlice) {
    Load();
    EXPECT_EQ(Count("CakeDisplay"), 4);
    EXPECT_TRUE(Object("CakeDisplay/Slices/Four")->activeSelf());
    for (int i = 0; i < 4; ++i) {
        Click("CakeDisplay");
        Seconds(0.5);
    }
    EXPECT_EQ(Count("CakeDisplay"), 0);
    EXPECT_TRUE(Object("CakeDisplay/Slices/None")->activeSelf());
    Click("CakeDisplay");
    EXPECT_TRUE(Logged("CakeDisplay DecreasCountTo 0"));
    EXPECT_TRUE(RunUntil([this] { return Count("CakeDisplay") == 4; }, 9));
}

// The flowers give a heart and bloom again, the pigeon lands and is shooed
// off, and a passer-by at the newspaper stand is served by the hero for a
// heart and walks on.
TEST_F(KitchenLevel, DecorationsAndPassersByGiveHeartsAndComeBack) {
    Load();
    game::LevelController* level = game::LevelController::Instance;
    const int hearts = level->heartCount;
    Click("Flowerpot");
    EXPECT_EQ(level->heartCount, hearts + 1);
    EXPECT_TRUE(Object("Flowerpot/Bloom/Bud")->activeSelf());
    EXPECT_TRUE(RunUntil([this] { return Count("Flowerpot") == 1; }, 16));

    EXPECT_TRUE(RunUntil([this] { return Count("Pigeon") == 1; }, 16));
    EXPECT_TRUE(Object("Pigeon/Bird/Sitting")->activeSelf());
    Click("Pigeon");
    EXPECT_EQ(Count("Pigeon"), 0);
    EXPECT_EQ(level->heartCount, hearts + 1) << "the pigeon gives no heart";

    ASSERT_TRUE(RunUntil([this] { return Count("NewspaperStand") == 1; }, 30)) << "no passer-by came";
    Click("NewspaperStand");
    EXPECT_TRUE(RunUntil([this] { return Count("NewspaperStand") == 0; }, 8));
    EXPECT_EQ(level->heartCount, hearts + 2);
}

// Bought upgrades reach the objects as the level starts: the quick oven bakes
// in 3 s instead of 5 and keeps the pie ready longer, the quick press works in
// 0.6 s instead of 1.5.
TEST_F(KitchenLevel, BoughtUpgradesSpeedUpTheOvenAndThePress) {
    game::ProfileManager::SetProperty("quick_oven", 1);
    game::ProfileManager::SetProperty("quick_press", 1);
    Load();
    auto* timer = Object("Oven")->GetComponent<game::ProcessTimer>();
    Click("DoughBox");
    Seconds(3.5);  // the dough lands 0.4 s after the click, then bakes 3 s
    EXPECT_EQ(timer->State, game::ProcessTimerState::STEADY);
    Seconds(10);
    EXPECT_EQ(timer->State, game::ProcessTimerState::STEADY) << "ready for 12 s";

    auto* press = Object("JuicePress")->GetComponent<game::WorkerController>();
    EXPECT_FLOAT_EQ(press->PreWorkTime, 0.6f);
    EXPECT_FLOAT_EQ(press->WorkTime, 0.2f);
}

// The level's own clicking player works the objects for its guests from the
// first to the last: goods from several kinds of object reach the tray, the
// guests pay and the level completes.
TEST_F(KitchenLevel, GuestsAreServedUntilTheLevelCompletes) {
    Load(true);
    for (int frame = 0; frame < 60 * 320 && !game::LevelController::LastOutcome; ++frame)
        engine_->Step(kStep);
    ASSERT_TRUE(game::LevelController::LastOutcome);
    EXPECT_GT(game::LevelController::LastOutcome->money, 0);
    int kinds = 0;
    for (const char* object :
         {"Oven", "CoffeeMachine", "Plate", "JuicePress", "IcecreamStand/Vanilla", "CakeDisplay"})
        kinds += std::any_of(log_.begin(), log_.end(), [object](const std::string& l) {
            std::string name = object;
            name = name.substr(name.rfind('/') + 1);
            return l.rfind(name + " AddResource ", 0) == 0;
        });
    EXPECT_GE(kinds, 3);
}

}  // namespace
