// Regenerators: uses given every DeltaTime seconds once the previous ones
// were used up, and the instant variant's first portion at the start.
#include "game/objects/InteractableObject.h"
#include "game/objects/UseCounter.h"
#include "game/objects/UseRegenerator.h"
#include "tests/game/objects/ObjectsTestKit.h"

namespace game::objectstest {
namespace {

using engine::GameObject;

struct RegeneratorTest : ObjectsTest {
    UseCounter* counter = nullptr;
    template <class R>
    void Build() {
        GameObject* o = GameObject::Create("Fountain");
        o->AddComponent<InteractableObject>();
        counter = o->AddComponent<UseCounter>();
        auto* r = o->AddComponent<R>();
        r->DeltaTime = 60;
        r->count = 5;
        r->deltaSize = 1;
        o->GetComponent<InteractableObject>()->OnLevelStart();
    }
    // Advances until the counter holds a use or `limit` seconds have passed;
    // returns the seconds waited.
    double UntilUse(double limit) {
        double waited = 0;
        while (counter->UseCount() == 0 && waited < limit) {
            Frames(1);
            waited += kStep;
        }
        return waited;
    }
};

TEST_F(RegeneratorTest, GivesAUseEveryMinuteAfterTheLastWasTakenFiveTimes) {
    Build<UseRegenerator>();
    for (int cycle = 0; cycle < 5; ++cycle) {
        EXPECT_NEAR(UntilUse(100), 60, 0.05) << "cycle " << cycle;
        Seconds(10);  // nobody takes it for a while: no second use meanwhile
        EXPECT_EQ(counter->UseCount(), 1);
        counter->Decreas();
    }
    EXPECT_GE(UntilUse(200), 200);  // the fifth was the last
}

TEST_F(RegeneratorTest, InstantRegeneratorStartsWithAPortion) {
    Build<InstantUseRegenerator>();
    EXPECT_EQ(counter->UseCount(), 1);
    // The next comes a minute later whether or not the first was taken; the
    // full counter refuses it.
    Seconds(60.1);
    EXPECT_EQ(counter->UseCount(), 1);
    counter->Decreas();
    for (int cycle = 0; cycle < 3; ++cycle) {
        EXPECT_NEAR(UntilUse(100), 60, 0.05) << "cycle " << cycle;
        counter->Decreas();
    }
    EXPECT_GE(UntilUse(200), 200);
}

}  // namespace
}  // namespace game::objectstest
