// The staged cooking timer and its round time bar.
#include "engine/ui/Image.h"
#include "game/objects/InteractableObject.h"
#include "game/objects/ProcessTimer.h"
#include "game/objects/RotationTimeBar.h"
#include "game/objects/UseCounter.h"
#include "tests/game/objects/ObjectsTestKit.h"

namespace game::objectstest {
namespace {

using engine::GameObject;
using S = ProcessTimerState;

// The pointers stay null until Build runs, and bin and bar stay null after it unless they were
// asked for. Each test therefore calls Build first.
struct ProcessTimerTest : ObjectsTest {
    GameObject* oven = GameObject::Create("Oven");
    UseCounter* counter = nullptr;
    ProcessTimer* timer = nullptr;
    UseCounter* bin = nullptr;
    RotationTimeBar* bar = nullptr;

    void Build(bool withOverflow, bool withBar = false) {
        oven->AddComponent<InteractableObject>();
        timer = oven->AddComponent<ProcessTimer>();
        counter = oven->AddComponent<UseCounter>();
        if (withOverflow) {
            // The bin is a plain counter that receives what burns, so its count tells how many
            // products were lost.
            bin = GameObject::Create("Bin")->AddComponent<UseCounter>();
            bin->_maxUseCount = 5;
            timer->OverflowObject = bin;
        }
        if (withBar) {
            GameObject* holder = GameObject::Create("TimeBar", oven, true);
            // The test hands the bar no references to these parts. Line finds the images by the
            // same names, so the spelling has to match, "Otline" included.
            for (const char* n : {"FirstLine", "SecondLine", "Otline"})
                GameObject::Create(n, holder, true)->AddComponent<engine::Image>();
            GameObject* arrow =
                GameObject::Create("Arrow", GameObject::Create("RotationPoint", holder, true), true);
            // The arrow's full swing is 120 degrees, so in the middle of a stage it is expected at
            // -60.
            arrow->transform().SetLocalEulerAngles({0, 0, -120});
            bar = holder->AddComponent<RotationTimeBar>();
        }
        // The level start comes last, when the timer, the counter and the optional parts are all
        // attached.
        oven->GetComponent<InteractableObject>()->OnLevelStart();
    }
    // Works only after Build with withBar set, since bar is null otherwise.
    engine::Image* Line(const char* n) {
        return bar->gameObject()->FindChild(n)->GetComponent<engine::Image>();
    }
};

// With the default times warming up lasts until 5 s, the ready stage until 10 s and cooling until
// 15 s. At 10 s the use moves from the oven's counter to the bin.
TEST_F(ProcessTimerTest, CooksReadiesBurnsAndCoolsInFiveSecondStages) {
    Build(true);
    ASSERT_TRUE(counter->AddUseCount(1));
    struct Check {
        // Seconds since the use was added, not since the previous check.
        double at;
        S state;
        int uses, burnt;
    };
    // Each check lies a few frames away from a stage change.
    const Check timeline[] = {{0.1, S::WARMINNG_UP, 1, 0}, {4.9, S::WARMINNG_UP, 1, 0},
                              {5.1, S::STEADY, 1, 0},      {9.9, S::STEADY, 1, 0},
                              {10.1, S::COOL_DOWN, 0, 1},  {14.9, S::COOL_DOWN, 0, 1},
                              {15.2, S::IDLE, 0, 1}};
    double now = 0;
    for (const Check& c : timeline) {
        // Advances by the difference only. A tenth of a second is exactly six frames, so rounding
        // to whole frames adds up no error over the steps.
        Seconds(c.at - now);
        now = c.at;
        EXPECT_EQ(timer->State, c.state) << "at " << c.at;
        EXPECT_EQ(counter->UseCount(), c.uses) << "at " << c.at;
        EXPECT_EQ(bin->UseCount(), c.burnt) << "at " << c.at;
    }
    for (const char* line : {"Oven WarmingUpTime", "Oven SteadiTime", "Oven CoolDownTime", "Oven StopTime"})
        EXPECT_TRUE(Logged(line)) << line;
    EXPECT_TRUE(counter->AddUseCount(1));  // idle again: it takes the next batch
}

TEST_F(ProcessTimerTest, PauseFreezesTheReadyStage) {
    Build(false);
    counter->AddUseCount(1);
    // Seven seconds is two into the ready stage, so three are left when the timer is paused.
    Seconds(7);
    ASSERT_EQ(timer->State, S::STEADY);
    timer->PausePlayTimer();
    const float frozen = timer->timerTime;
    Seconds(20);
    EXPECT_EQ(timer->State, S::STEADY);
    EXPECT_FLOAT_EQ(timer->timerTime, frozen);
    // The same call pauses and resumes. The 20 seconds in between must not count: the stage still
    // holds 2.9 s after this and is over by 3.1 s.
    timer->PausePlayTimer();
    Seconds(2.9);
    EXPECT_EQ(timer->State, S::STEADY);
    Seconds(0.2);
    EXPECT_EQ(timer->State, S::COOL_DOWN);
}

TEST_F(ProcessTimerTest, TimeBeyondAStageCarriesIntoTheNext) {
    Build(false);
    timer->SetTimeToStates(1, 5, 5);
    // The run counts the frame it starts in, then frames of 0.3 s: the
    // warm-up count passes 1 s by `over`, and the ready stage starts that
    // far in, plus the frame it starts in.
    const float first = engine::Time::deltaTime();
    counter->AddUseCount(1);
    for (int i = 0; i < 4; ++i) engine.Step(0.3);
    ASSERT_EQ(timer->State, S::WARMINNG_UP);
    engine.Step(0.3);
    ASSERT_EQ(timer->State, S::STEADY);
    // With a first frame of 1/60 s this is 0.0167 + 1.2 - 1 = 0.2167, so the ready stage should
    // show about 0.5167. A timer that dropped the excess would show 0.3.
    const float over = first + 4 * 0.3f - 1;
    EXPECT_NEAR(timer->timerTime, over + 0.3f, 1e-5);
}

TEST_F(ProcessTimerTest, NegativeReadyTimeKeepsTheProductForGood) {
    Build(false);
    timer->SetTimeToStates(1, -1, 5);
    counter->AddUseCount(1);
    // Far longer than all stages would take with a ready time of 5 s (1 + 5 + 5 = 11 s), so the
    // product is kept by the negative time alone.
    Seconds(30);
    EXPECT_EQ(timer->State, S::STEADY);
    EXPECT_EQ(counter->UseCount(), 1);
    timer->StartTimer();  // still holds its run: nothing happens
    EXPECT_EQ(timer->State, S::STEADY);
    // Stopping gives up the held run, which is what lets the next StartTimer begin again from
    // warming up.
    timer->StopTimer();
    EXPECT_EQ(timer->State, S::IDLE);
    timer->StartTimer();
    EXPECT_EQ(timer->State, S::WARMINNG_UP);
}

// SetRotation is called directly, without a running timer. From 0 to 1 the value covers warming up
// and from 1 to 2 the ready stage, and the fraction gives the fill: 0.5 and 1.5 both show half a
// line.
TEST_F(ProcessTimerTest, TimeBarColoursAndFillByStage) {
    Build(false, true);
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, green{0, 1, 0, 1},
        red{1, 0, 0, 1}, white = engine::Color::White();
    struct Case {
        float t;
        engine::Color bg, line, outline;
    };
    for (const Case& c : {Case{0.5f, grey, yellow, white}, Case{1.5f, green, red, red}}) {
        bar->SetRotation(c.t);
        EXPECT_TRUE(bar->gameObject()->activeSelf()) << c.t;
        EXPECT_EQ(Line("FirstLine")->color, c.bg) << c.t;
        EXPECT_EQ(Line("SecondLine")->color, c.line) << c.t;
        EXPECT_EQ(Line("Otline")->color, c.outline) << c.t;
        EXPECT_NEAR(Line("SecondLine")->fillAmount, 0.5f, 1e-6) << c.t;
        EXPECT_NEAR(bar->RotationArrow->transform().localRotation().ZAngle(), -60, 0.01) << c.t;
    }
    // At 2 both stages are over and the bar hides itself.
    bar->SetRotation(2);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

// The same 1.5 gives a red line in the test above. Only the overflow object differs.
TEST_F(ProcessTimerTest, OverflowObjectTurnsTheReadyLineYellow) {
    Build(true, true);
    bar->SetRotation(1.5f);
    EXPECT_EQ(Line("SecondLine")->color, (engine::Color{1, 0.92156863f, 0.015686275f, 1}));
}

}  // namespace
}  // namespace game::objectstest
