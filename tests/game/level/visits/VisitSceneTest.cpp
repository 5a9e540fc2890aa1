// The visit test scene played headless by clicking, as a player would.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "game/level/LevelController.h"
#include "game/level/visits/Client.h"
#include "game/level/visits/ClientPlace.h"
#include "game/objects/Inventory.h"
#include "game/shell/GameController.h"

namespace game {
namespace {

// Loads the real scene into an engine of its own for each test, then drives it with screen clicks
// and fixed frames of 1/60 s. GoogleTest makes a new fixture object per test, so no scene carries
// over.
class VisitScene : public ::testing::Test {
  protected:
    void SetUp() override {
        // A wide screen: the tray uses its wide panel.
        GameController::isSquareScreen = false;
        engine.AddModule(std::make_shared<engine::EventSystem>());
        // A fatal failure in SetUp keeps the test body from running, so the body can count on the
        // scene's objects being there.
        ASSERT_TRUE(engine.LoadSceneNow("visit_test")) << engine.lastLoadError();
    }
    // The condition is tested before each frame and once more after the last one. One that already
    // holds costs no frame, and one that comes true in the final frame still counts.
    template <class F>
    bool RunUntil(F pred, double maxSeconds) {
        for (double t = 0; t < maxSeconds; t += kStep) {
            if (pred()) return true;
            engine.Step(kStep);
        }
        return pred();
    }
    // The condition is never true, so the loop uses up its full time.
    void Run(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    // Clicks the middle of the object's click area on the screen.
    void Click(engine::GameObject* target) {
        // An object without a box collider is clicked at its own position, as the offset then
        // counts as zero.
        auto* area = target->GetComponent<engine::BoxCollider2D>();
        engine::Vec3 at = target->transform().position() + engine::Vec3(area ? area->offset : engine::Vec2{});
        engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(at);
        engine::Input::InjectClick({screen.x, screen.y});
        // Two frames pass after the click, so the game has had time to act on it before the test
        // looks at the result.
        Run(2 * kStep);
    }
    // The name must belong to an active object, since the result is used without a check.
    ClientPlace* Place(const char* name) {
        return engine::GameObject::FindActive(name)->GetComponent<ClientPlace>();
    }

    static constexpr double kStep = 1.0 / 60;
    // The fixed seed makes the scene play the same way on each run, so the time limits in the test
    // hold again.
    engine::Engine engine{engine::EngineOptions{5}};
};

// Follows one guest through ordering, filling the tray, serving, paying and walking home. Each
// wait has a limit in game time and is asserted, because the next click makes sense only once that
// stage is reached.
TEST_F(VisitScene, AGuestIsServedByClicksPaysAndGoesHome) {
    ClientPlace* tables[] = {Place("TableA"), Place("TableB")};
    ClientPlace* served = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            // An order counts once NeedRes is set and not empty. The loop has no break, so table B
            // is chosen if both tables have ordered by the same frame.
            for (ClientPlace* t : tables)
                if (t->NeedRes && !t->NeedRes->empty()) served = t;
            return served != nullptr;
        },
        30))
        << "a guest sits down and orders";
    // Kept as a copy, because the place's NeedRes later changes to the payoff sprite while the
    // ordered items are still needed.
    const Order order = *served->NeedRes;
    engine::GameObject* machine = engine::GameObject::FindActive("CoffeeMachine");
    // One click on the machine for each ordered item, with a second in between for it to reach the
    // tray.
    for (size_t i = 0; i < order.size(); ++i) {
        Click(machine);
        Run(1);
    }
    EXPECT_EQ(Inventory::GetResourceCount(order.front()), 1);
    Click(served->gameObject());
    ASSERT_TRUE(RunUntil([&] { return served->Dish->activeSelf(); }, 15)) << "the waiter brings the order";
    // Payment is asked for in the same way as food: NeedRes then holds a single entry, the level's
    // PayoffSprite. The second click on the table answers that request.
    ASSERT_TRUE(RunUntil(
        [&] {
            return served->NeedRes && served->NeedRes->size() == 1 &&
                   served->NeedRes->front() == LevelController::Instance->PayoffSprite;
        },
        10));
    Click(served->gameObject());
    ASSERT_TRUE(RunUntil([&] { return served->IsFree(); }, 15)) << "the waiter collects the payment";
    // A lower bound of 45, not an exact sum as in the visit played in VisitWorld.
    EXPECT_GE(LevelController::Instance->MoneyBar->MoneyCount, 40 + 5);
    // Clients stay in this list after a visit, so the test can still ask the first one whether it
    // has become free.
    ASSERT_FALSE(Client::Clients.empty());
    EXPECT_TRUE(RunUntil([&] { return Client::Clients[0]->IsFree(); }, 20)) << "the guest walks home";
}

}  // namespace
}  // namespace game
