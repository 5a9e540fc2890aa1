// What follows a counter: the frame of a clip, a visible child, and the
// isotope controller that lets only one counter of a group hold uses.
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Collider2D.h"
#include "game/objects/InteractableObject.h"
#include "game/objects/IsotopControler.h"
#include "game/objects/UseCounter.h"
#include "game/objects/UseCounterDisplays.h"
#include "tests/game/objects/ObjectsTestKit.h"

namespace game::objectstest {
namespace {

using engine::GameObject;

struct CounterDisplaysTest : ObjectsTest {
    UseCounter* counter = nullptr;
    // Leaves the level start to the test, which first hangs its displays under the pot. The
    // counter member points at the latest pot's counter.
    GameObject* Pot(int capacity) {
        GameObject* o = GameObject::Create("Pot");
        o->AddComponent<InteractableObject>();
        counter = o->AddComponent<UseCounter>();
        counter->_maxUseCount = capacity;
        return o;
    }
};

// The count is used as a child index. Two uses show child 2; five more make 7, still within the
// capacity of 9 but past the four children, so none is shown.
TEST_F(CounterDisplaysTest, SwitcherShowsTheChildOfTheCount) {
    GameObject* pot = Pot(9);
    GameObject* display = GameObject::Create("Portions", pot);
    for (int i = 0; i < 4; ++i) GameObject::Create("p" + std::to_string(i), display);
    display->AddComponent<StateDownUseCounterSwitcher>();
    pot->GetComponent<InteractableObject>()->OnLevelStart();
    for (GameObject* c : display->children()) EXPECT_TRUE(c->activeSelf());  // untouched until a change
    counter->AddUseCount(2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(display->GetChild(i)->activeSelf(), i == 2);
    counter->AddUseCount(5);
    for (GameObject* c : display->children()) EXPECT_FALSE(c->activeSelf());
}

// The clip moves x from 0 to 4 over a length of 4 and the pot holds 4, so x equals the count
// shown.
TEST_F(CounterDisplaysTest, AnimatorJumpsOrGlidesToTheCountsFrame) {
    std::string error;
    auto clip = engine::AnimationClip::Parse(
        R"({"curves": [{"path": "", "type": "Transform", "property": "localPosition.x", "keys": [[0, 0], [4, 4]]}]})",
        "test", error);
    ASSERT_TRUE(clip) << error;
    GameObject* pot = Pot(4);
    auto* jump = GameObject::Create("Jump", pot)->AddComponent<UseCounterAnimator>();
    auto* glide = GameObject::Create("Glide", pot)->AddComponent<UseCounterAnimator>();
    // Both animators share one clip and differ only in Speed, which jump leaves at its default.
    jump->AnimationClip = glide->AnimationClip = clip;
    glide->Speed = 2;  // half a second per change
    pot->GetComponent<InteractableObject>()->OnLevelStart();
    counter->AddUseCount(2);
    // No frame has been stepped yet: jump is already at 2, while glide has not left 0.
    EXPECT_FLOAT_EQ(jump->transform().localPosition().x, 2);
    EXPECT_FLOAT_EQ(glide->transform().localPosition().x, 0);
    // A quarter of a second is half of glide's way from 0 to 2, so x is near 1. The tolerance
    // allows for whole frames. The next 0.3 s passes the half second, and x must then be exactly
    // 2, without overshoot.
    Seconds(0.25);
    EXPECT_NEAR(glide->transform().localPosition().x, 1, 0.1);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(glide->transform().localPosition().x, 2);
    EXPECT_FLOAT_EQ(glide->LastProgress, 2);
}

TEST_F(CounterDisplaysTest, IsotopesLetOnlyOneCounterHoldUses) {
    GameObject* spot = GameObject::Create("Spot");
    GameObject* bg = GameObject::Create("BG", spot);
    bg->SetActive(false);
    std::vector<UseCounter*> plates;
    for (const char* name : {"A", "B", "C"}) {
        GameObject* o = GameObject::Create(name, spot);
        o->AddComponent<engine::BoxCollider2D>();
        auto* c = o->AddComponent<UseCounter>();
        c->_maxUseCount = 2;
        // Started by hand, since these plates have no InteractableObject to start them.
        c->OnStartObject();
        plates.push_back(c);
    }
    // The controller is added once its plates exist, then gets two frames. With every plate empty,
    // the background shows.
    spot->AddComponent<IsotopControler>();
    Frames(2);
    EXPECT_TRUE(bg->activeSelf());

    EXPECT_TRUE(plates[1]->AddUseCount(1));
    EXPECT_TRUE(Logged("Spot isotop change B"));
    EXPECT_FALSE(bg->activeSelf());
    // The partners' capacity of 2 is negated to -2, which makes them refuse uses and still keeps
    // the number needed to restore them.
    for (int i : {0, 2}) {
        EXPECT_EQ(plates[i]->MaxUseCount(), -2);
        EXPECT_FALSE(plates[i]->GetComponent<engine::Collider2D>()->enabled());
        EXPECT_FALSE(plates[i]->AddUseCount(1));
    }
    EXPECT_TRUE(plates[1]->GetComponent<engine::Collider2D>()->enabled());

    // Takes B's single use away, so its count goes from 1 to 0. That releases the group, and all
    // three capacities read 2 again.
    plates[1]->Decreas();
    EXPECT_TRUE(Logged("Spot isotop change empty"));
    EXPECT_TRUE(bg->activeSelf());
    for (UseCounter* c : plates) EXPECT_EQ(c->MaxUseCount(), 2);
    // The partners open up; the emptied counter itself closes, having nothing left.
    for (int i : {0, 2}) EXPECT_TRUE(plates[i]->GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(plates[1]->GetComponent<engine::Collider2D>()->enabled());
}

}  // namespace
}  // namespace game::objectstest
