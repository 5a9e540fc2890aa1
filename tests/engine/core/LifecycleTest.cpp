// The order in which the engine calls the component hooks.
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/core/Engine.h"

using namespace engine;
using enginetest::Journal;

namespace {

// Gives each test its own engine and a log that the Journal components write to through a static
// pointer. TearDown clears that pointer before the members are destroyed. This matters because log
// is declared after engine and so goes first, while the engine's own end still calls hooks on the
// components left in it.
class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { Journal::log = &log; }
    void TearDown() override { Journal::log = nullptr; }
    // The label is set before AddComponent, because on an active object Awake and OnEnable run
    // inside that call and are logged under the label. The object takes ownership; the returned
    // pointer is only for looking at the component.
    Journal* Add(GameObject* o, const char* label) {
        auto j = std::make_unique<Journal>();
        j->label = label;
        return static_cast<Journal*>(o->AddComponent(std::move(j)));
    }
    // Hands over the entries and leaves the log empty, so each check sees only the calls made
    // since the one before.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    Engine engine;
    std::vector<std::string> log;
};

// A component that creates a new object in its first Update and destroys
// another one.
class Spawner : public Component {
    THC_COMPONENT(Spawner, Component)
  public:
    Ref<GameObject> victim;
    std::vector<std::string>* log = nullptr;

  protected:
    // Creates first, then destroys, both in the middle of the update pass. The new journal's Awake
    // and OnEnable are logged before AddComponent returns, while the victim's OnDisable and
    // OnDestroy wait for the end of the frame.
    void Update() override {
        if (done) return;
        done = true;
        auto j = std::make_unique<Journal>();
        j->label = "spawned";
        GameObject::Create("spawned")->AddComponent(std::move(j));
        GameObject::Destroy(victim.get());
    }
    // Without this, every later frame would spawn another object.
    bool done = false;
};
THC_REGISTER_COMPONENT(Spawner)

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    // Add alone brings Awake and OnEnable. Start is held back until the first Step and is missing
    // from the second, since it runs once.
    auto* o = GameObject::Create("a");
    Add(o, "a");
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    engine.Step(1.0 / 60);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    engine.Step(1.0 / 60);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
}

// A class that declares only LateUpdate, and one below it that inherits
// that LateUpdate and adds Update.
class LateOnly : public Component {
    THC_COMPONENT(LateOnly, Component)
  public:
    std::string calls;

  protected:
    void LateUpdate() override { calls += 'L'; }
};
THC_REGISTER_COMPONENT(LateOnly)

class LateAndUpdate : public LateOnly {
    THC_COMPONENT(LateAndUpdate, LateOnly)

  protected:
    void Update() override { calls += 'U'; }
};
THC_REGISTER_COMPONENT(LateAndUpdate)

TEST_F(LifecycleTest, FrameHooksReachEveryClassThatDeclaresOrInheritsThem) {
    auto* o = GameObject::Create("o");
    auto* late = o->AddComponent<LateOnly>();
    auto* both = o->AddComponent<LateAndUpdate>();
    // The mask has one bit per hook, at the position the hook's constant gives. The inherited
    // LateUpdate must set its bit for the subclass too.
    EXPECT_EQ(late->frameHooks(), 1 << kLateUpdateHook);
    EXPECT_EQ(both->frameHooks(), (1 << kLateUpdateHook) | (1 << kUpdateHook));
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    EXPECT_EQ(late->calls, "LL");
    EXPECT_EQ(both->calls, "ULUL");
    // Switched off and on again, a component keeps its hooks exactly once.
    both->SetEnabled(false);
    // This frame adds nothing. The next one must add a single "UL", giving three pairs over four
    // steps; a hook registered twice on enabling would show up as doubled letters.
    engine.Step(1.0 / 60);
    both->SetEnabled(true);
    engine.Step(1.0 / 60);
    EXPECT_EQ(both->calls, "ULULUL");
}

// Updates that can be put to sleep, and that may wake another from Update.
class Sleeper : public Component {
    THC_COMPONENT(Sleeper, Component)
  public:
    std::string label;
    std::vector<std::string>* log = nullptr;
    // The sleeper to wake at this one's next Update; it is used once and then cleared.
    Sleeper* wakes = nullptr;
    void Sleep() { SleepUpdate(); }
    void Wake() { WakeUpdate(); }

  protected:
    void Update() override {
        log->push_back(label);
        // The exchange empties the pointer before waking, so later frames do not wake the same
        // sleeper again.
        if (wakes) std::exchange(wakes, nullptr)->Wake();
    }
};
THC_REGISTER_COMPONENT(Sleeper)

TEST_F(LifecycleTest, ASleepingUpdateWakesInItsOldPlace) {
    auto add = [&](const char* label) {
        auto* c = GameObject::Create(label)->AddComponent<Sleeper>();
        c->label = label;
        c->log = &log;
        return c;
    };
    auto frame = [&] {
        engine.Step(1.0 / 60);
        return Take();
    };
    using Order = std::vector<std::string>;
    Sleeper* a = add("a");
    Sleeper* s = add("s");
    add("b");
    EXPECT_EQ(frame(), (Order{"a", "s", "b"}));
    s->Sleep();
    EXPECT_EQ(frame(), (Order{"a", "b"}));
    // Added while s sleeps, so the next check can tell a return to the old place from joining at
    // the end.
    add("c");
    s->Wake();
    EXPECT_EQ(frame(), (Order{"a", "s", "b", "c"})) << "back before those that came later";

    // Woken during the pass, it updates from the next one.
    s->Sleep();
    // a updates before the place of s is reached, yet s must still be left out of the running
    // pass: a wake takes effect only between passes.
    a->wakes = s;
    EXPECT_EQ(frame(), (Order{"a", "b", "c"}));
    EXPECT_EQ(frame(), (Order{"a", "s", "b", "c"}));

    // Asleep through a disable; enabled again, it joins at the end.
    s->Sleep();
    // Disabling gives up the kept place but not the sleep. Enabling therefore does not bring the
    // updates back; only Wake does, and then s comes after c.
    s->SetEnabled(false);
    s->SetEnabled(true);
    EXPECT_EQ(frame(), (Order{"a", "b", "c"}));
    s->Wake();
    EXPECT_EQ(frame(), (Order{"a", "b", "c", "s"}));

    // Woken and disabled before the next pass, it stays out until enabled.
    s->Sleep();
    // The wake has not taken effect when the disable comes. It must not bring a disabled component
    // into the pass, but it does end the sleep, so enabling is enough afterwards.
    s->Wake();
    s->SetEnabled(false);
    EXPECT_EQ(frame(), (Order{"a", "b", "c"}));
    s->SetEnabled(true);
    EXPECT_EQ(frame(), (Order{"a", "b", "c", "s"}));
}

// Lookups by type: through the bases a class declares, for a class that
// declares none of its own, and for an interface beside the component base.
class Undeclared : public LateAndUpdate {};

// Not derived from Component, so a lookup by this type cannot rely on the chain of declared
// component bases.
struct Pokeable {
    virtual ~Pokeable() = default;
    virtual void Poke() = 0;
};

class Poked : public LateOnly, public Pokeable {
    THC_COMPONENT(Poked, LateOnly)
  public:
    void Poke() override {}
};
THC_REGISTER_COMPONENT(Poked)

TEST_F(LifecycleTest, LookupsByTypeFindSubclassesAndInterfacesOnly) {
    auto* both = GameObject::Create("both")->AddComponent<LateAndUpdate>();
    EXPECT_EQ(both->gameObject()->GetComponent<LateOnly>(), both);
    EXPECT_EQ(both->gameObject()->GetComponent<LateAndUpdate>(), both);
    EXPECT_EQ(both->gameObject()->GetComponent<Poked>(), nullptr);
    EXPECT_EQ(both->gameObject()->GetComponent<Pokeable>(), nullptr);

    // Undeclared has no THC_COMPONENT of its own, yet it must be found both by its exact type and
    // by a base further up.
    auto* undeclared = GameObject::Create("undeclared")->AddComponent<Undeclared>();
    EXPECT_EQ(undeclared->gameObject()->GetComponent<Undeclared>(), undeclared);
    EXPECT_EQ(undeclared->gameObject()->GetComponent<LateOnly>(), undeclared);

    GameObject* mixed = GameObject::Create("mixed");
    auto* late = mixed->AddComponent<LateOnly>();
    auto* poked = mixed->AddComponent<Poked>();
    // late was added first but is no Pokeable, so the lookup must pass over it.
    EXPECT_EQ(mixed->GetComponent<Pokeable>(), poked);
    EXPECT_EQ(mixed->GetComponent<Poked>(), poked);
    // Poked and LateAndUpdate share only the base LateOnly, so neither may be found as the other.
    EXPECT_EQ(mixed->GetComponent<LateAndUpdate>(), nullptr);
    // The list follows the order in which the components were added.
    EXPECT_EQ(mixed->GetComponents<LateOnly>(), (std::vector<LateOnly*>{late, poked}));
}

// The child itself is never switched off; its parent alone holds back even Awake. Activating the
// parent runs Awake and OnEnable inside SetActive, without waiting for a frame.
TEST_F(LifecycleTest, InactiveObjectGetsNothingUntilActivated) {
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    auto* child = GameObject::Create("c", parent);
    Add(child, "c");
    engine.Step(1.0 / 60);
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnDisable"}));
    parent->SetActive(true);
    engine.Step(1.0 / 60);
    // Awake never repeats; Start waited for the first active frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

// The component is disabled before it is attached, so Awake is its only hook until it is enabled.
// j stays valid after ownership passes to the object, which lets the test enable it later.
TEST_F(LifecycleTest, DisabledComponentIsAwakeButNotEnabled) {
    auto* o = GameObject::Create("o");
    auto* j = std::make_unique<Journal>().release();
    j->label = "j";
    j->SetEnabled(false);
    o->AddComponent(std::unique_ptr<Component>(j));
    engine.Step(1.0 / 60);
    EXPECT_EQ(Take(), (std::vector<std::string>{"j.Awake"}));
    j->SetEnabled(true);
    engine.Step(1.0 / 60);
    EXPECT_EQ(Take(), (std::vector<std::string>{"j.OnEnable", "j.Start", "j.Update", "j.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectsCreatedAndDestroyedDuringUpdate) {
    // Created before the spawner, so the victim has had its Update when Destroy is called. It gets
    // no LateUpdate in that frame.
    auto* victim = GameObject::Create("victim");
    Add(victim, "victim");
    auto* s = GameObject::Create("spawner")->AddComponent<Spawner>();
    s->victim = victim;
    Ref<GameObject> victimRef = victim;
    engine.Step(1.0 / 60);
    // The new object wakes at once but starts only in the next frame; the
    // destroyed one finishes the frame, then goes.
    EXPECT_EQ(Take(), (std::vector<std::string>{"victim.Awake", "victim.OnEnable", "victim.Start",
                                                "victim.Update", "spawned.Awake", "spawned.OnEnable",
                                                "victim.OnDisable", "victim.OnDestroy"}));
    EXPECT_TRUE(victimRef == nullptr);
    engine.Step(1.0 / 60);
    EXPECT_EQ(Take(), (std::vector<std::string>{"spawned.Start", "spawned.Update", "spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyedObjectReadsAsNoneAfterTheFrame) {
    auto* o = GameObject::Create("o");
    auto* c = GameObject::Create("child", o);
    Journal* j = Add(c, "j");
    Ref<GameObject> ro = o, rc = c;
    Ref<Journal> rj = j;
    // Only the parent is destroyed; the references to the child and to its component must turn
    // empty with it.
    GameObject::Destroy(o);
    EXPECT_TRUE(ro) << "still there until the frame ends";
    engine.Step(1.0 / 60);
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rj);
    EXPECT_TRUE(rj == nullptr);
    EXPECT_EQ(GameObject::FindActive("o"), nullptr);
}

TEST_F(LifecycleTest, LookupsByNamePathTypeAndActivity) {
    auto* root = GameObject::Create("Holder");
    auto* bg = GameObject::Create("TimeBG", root);
    auto* arrow = GameObject::Create("Arrow", bg);
    auto* hidden = GameObject::Create("Hidden", root);
    hidden->SetActive(false);
    Add(hidden, "h");
    Add(arrow, "a");
    // A path given to Find starts below the object it is called on, while FindActive takes one
    // from the root or a bare name at any depth.
    EXPECT_EQ(root->Find("TimeBG/Arrow"), arrow);
    EXPECT_EQ(GameObject::FindActive("Holder/TimeBG/Arrow"), arrow);
    EXPECT_EQ(GameObject::FindActive("Arrow"), arrow);
    EXPECT_EQ(GameObject::FindActive("Hidden"), nullptr);
    EXPECT_EQ(root->FindDescendant("Hidden", true), hidden);
    EXPECT_EQ(root->FindDescendant("Hidden", false), nullptr);
    // The flag says whether inactive objects count: false finds only the journal on Arrow, true
    // also the one on Hidden.
    EXPECT_EQ(root->GetComponentsInChildren<Journal>(false).size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Journal>(true).size(), 2u);
    // The search begins at the object itself, not at its parent.
    EXPECT_EQ(arrow->GetComponentInParent<Journal>(), arrow->GetComponent<Journal>());
    EXPECT_EQ(arrow->path(), "Holder/TimeBG/Arrow");
}

TEST(TransformTest, WorldMatricesFollowParents) {
    Engine engine;
    auto* p = GameObject::Create("p");
    auto* c = GameObject::Create("c", p);
    c->transform().SetLocalPosition({1, 0, 0});
    p->transform().SetLocalPosition({10, 5, 0});
    p->transform().SetLocalRotation(Quat::AngleAxis(90, {0, 0, 1}));
    p->transform().SetLocalScale({2, 2, 1});
    // Scale comes first, then rotation, then translation: (1,0,0) doubles to (2,0,0), turns 90
    // degrees about z to (0,2,0), and moves by (10,5,0) to (10,7,0).
    Vec3 w = c->transform().position();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 7, 1e-5);
    // Sets the world position, so the local one has to be worked back through the parent's
    // transform.
    c->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(c->transform().position().x, 0, 1e-5);
    EXPECT_NEAR(c->transform().position().y, 0, 1e-5);
    // The child has no rotation of its own; all 90 degrees come from the parent.
    EXPECT_NEAR(c->transform().eulerAngles().z, 90, 1e-3);
    // Reparenting keeps the world position.
    c->SetParent(nullptr);
    // Without a parent, local and world position are the same, so x is still the 0 set above.
    EXPECT_NEAR(c->transform().localPosition().x, 0, 1e-5);
}

}  // namespace

namespace {
class QuitListener : public engine::Component {
    THC_COMPONENT(QuitListener, engine::Component)
  public:
    static inline std::vector<std::string>* log = nullptr;

  protected:
    void OnApplicationQuit() override { log->push_back("quit"); }
    void OnDestroy() override { log->push_back("destroy"); }
};
THC_REGISTER_COMPONENT(QuitListener)

TEST(LifecycleQuit, ComponentsHearOfTheQuitBeforeTheyAreDestroyed) {
    // Declared outside the block so that it outlives the engine, whose destructor at the closing
    // brace produces both entries.
    std::vector<std::string> log;
    QuitListener::log = &log;
    {
        engine::Engine engine;
        engine::GameObject::Create("q")->AddComponent<QuitListener>();
        engine.Step(1.0 / 60);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"quit", "destroy"}));
}
}  // namespace
