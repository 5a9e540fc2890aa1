// The animator's state machine: default states, triggers, exit times, any-state
// transitions, conditions, Play with a zero update, controller swaps, state
// behaviours, events and the unscaled update mode.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Points to the running fixture's journal. Behaviours are created from the controller's text and
// cannot be handed the vector, so they reach it through this global. It is null outside an
// AnimatorTest, and the behaviours must check for that.
std::vector<std::string>* gJournal = nullptr;

// Notes every state it enters and leaves, with how often this copy entered.
class EnterCounter : public StateMachineBehaviour {
    THC_STATE_BEHAVIOUR(EnterCounter, StateMachineBehaviour)
  public:
    std::string label;
    // Makes label a field that the controller text can set beside "type". A field not listed here,
    // such as "colour" in the refusal test, is an error.
    static void Reflect(TypeBuilder<EnterCounter>& t) { t.Field("label", &EnterCounter::label); }
    void Awake() override { awake = true; }
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int layer) override {
        // The entry is counted only while there is a journal, because the increment is part of
        // building the line. A line reads "idle enter Idle #2 layer 0", with a note at the end if
        // Awake had not run before the state was entered.
        if (gJournal)
            gJournal->push_back(label + " enter " + std::string(s.name) + " #" + std::to_string(++entered) +
                                " layer " + std::to_string(layer) + (awake ? "" : " (not awake)"));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override {
        if (gJournal) gJournal->push_back(label + " exit " + std::string(s.name));
    }

  private:
    // Counts for this copy alone, which is how the tests tell a behaviour of its own from a shared
    // or reused one.
    int entered = 0;
    bool awake = false;
};
THC_REGISTER_STATE_BEHAVIOUR(EnterCounter)

// Swaps its animator to another controller as soon as its state starts.
std::shared_ptr<AnimatorController> gSwapTo;
class Swapper : public StateMachineBehaviour {
    THC_STATE_BEHAVIOUR(Swapper, StateMachineBehaviour)
  public:
    // Called from inside the update of the very animator it changes, so the controller is replaced
    // while its states are still being worked on. gSwapTo has to be set before the state is
    // entered.
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
        animator.SetRuntimeAnimatorController(gSwapTo);
    }
};
THC_REGISTER_STATE_BEHAVIOUR(Swapper)

// Collects the events of the clips its object plays.
class EventCatcher : public Component, public AnimationEventReceiver {
    THC_COMPONENT(EventCatcher, Component)
  public:
    std::vector<std::string> events;
    // Keeps only the names, in the order of delivery. The component has to sit on the object that
    // carries the animator.
    void OnAnimationEvent(const AnimationEvent& e) override { events.push_back(e.name); }
};
THC_REGISTER_COMPONENT(EventCatcher)

constexpr const char* kHero = R"({
  "parameters": [
    { "name": "Next", "type": "Trigger" },
    { "name": "Speed", "type": "Float", "defaultFloat": 1 },
    { "name": "Hurt", "type": "Bool" },
    { "name": "Mood", "type": "Int" }
  ],
  "layers": [ {
    "name": "Base",
    "states": [
      { "name": "Idle", "clip": "anim/idle", "behaviours": [ { "type": "EnterCounter", "label": "idle" } ] },
      { "name": "Wave", "clip": "anim/wave", "behaviours": [ { "type": "EnterCounter", "label": "wave" } ] },
      { "name": "Rise", "clip": "anim/rise", "speedParameter": "Speed" },
      { "name": "Hurt" }
    ],
    "transitions": [
      { "from": "AnyState", "to": "Hurt", "conditions": [ { "parameter": "Hurt", "mode": "If" } ] },
      { "from": "Idle", "to": "Wave", "conditions": [ { "parameter": "Next", "mode": "If" } ] },
      { "from": "Wave", "to": "Idle", "hasExitTime": true, "exitTime": 1 },
      { "from": "Idle", "to": "Rise", "conditions": [ { "parameter": "Mood", "mode": "Equals", "threshold": 2 } ] },
      { "from": "Hurt", "to": "Idle", "conditions": [ { "parameter": "Hurt", "mode": "IfNot" } ] }
    ] } ]
})";

// The clips that the controllers name, such as "anim/idle", are read from the test data directory,
// so an engine with these options must exist before such a controller is parsed.
EngineOptions TestAssets() {
    EngineOptions o;
    o.assetsDir = THC_TEST_DATA;
    return o;
}

// Uses EXPECT because the fatal checks cannot be used in a function that returns a value. A text
// that fails to parse is reported, and the caller goes on with null.
std::shared_ptr<AnimatorController> Controller(const std::string& text) {
    std::string error;
    auto c = AnimatorController::Parse(text, "anim/controller.json", error);
    EXPECT_TRUE(c) << error;
    return c;
}

// An animator running kHero on an object with an Arm child, which the wave turns. Nothing is
// entered until the first update, so most tests begin with one frame to get into Idle.
class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gJournal = &journal;
        hero = GameObject::Create("Hero");
        GameObject::Create("Arm", hero);
        animator = hero->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(Controller(kHero));
    }
    // Runs before the members are destroyed, so a behaviour called while the engine shuts down
    // finds null and not a journal that is already gone.
    void TearDown() override { gJournal = nullptr; }
    void Frames(int n) {
        // Sixty frames make one second; the frame counts in the tests follow from this.
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
    }
    std::string State(int layer = 0) const {
        return std::string(animator->GetCurrentAnimatorStateInfo(layer).name);
    }
    // Empties the journal as it returns it, so each check sees only what happened since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // Declared first, so it is built before anything that uses it and destroyed after the journal.
    Engine engine{TestAssets()};
    std::vector<std::string> journal;
    GameObject* hero = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsUsedUp) {
    // The layer names no default state, so the first one in its list, Idle, is entered.
    Frames(1);
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(Take(), (std::vector<std::string>{"idle enter Idle #1 layer 0"}));
    animator->SetTrigger("Next");
    // A trigger that is set but not yet used reads as true. The transition it causes turns it off
    // again.
    EXPECT_TRUE(animator->GetBool("Next"));
    Frames(1);
    EXPECT_EQ(State(), "Wave");
    EXPECT_FALSE(animator->GetBool("Next"));
    EXPECT_EQ(Take(), (std::vector<std::string>{"idle exit Idle", "wave enter Wave #1 layer 0"}));
    // Wave lasts half a second, then its exit time brings Idle back, for good.
    Frames(29);
    EXPECT_EQ(State(), "Wave");
    // After 29 frames Wave has run 29/60, about 0.483 seconds, short of its half second. The
    // thirtieth brings its normalized time to 1, which is the transition's exitTime.
    Frames(1);
    EXPECT_EQ(State(), "Idle");
    // Two more seconds in Idle would start a second wave if the trigger were still set.
    Frames(120);
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(Take(), (std::vector<std::string>{"wave exit Wave", "idle enter Idle #2 layer 0"}));
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    Frames(1);
    animator->SetTrigger("Next");
    // Both calls come before the next update, so the transition never sees the trigger set.
    animator->ResetTrigger("Next");
    Frames(5);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionHoldsItsStateWithoutRestarting) {
    Frames(1);
    // The parameter stays true all the while, and Hurt itself is one of the states that AnyState
    // stands for.
    animator->SetBool("Hurt", true);
    Frames(1);
    EXPECT_EQ(State(), "Hurt");
    Frames(30);
    EXPECT_EQ(State(), "Hurt");
    // If the transition fired again on each frame, the time would stay near 0. The state has no
    // clip and is measured as if it lasted one second, so 30 frames give 0.5.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);
    animator->SetBool("Hurt", false);
    Frames(1);
    EXPECT_EQ(State(), "Idle");
}

// A state that has waited many frames for its condition still notices the
// parameter the moment it changes, whichever setter changed it.
TEST_F(AnimatorTest, ConditionsMetAfterQuietFramesStillFire) {
    Frames(10);
    // The condition asks for exactly 2, so a change to 1 must not fire it.
    animator->SetInteger("Mood", 1);
    Frames(5);
    EXPECT_EQ(State(), "Idle");
    animator->SetInteger("Mood", 2);
    Frames(1);
    EXPECT_EQ(State(), "Rise");
    animator->Play("Idle");
    // Set before the next update, when Play takes effect. With Mood still at 2, Idle would go
    // straight on to Rise.
    animator->SetInteger("Mood", 0);
    Frames(10);
    EXPECT_EQ(State(), "Idle");
    animator->SetTrigger("Next");
    Frames(1);
    EXPECT_EQ(State(), "Wave");
}

TEST_F(AnimatorTest, PlayWithZeroUpdateAppliesAtOnce) {
    Frames(1);
    animator->Play("Rise", 0, 0.5f);
    EXPECT_EQ(State(), "Idle");  // takes effect at the next update
    // An update of no time enters the requested state and poses the object there, without moving
    // on.
    animator->Update(0);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // A state answers to its own name and to the name with its layer in front.
    EXPECT_TRUE(info.IsName("Rise"));
    EXPECT_TRUE(info.IsName("Base.Rise"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 1.f);
    EXPECT_FLOAT_EQ(hero->transform().localPosition().y, 0.5f);
    // The speed parameter and the animator's speed both multiply the pace.
    animator->SetFloat("Speed", 2);
    // Twice the pace times one half is the normal pace, so 30 frames add half a second to the half
    // already played, and y goes from 0.5 to 1.
    animator->speed = 0.5f;
    Frames(30);
    EXPECT_NEAR(hero->transform().localPosition().y, 1.f, 1e-4);
    animator->Play("Nowhere");  // unknown: reported, nothing changes
    animator->Update(0);
    EXPECT_EQ(State(), "Rise");
}

TEST_F(AnimatorTest, PartsGoneOrAddedMidStateAreSkippedUntilTheStateStartsAgain) {
    Frames(1);
    animator->SetTrigger("Next");
    // The first of these frames enters Wave, and the others turn the arm far enough to measure.
    Frames(6);
    ASSERT_EQ(State(), "Wave");
    GameObject* arm = hero->Find("Arm");
    EXPECT_GT(arm->transform().localEulerAngles().z, 0.f);
    GameObject::Destroy(arm);
    Frames(6);  // the wave goes on without its arm (and reads nothing freed)
    // Has the same name and place as the destroyed arm, so its path matches again, yet a state
    // that is already running does not pick it up.
    GameObject* newArm = GameObject::Create("Arm", hero);
    Frames(6);
    EXPECT_EQ(State(), "Wave");
    EXPECT_EQ(newArm->transform().localEulerAngles().z, 0.f);
    // Back to Idle and waving again, the new arm is found and turned.
    Frames(30);
    // Wave had about 13 of its 30 frames left, so the 30 frames above finish it and leave the
    // animator in Idle, ready for the trigger.
    animator->SetTrigger("Next");
    Frames(6);
    ASSERT_EQ(State(), "Wave");
    EXPECT_GT(newArm->transform().localEulerAngles().z, 0.f);
}

TEST_F(AnimatorTest, ControllerSwapKeepsSharedParametersAndRestarts) {
    Frames(1);
    animator->SetFloat("Speed", 3);
    animator->SetInteger("Mood", 2);
    animator->SetBool("Hurt", true);
    Frames(1);
    // Speed and Hurt keep their types, while Mood changes from Int to Bool. Stand is named as the
    // default although Sit comes first in the list.
    auto other = Controller(R"({
      "parameters": [ { "name": "Speed", "type": "Float" }, { "name": "Mood", "type": "Bool" },
                      { "name": "Hurt", "type": "Bool" } ],
      "layers": [ { "name": "Base", "defaultState": "Stand",
                    "states": [ { "name": "Sit" }, { "name": "Stand" } ] } ] })");
    animator->SetRuntimeAnimatorController(other);
    EXPECT_EQ(animator->runtimeAnimatorController(), other);
    // No frame has run since the swap: the new default state is reported at once.
    EXPECT_EQ(State(), "Stand");
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 3);
    EXPECT_TRUE(animator->GetBool("Hurt"));
    EXPECT_FALSE(animator->GetBool("Mood"));  // an int before, a bool now: starts from its default
}

TEST_F(AnimatorTest, ABehaviourSwappingTheControllerEndsTheUpdateSafely) {
    // The swap leads back to the controller from SetUp. It has one layer where the one being
    // replaced has two, so the interrupted update still had a layer to go through.
    gSwapTo = animator->runtimeAnimatorController();
    animator->SetRuntimeAnimatorController(Controller(R"({
      "layers": [ { "name": "Base", "states": [ { "name": "Swap", "clip": "anim/wave",
                                                  "behaviours": [ { "type": "Swapper" },
                                                                  { "type": "EnterCounter", "label": "after" } ] } ] },
                  { "name": "Second", "states": [ { "name": "Other", "clip": "anim/idle" } ] } ] })"));
    // Entering Swap swaps at once; the state's other behaviours still hear of
    // the entry, and the rest of the update is skipped.
    Frames(1);
    EXPECT_EQ(animator->runtimeAnimatorController(), gSwapTo);
    Frames(1);
    // The new controller is entered only at the next update. Its behaviour counts from #1, since
    // Idle was never entered before the swap.
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"after enter Swap #1 layer 0", "idle enter Idle #1 layer 0"}));
    // The global would otherwise hold on to the controller after this test's engine is gone.
    gSwapTo.reset();
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehaviours) {
    auto* twin = GameObject::Create("Twin")->AddComponent<Animator>();
    // Both animators use the same controller object. If they also shared its behaviours, the
    // second entry would read #2.
    twin->SetRuntimeAnimatorController(animator->runtimeAnimatorController());
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"idle enter Idle #1 layer 0", "idle enter Idle #1 layer 0"}));
}

TEST_F(AnimatorTest, ShowingTheObjectAgainRestartsTheDefaultState) {
    Frames(1);
    animator->SetInteger("Mood", 2);
    Frames(1);
    EXPECT_EQ(State(), "Rise");
    // Without this the restarted Idle would leave for Rise again and hide what is being tested.
    animator->SetInteger("Mood", 0);
    // No frame runs between hiding and showing, yet the animator must still start over.
    hero->SetActive(false);
    hero->SetActive(true);
    Frames(1);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, DeliversClipEventsOncePerPass) {
    auto* catcher = hero->AddComponent<EventCatcher>();
    Frames(1);  // Idle starts: its event at time 0 fires on entry
    EXPECT_EQ(catcher->events, (std::vector<std::string>{"Breath"}));
    // Now 59/60 of a second after entry, still in the first pass. The two frames that follow reach
    // 61/60, clearly past the loop point and not right on it.
    Frames(59);
    EXPECT_EQ(catcher->events.size(), 1u);
    Frames(2);  // the second loop begins
    EXPECT_EQ(catcher->events, (std::vector<std::string>{"Breath", "Breath"}));
    catcher->events.clear();
    animator->Play("Rise");
    Frames(40);  // halfway through Rise
    // Forty frames are about two thirds of Rise's one second: past the middle, short of the end,
    // so the event comes exactly once. Clearing the list first removes Idle's events from the
    // check.
    EXPECT_EQ(catcher->events, (std::vector<std::string>{"Half"}));
}

TEST_F(AnimatorTest, UnscaledModeRunsWhileTheGameIsPaused) {
    animator->Play("Rise");
    // Enters Rise at its start, before the game time is stopped.
    animator->Update(0);
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(hero->transform().localPosition().y, 0.f);
    // From here the animator follows real frame time, so 30 frames raise y to 0.5 although the
    // time scale is still zero.
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    Frames(30);
    EXPECT_NEAR(hero->transform().localPosition().y, 0.5f, 1e-4);
    // The scale is set through a static call and not on this engine, so the test puts it back
    // itself.
    Time::SetTimeScale(1);
}

// One transition from A to B under a single condition.
struct ConditionCase {
    const char* type;
    const char* mode;
    float threshold;
    // Goes into the controller text unquoted, so "true" becomes a JSON boolean and "0.6" a number.
    // It has to suit the type.
    const char* setter;  // the value as JSON default
    bool fires;
};

// Takes nothing from AnimatorTest: each case builds its own engine, object and controller.
class AnimatorConditionTest : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(AnimatorConditionTest, DecidesTheTransition) {
    const ConditionCase& c = GetParam();
    Engine engine;
    // Picks the field that holds the default for this type. Every type other than Float and Int
    // ends up with defaultBool.
    std::string def = std::string(c.type) == "Float" ? "defaultFloat"
                      : std::string(c.type) == "Int" ? "defaultInt"
                                                     : "defaultBool";
    // The first case gives a parameter {"name": "p", "type": "Float", "defaultFloat": 0.6}, tested
    // with Greater against 0.5. The value is there from the start, so no setter is involved.
    auto controller = Controller(std::string(R"({"parameters": [{"name": "p", "type": ")") + c.type +
                                 R"(", ")" + def + R"(": )" + c.setter + R"(}], "layers": [{"name": "L",
        "states": [{"name": "A"}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "p", "mode": ")" +
                                 c.mode + R"(", "threshold": )" + std::to_string(c.threshold) + "}]}]}]}");
    auto* a = GameObject::Create("o")->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(controller);
    // The first update enters A and the second has A's transition to test. Neither needs any time
    // to pass, since the transition has no exit time.
    a->Update(0);
    a->Update(0);
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).IsName("B"), c.fires);
}

// Greater and Less are strict: 0.5 is not greater than 0.5, and 2 is not less than 2. If and IfNot
// have no use for the threshold, so it is 0 there.
INSTANTIATE_TEST_SUITE_P(Modes, AnimatorConditionTest,
                         ::testing::Values(ConditionCase{"Float", "Greater", 0.5f, "0.6", true},
                                           ConditionCase{"Float", "Greater", 0.5f, "0.5", false},
                                           ConditionCase{"Float", "Less", 0.5f, "0.4", true},
                                           ConditionCase{"Int", "Less", 2, "2", false},
                                           ConditionCase{"Int", "Equals", 3, "3", true},
                                           ConditionCase{"Int", "Equals", 3, "4", false},
                                           ConditionCase{"Int", "NotEqual", 3, "4", true},
                                           ConditionCase{"Bool", "If", 0, "true", true},
                                           ConditionCase{"Bool", "IfNot", 0, "true", false},
                                           ConditionCase{"Bool", "IfNot", 0, "false", true}));

TEST(AnimatorControllerFile, RefusesBadControllersWithTheReason) {
    // The engine is needed for the case of a clip that cannot be found, which is looked up in the
    // test data.
    Engine engine{TestAssets()};
    // Wraps the given states and transitions in a single layer, next to a trigger "go" and a float
    // "f" that the cases misuse.
    auto layer = [](const std::string& states, const std::string& transitions) {
        return R"({"parameters": [{"name": "go", "type": "Trigger"}, {"name": "f", "type": "Float"}],
                   "layers": [{"name": "L", "states": )" +
               states + R"(, "transitions": )" + transitions + "}]}";
    };
    const std::string two = R"([{"name": "A"}, {"name": "B"}])";
    struct Case {
        std::string text, reason;
    };
    // A mode must suit its parameter's type: a trigger cannot be compared with Greater, nor a
    // float with Equals. References to states, parameters, behaviours and clips are all resolved
    // while parsing, so a wrong name is refused here and not at the first update.
    const Case cases[] = {
        {R"({"layers": []})", "at least one layer"},
        {layer("[]", "[]"), "at least one state"},
        {layer(R"([{"name": "A"}, {"name": "A"}])", "[]"), "two states named \"A\""},
        {layer(two, R"([{"from": "A", "to": "C"}])"), "no state named \"C\""},
        {layer(two, R"([{"from": "X", "to": "B"}])"), "no state named \"X\""},
        {layer(two, R"([{"from": "A", "to": "B", "conditions": [{"parameter": "nope", "mode": "If"}]}])"),
         "no parameter named \"nope\""},
        {layer(two, R"([{"from": "A", "to": "B", "conditions": [{"parameter": "go", "mode": "Greater"}]}])"),
         "cannot be tested this way"},
        {layer(two, R"([{"from": "A", "to": "B", "conditions": [{"parameter": "f", "mode": "Equals"}]}])"),
         "cannot be tested this way"},
        {layer(R"([{"name": "A", "behaviours": [{"type": "Nobody"}]}])", "[]"), "unknown state behaviour"},
        {layer(R"([{"name": "A", "behaviours": [{"type": "EnterCounter", "colour": 1}]}])", "[]"),
         "unknown field"},
        {layer(R"([{"name": "A", "speedParameter": "go"}])", "[]"), "not a float parameter"},
        {layer(R"([{"name": "A", "clip": "anim/none"}])", "[]"), "\"anim/none\" not found"},
    };
    for (const Case& c : cases) {
        // Starts empty for each case, so only the present refusal can supply the path and the
        // reason.
        std::string error;
        EXPECT_FALSE(AnimatorController::Parse(c.text, "anim/controller.json", error)) << c.text;
        EXPECT_NE(error.find("anim/controller.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
