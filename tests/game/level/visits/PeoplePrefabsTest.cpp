// The small-town café's guests and staff as the level files use them: the looks, the guest
// template and seat, the three workers, and their scratch scene played headless.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/actors/CWaypoints.h"
#include "game/actors/HatsSetter.h"
#include "game/actors/Worker.h"
#include "game/level/visits/Client.h"
#include "game/level/visits/ClientAnimationSet.h"
#include "game/level/visits/ClientPlace.h"
#include "game/level/visits/SitClient.h"
#include "game/shell/GameController.h"

namespace game {
namespace {

constexpr double kStep = 1.0 / 60;
// The names are also the prefab file names. Their order must match the types array in the staff
// test, which pairs the two by index.
const char* const kStaff[] = {"hero", "waiter", "brother"};

// A failed load is recorded without stopping the test, and null is returned, so callers must
// assert the result before using it.
std::shared_ptr<engine::Prefab> LoadPrefab(const std::string& path) {
    std::string error;
    auto prefab = engine::Assets::Load<engine::Prefab>(path, error);
    EXPECT_TRUE(prefab) << error;
    return prefab;
}

// Every curve of every state must reach an object of the figure it drives: the animator
// skips a missing path without a word, and the pose would quietly be lost.
void ExpectEveryCurveReaches(const engine::AnimatorController& controller,
                             const std::vector<const engine::GameObject*>& figures,
                             const std::string& label) {
    for (const auto& layer : controller.layers())
        for (const auto& state : layer.states) {
            // A state without a clip has no curves to check. Tests that need the clip itself must
            // ask for it separately.
            if (!state.clip) continue;
            for (const auto& curve : state.clip->curves()) {
                // An empty path counts as found, since it means the animated object itself and
                // names no child.
                bool found = curve.path.empty();
                // One figure that has the path is enough. A guest's look drives both the walking
                // image and the seat, and a part may belong to just one of them.
                for (const engine::GameObject* figure : figures) found = found || figure->Find(curve.path);
                EXPECT_TRUE(found) << label << " state " << state.name << " animates missing " << curve.path;
            }
        }
}

TEST(PeopleAssets, EveryGuestLookHasTheVisitsStatesAndAnimatesOnlyItsOwnParts) {
    engine::Engine engine;
    std::string error;
    auto set = engine::Assets::Load<ClientAnimationSet>("config/looks/setting0_guests", error);
    ASSERT_TRUE(set) << error;
    auto guest = LoadPrefab("prefabs/setting0/guest");
    auto seat = LoadPrefab("prefabs/setting0/guest_seat");
    ASSERT_TRUE(guest && seat);
    // Curve paths are resolved from this child for a walking guest but from the prefab root for a
    // seat, so those are the two figures handed to the check below.
    const engine::GameObject* walker = guest->root().Find("image");
    ASSERT_TRUE(walker);
    EXPECT_GE(set->CharacterAnimationControllers.size(), 6u);
    for (size_t i = 0; i < set->CharacterAnimationControllers.size(); ++i) {
        const auto& look = set->CharacterAnimationControllers[i];
        ASSERT_TRUE(look);
        const std::string label = "look " + std::to_string(i);
        for (const char* state :
             {"ResetAnimation", "Walk", "Seated", "Waiting", "Impatient", "Angry", "Eating", "Calling"}) {
            int s = look->layers()[0].FindState(engine::AnimatorHash(state));
            // A missing state gives a negative index, so the test must stop here before s is used
            // to index the states.
            ASSERT_GE(s, 0) << label << " lacks " << state;
            // This is asked here because ExpectEveryCurveReaches passes over a state without a
            // clip, and such a state would otherwise go unnoticed.
            EXPECT_TRUE(look->layers()[0].states[static_cast<size_t>(s)].clip) << label << " " << state;
        }
        ExpectEveryCurveReaches(*look, {walker, &seat->root()}, label);
    }
}

// A visit moves a seated guest on with "Next" once per wait and once per course, whatever
// the visit holds (a second order, a photo): after the menu and the first wait, eating and
// waving for the staff must take turns, each with its own prop in hand.
TEST(PeopleAssets, SeatedGuestsTakeTurnsEatingAndCallingForTheStaff) {
    engine::Engine engine;
    ASSERT_TRUE(engine.LoadSceneNow("empty")) << engine.lastLoadError();
    std::string error;
    auto set = engine::Assets::Load<ClientAnimationSet>("config/looks/setting0_guests", error);
    auto seatPrefab = LoadPrefab("prefabs/setting0/guest_seat");
    ASSERT_TRUE(set && seatPrefab) << error;
    struct Step {
        const char* state;
        const char* prop;  // shown in the guest's hand, or none
    };
    // "Sit" must lead to the first row and each "Next" to the one after it. The last two rows
    // repeat the two before them, which shows that eating and calling go round in a loop.
    const Step steps[] = {{"Seated", "Menu"},   {"Waiting", nullptr}, {"Eating", "Spoon"},
                          {"Calling", nullptr}, {"Eating", "Spoon"},  {"Calling", nullptr}};
    for (size_t i = 0; i < set->CharacterAnimationControllers.size(); ++i) {
        const auto& look = set->CharacterAnimationControllers[i];
        // Each look gets a new seat, so the "Next" set after the last row, which no frame
        // consumes, cannot carry over to the following look.
        engine::GameObject* seat = engine::GameObject::Instantiate(seatPrefab->root());
        auto* animator = seat->GetComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(look);
        animator->SetTrigger("Sit");
        for (const Step& step : steps) {
            // The trigger set before this frame must have taken effect by its end, because state
            // and props are checked right away. A transition that needs more frames would fail.
            engine.Step(kStep);
            EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(step.state))
                << "look " << i << ": " << step.state;
            // A prop is listed when both it and the look it hangs under are active. Every hit is
            // added, so two looks shown at once, each with a Spoon, would give two entries and
            // fail the comparison.
            std::vector<std::string> props;
            for (const char* prop : {"Menu", "Spoon"})
                for (const engine::GameObject* child : seat->children())
                    if (const engine::GameObject* p = child->Find(std::string("rig/arm/") + prop);
                        p && child->activeSelf() && p->activeSelf())
                        props.push_back(prop);
            EXPECT_EQ(props, step.prop ? std::vector<std::string>{step.prop} : std::vector<std::string>{})
                << "look " << i << ": " << step.state;
            animator->SetTrigger("Next");
        }
        engine::GameObject::Destroy(seat);
    }
}

TEST(PeopleAssets, StaffAreTheirTypesAndAnimateOnlyTheirOwnParts) {
    engine::Engine engine;
    // Entry i belongs to kStaff[i], so a new worker has to be added to both arrays at the same
    // position.
    const WorkerType types[] = {WorkerType::HERO, WorkerType::WAITER, WorkerType::BROTHER};
    for (size_t i = 0; i < std::size(kStaff); ++i) {
        auto prefab = LoadPrefab(std::string("prefabs/setting0/staff/") + kStaff[i]);
        ASSERT_TRUE(prefab);
        const engine::GameObject& root = prefab->root();
        ASSERT_TRUE(root.GetComponent<Worker>());
        EXPECT_EQ(root.GetComponent<Worker>()->workerType, types[i]) << kStaff[i];
        const engine::GameObject* image = root.Find("image");
        ASSERT_TRUE(image);
        // The worker drives the first animator below it: the body's, not the hat's.
        auto* body = root.GetComponentInChildren<engine::Animator>(true);
        ASSERT_EQ(body, image->GetComponent<engine::Animator>()) << kStaff[i];
        for (const char* state : {"Idle", "Walk", "Work", "Photo"})
            EXPECT_GE(body->runtimeAnimatorController()->layers()[0].FindState(engine::AnimatorHash(state)),
                      0)
                << kStaff[i] << " lacks " << state;
        // The body is checked against the image alone, so its clips may not animate anything
        // outside it.
        ExpectEveryCurveReaches(*body->runtimeAnimatorController(), {image}, kStaff[i]);
        const engine::GameObject* hat = image->Find("figure/rig/Hat");
        ASSERT_TRUE(hat && hat->GetComponent<HatsSetter>()) << kStaff[i];
        // The hat has an animator of its own whose paths start at the hat, so it is checked apart
        // from the body.
        ExpectEveryCurveReaches(*hat->GetComponent<engine::Animator>()->runtimeAnimatorController(), {hat},
                                std::string(kStaff[i]) + " hat");
    }
}

// Plays the people_test scene frame by frame for a chosen level. Each test calls Load first, since
// the engine does not exist before that, and may call it again to start over with another level.
class PeopleScene : public ::testing::Test {
  protected:
    void Load(int level) {
        // The level is set before the scene loads, so that everything that depends on it, such as
        // the staff's hats, finds the right number from the first frame.
        GameController::CurrentLevelNumber = level;
        // The old engine must go first. The assignment below evaluates its right side before it
        // releases the old value, so without this line two engines would exist for a moment.
        engine.reset();
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{11});
        engine->AddModule(std::make_shared<engine::EventSystem>());
        ASSERT_TRUE(engine->LoadSceneNow("people_test")) << engine->lastLoadError();
    }
    void TearDown() override {
        engine.reset();
        // The level number is static and outlives the engine, so it is put back to 1 to keep one
        // test's level from reaching the next.
        GameController::CurrentLevelNumber = 1;
    }
    template <class F>
    bool RunUntil(F pred, double maxSeconds) {
        // The condition is tested before each frame, so nothing is played if it already holds. It
        // is tested once more after the last frame, so a change made by that frame still counts. A
        // limit of 10 seconds comes to about 600 frames.
        for (double t = 0; t < maxSeconds; t += kStep) {
            if (pred()) return true;
            engine->Step(kStep);
        }
        return pred();
    }
    // The looks shown below a figure's animated object (the walking image or the seat).
    static std::vector<std::string> ShownLooks(const engine::GameObject& figure) {
        std::vector<std::string> shown;
        // Active children without a "rig" are other parts of the figure and are not counted as
        // looks.
        for (const engine::GameObject* child : figure.children())
            if (child->activeSelf() && child->FindChild("rig")) shown.push_back(child->name());
        return shown;
    }
    static engine::GameObject* LookRoot(const Client& client) {
        auto shown = ShownLooks(*client.StateMachine->gameObject());
        // The result is null when no look is shown and also when several are, so asserting it
        // proves that there is exactly one.
        return shown.size() == 1 ? client.StateMachine->gameObject()->FindChild(shown[0]) : nullptr;
    }
    static bool InState(const engine::Animator& a, const char* state) {
        return a.GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    // The member has the same name as the namespace. Inside the class engine:: still means the
    // namespace, because a name before :: is looked up among namespaces, types and templates only.
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(PeopleScene, AGuestWalksInSitsOrdersFretsAndLeavesWhenNobodyServesIt) {
    Load(1);
    Client* guest = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Entries can be null and are skipped. If several clients are in use, the last one
            // found is followed, and the wait goes on until that one moves.
            for (auto& c : Client::Clients)
                if (c && !c->IsFree()) guest = c.get();
            return guest && guest->isMoving;
        },
        10))
        << "a guest comes in at the door";
    ASSERT_TRUE(RunUntil([&] { return InState(*guest->StateMachine, "Walk"); }, 1));
    engine::GameObject* look = LookRoot(*guest);
    ASSERT_TRUE(look) << "a walking guest shows exactly one look";
    EXPECT_EQ(look->transform().localScale().x, 1) << "walking right from the door, not mirrored";

    ClientPlace* place = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Either table may receive the guest, so both are searched. The guest counts as seated
            // once a table's ArrivedClient holds it.
            for (const char* table : {"TableA", "TableB"}) {
                auto* p = engine::GameObject::FindActive(table)->GetComponent<ClientPlace>();
                for (auto& c : p->ArrivedClient)
                    if (c.get() == guest) place = p;
            }
            return place != nullptr;
        },
        20))
        << "the guest sits down";
    // One more frame is played so that the seat's animator has moved on before its state is read.
    engine->Step(kStep);
    // Its seat is the one showing its look (the guests of one table never share a look).
    SitClient* seat = nullptr;
    for (engine::GameObject* s : place->gameObject()->Find("Clients")->children())
        if (s->activeSelf() && ShownLooks(*s) == std::vector<std::string>{look->name()})
            seat = s->GetComponent<SitClient>();
    ASSERT_TRUE(seat) << "a seat shows the guest in the same look";
    EXPECT_EQ(seat->transform().localScale().x, seat->SitDirection) << "the seat faces its table";
    EXPECT_TRUE(InState(*seat->ClientAnimator, "Seated"));
    EXPECT_TRUE(seat->gameObject()->Find(look->name() + "/rig/arm/Menu")->activeSelf()) << "reading the menu";

    // NeedRes may be null or empty until the guest has ordered, so both are ruled out.
    ASSERT_TRUE(RunUntil([&] { return place->NeedRes && !place->NeedRes->empty(); }, 10))
        << "the guest orders";
    engine->Step(kStep);
    EXPECT_TRUE(InState(*seat->ClientAnimator, "Waiting"));
    // Unserved, the guest frets as the hearts go: impatient after the first, cross after the second.
    ASSERT_TRUE(RunUntil([&] { return InState(*seat->ClientAnimator, "Impatient"); }, 32));
    // The value falls while nobody serves the guest: it must be below 75 when the guest turns
    // impatient and below 45 when it turns angry. The bounds are 30 apart, and each wait is
    // allowed 32 seconds.
    EXPECT_LT(place->AngryTime(), 75);
    ASSERT_TRUE(RunUntil([&] { return InState(*seat->ClientAnimator, "Angry"); }, 32));
    EXPECT_LT(place->AngryTime(), 45);
    EXPECT_TRUE(seat->gameObject()->Find(look->name() + "/rig/head/Fume")->activeSelf());

    // The place is free as soon as the guest gets up, but the guest itself stays in use until it
    // is home. That is why the two IsFree checks come at different points, with the walk between
    // them.
    ASSERT_TRUE(RunUntil([&] { return place->IsFree(); }, 60)) << "out of patience, the guest leaves";
    EXPECT_FALSE(seat->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return guest->isMoving; }, 1));
    // This is the same look object that was found on the way in. A negative x scale is what
    // mirrors it.
    ASSERT_TRUE(RunUntil([&] { return look->transform().localScale().x < 0; }, 3))
        << "walking back left to the door, the figure is mirrored";
    EXPECT_TRUE(RunUntil([&] { return guest->IsFree(); }, 20)) << "the guest walks home";
}

TEST_F(PeopleScene, StaffWearTheCafesHatFromLevelSixOn) {
    struct Case {
        int level;
        bool hat;
    };
    // One level before the hats appear and one where they are worn. Load replaces the whole scene,
    // so the second case inherits nothing from the first.
    for (Case c : {Case{3, false}, Case{6, true}}) {
        Load(c.level);
        // The condition is never true, so this simply plays half a second, about 30 frames, and
        // the result is of no interest.
        RunUntil([] { return false; }, 0.5);
        for (const char* name : {"Hero", "Waiter", "Brother"}) {
            engine::GameObject* worker = engine::GameObject::FindActive(name);
            ASSERT_TRUE(worker) << name << " is shown";
            // The hat object must exist under every worker in both levels. Wearing it is a matter
            // of its active flag, not of its presence.
            EXPECT_EQ(worker->Find("image/figure/rig/Hat/default_hat")->activeSelf(), c.hat)
                << name << " in level " << c.level;
        }
    }
}

TEST_F(PeopleScene, WalkingFiguresDrawInFrontOfATableBelowItAndBehindItAbove) {
    Load(1);
    RunUntil([] { return false; }, 0.5);
    engine::GameObject* shown = engine::GameObject::FindActive("Waiter");
    ASSERT_TRUE(shown) << "the staff are shown";
    Worker* waiter = shown->GetComponent<Worker>();
    auto* table =
        engine::GameObject::FindActive("TableA")->Find("Table")->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(waiter && table);
    // The position is copied once, so both offsets below are measured from the same spot.
    const engine::Vec3 at = table->transform().position();
    std::vector<engine::SpriteRenderer*> parts;
    waiter->gameObject()->GetComponentsInChildren(parts);
    ASSERT_FALSE(parts.empty());
    for (float dy : {-0.6f, 0.6f}) {
        // The worker is put on the waypoint system's point near a spot 0.6 units below or above
        // the table, so it may not stand exactly at that offset.
        waiter->SetCurrentPosition(CWaypoints::Instance->GetNearPoint(at + engine::Vec3{0, dy, 0}));
        // No frame is played between the move and these checks, so SetCurrentPosition itself must
        // bring every part to its new depth.
        for (engine::SpriteRenderer* part : parts) {
            // Same layer and order as the table, so depth alone decides: nearer (smaller z) draws later.
            EXPECT_EQ(part->sortingLayerName, table->sortingLayerName);
            EXPECT_EQ(part->sortingOrder, table->sortingOrder);
            // For dy = -0.6 the right side is true and the part's z must be smaller than the
            // table's; for 0.6 it must not be. Every part is checked, so no limb may end up on the
            // wrong side of the table.
            EXPECT_EQ(part->transform().position().z < table->transform().position().z, dy < 0)
                << part->gameObject()->path() << (dy < 0 ? " below" : " above") << " the table";
        }
    }
}

}  // namespace
}  // namespace game
