// The walking test scene, played headless through the same clicks a player
// makes: the right worker walks the searched path, clicks queue in order and
// idle workers walk home.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/actors/CWaypoints.h"
#include "game/actors/Worker.h"

using game::Worker;
using game::WorkerType;

namespace {

constexpr double kStep = 1.0 / 60;

struct WalkTestSceneTest : ::testing::Test {
    engine::Engine engine;
    Worker* hero = nullptr;
    Worker* waiter = nullptr;
    std::set<int> passed;  // waypoints the hero headed for

    void SetUp() override {
        engine::Screen::headless().SetSize(1280, 720);
        engine.AddModule(std::make_shared<engine::EventSystem>());
        ASSERT_TRUE(engine.LoadSceneNow("walk_test")) << engine.lastLoadError();
        Frames(2);
        ASSERT_EQ(Worker::Workers.size(), 2u);
        hero = Worker::Workers.at(WorkerType::HERO);
        waiter = Worker::Workers.at(WorkerType::WAITER);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Step(kStep);
            if (hero && hero->nextRoadPoint) passed.insert(hero->nextRoadPoint->point_number);
        }
    }
    void Click(const char* spot) {
        engine::GameObject* obj = engine::GameObject::FindActive(spot);
        ASSERT_NE(obj, nullptr);
        const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(obj->transform().position());
        engine::Input::InjectClick({p.x, p.y});
        Frames(1);
    }
    void FramesUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        ASSERT_TRUE(done());
    }
    static int At(Worker* w) { return w->lastRoadPoint()->point_number; }
};

TEST_F(WalkTestSceneTest, StaffStartsShownAtHomeOnTheLevelGraph) {
    EXPECT_EQ(game::CWaypoints::Instance->points.size(), 12u);
    EXPECT_TRUE(hero->gameObject()->activeInHierarchy());
    EXPECT_TRUE(waiter->gameObject()->activeInHierarchy());
    EXPECT_EQ(At(hero), 0);
    EXPECT_EQ(At(waiter), 4);
    EXPECT_TRUE(hero->GetCurrentStateInfo().IsName("Idle"));
}

TEST_F(WalkTestSceneTest, ClickedSpotsQueueForTheirWorkerWhoWalksHomeWhenIdle) {
    Click("Oven");
    Click("Shelf");  // queued behind the oven
    Click("Table");  // the waiter's
    EXPECT_TRUE(hero->isMoving);
    EXPECT_EQ(hero->targets.size(), 2u);
    EXPECT_EQ(waiter->targets.size(), 1u);

    // The oven's waypoint is 6: the hero stops next to it, on 1, and works there.
    FramesUntil([&] { return hero->isArrived; });
    EXPECT_EQ(At(hero), 1);
    EXPECT_TRUE(hero->GetCurrentStateInfo().IsName("Work"));
    // The waiter stops next to the table's waypoint 5 (the tagged shortcut), on 2.
    FramesUntil([&] { return waiter->isArrived; });
    EXPECT_EQ(At(waiter), 2);

    // After the oven, the shelf: up through the portal (9 to 10 is a jump), not across the shortcut.
    FramesUntil([&] { return hero->targets.size() == 1 && hero->isArrived; });
    EXPECT_EQ(At(hero), 10);
    EXPECT_EQ(passed.count(5), 0u);
    EXPECT_EQ(passed.count(9), 1u);

    // Done with the shelf: a rest, then home to 0.
    FramesUntil([&] { return hero->targets.empty(); });
    Frames(115);
    EXPECT_EQ(At(hero), 10);
    FramesUntil([&] { return hero->isArrived && At(hero) == 0; });
    EXPECT_TRUE(waiter->targets.empty());
    EXPECT_EQ(At(waiter), 4);
}

}  // namespace
