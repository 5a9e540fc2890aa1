// Outputs to the tray and to dependent counters, heart outputs, and worker
// stations worked by a click or by a worker.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Collider2D.h"
#include "game/actors/CWaypoints.h"
#include "game/actors/Graph.h"
#include "game/actors/Worker.h"
#include "game/objects/FlagUseCounter.h"
#include "game/objects/HeartOutput.h"
#include "game/objects/InteractableObject.h"
#include "game/objects/Output.h"
#include "game/objects/ProcessTimer.h"
#include "game/objects/WorkerController.h"
#include "tests/game/objects/ObjectsTestKit.h"

namespace game::objectstest {
namespace {

using engine::GameObject;

// The base constructor has already run one frame by the time these members are made, so the tray
// and the pictures come after the level controller has taken its list. Each test starts its own
// objects.
struct OutputAndStationTest : ObjectsTest {
    Inventory* tray = MakeTray();
    Resource coffee = MakeSprite("coffee"), bread = MakeSprite("1_bread"), cheese = MakeSprite("2_cheese"),
             toast = MakeSprite("12_toast");

    // An object with an output of `res`, a station of this type and, when
    // uses >= 0, a counter holding them.
    GameObject* Station(const char* name, Resource res, WorkerType type, int uses = -1) {
        // The default of -1 leaves the counter out, which makes the object an endless source. 0
        // still adds one, only empty, so the two cases behave differently at the level start and
        // on a click.
        GameObject* o = GameObject::Create(name);
        o->AddComponent<InteractableObject>();
        o->AddComponent<engine::BoxCollider2D>();
        o->AddComponent<Output>()->Resourse = std::move(res);
        if (uses >= 0) {
            auto* c = o->AddComponent<UseCounter>();
            c->_useCount = uses;
            c->_maxUseCount = 5;
        }
        o->AddComponent<WorkerController>()->workerType = type;
        return o;
    }
    // The fields a test sets on its components have to be in place before this call.
    void Start(GameObject* o) { o->GetComponent<InteractableObject>()->OnLevelStart(); }
    // Calls the station's handler directly, with an empty event. No hit test takes place, so a
    // click that is ignored here was refused by the station itself and not by its collider.
    void Click(GameObject* o) { o->GetComponent<WorkerController>()->OnPointerClick({}); }
};

// No frame passes between the click and the count, so a CLICK station has to deliver inside the
// handler, without a worker or a wait.
TEST_F(OutputAndStationTest, ClickStationPutsItsResourceOnTheTrayInTheSameFrame) {
    GameObject* machine = Station("Machine", coffee, WorkerType::CLICK);
    Start(machine);
    EXPECT_TRUE(level->IsExistResourse(coffee));  // an endless source is orderable
    Click(machine);
    EXPECT_EQ(Inventory::GetResourceCount(coffee), 1);
    EXPECT_TRUE(Logged("Machine AddResource coffee"));
}

// Two separate reasons to refuse, one after the other: first a counter at 0 with room on the tray,
// then a counter at 2 with no room.
TEST_F(OutputAndStationTest, NothingIsGivenFromAnEmptyCounterOrOntoAFullTray) {
    GameObject* box = Station("Box", coffee, WorkerType::CLICK, 0);
    Start(box);
    auto* output = box->GetComponent<Output>();
    EXPECT_FALSE(level->IsExistResourse(coffee));  // it has a counter: not an endless source
    EXPECT_FALSE(output->Check());
    EXPECT_FALSE(output->Activate());
    box->GetComponent<UseCounter>()->AddUseCount(2);
    // Five dishes with different names fill the five slots that MakeTray makes by default, which
    // leaves none for the coffee.
    for (int i = 0; i < 5; ++i) Inventory::ChangeInventoryObject(MakeSprite("dish" + std::to_string(i)), 1);
    EXPECT_FALSE(output->Check());
    EXPECT_FALSE(output->Activate());
    // A refused output must not cost a use: the counter still holds the 2 it was given.
    EXPECT_EQ(box->GetComponent<UseCounter>()->UseCount(), 2);
}

TEST_F(OutputAndStationTest, IngredientFliesToThePlateAndLandsAfterFourTenthsOfASecond) {
    GameObject* plateObj = GameObject::Create("Plate");
    // The plate stays inactive until its picture lists are set, because a flag counter reads them
    // when it wakes.
    plateObj->SetActive(false);
    plateObj->transform().SetPosition({3, 1, 0});
    auto* plate = plateObj->AddComponent<FlagUseCounter>();
    plate->CraftSprites = {bread};
    plate->EndCraftSprites = {toast};
    plate->AnimatedSpriteRenderer = plateObj->AddComponent<engine::SpriteRenderer>();
    plateObj->SetActive(true);
    // 4 is the code of the bread picture, so the plate now waits for something that goes with
    // bread.
    plate->AddUseCount(4);

    GameObject* box = Station("CheeseBox", cheese, WorkerType::CLICK);
    auto* output = box->GetComponent<Output>();
    // For a dependent flag counter Count is the ingredient's code, not an amount: bread 4 plus
    // cheese 16 makes 20, the code of the toast.
    output->Count = 16;
    output->DependedObjects = {plate};
    Start(box);
    EXPECT_TRUE(output->Check());
    Click(box);
    GameObject* flying = output->resourseAnimation;
    ASSERT_TRUE(flying);
    EXPECT_TRUE(flying->activeSelf());
    EXPECT_EQ(flying->GetComponent<engine::SpriteRenderer>()->sprite, cheese);
    // 0.4 s is 24 frames. The checks at 23 and 25 frames lie one frame to each side, so the exact
    // landing frame is left open.
    Frames(23);
    EXPECT_EQ(plate->UseCount(), 4);
    Frames(2);
    EXPECT_EQ(plate->UseCount(), 20);
    EXPECT_EQ(plate->ShownSprite(), toast);
    EXPECT_FALSE(flying->activeSelf());
    EXPECT_EQ(Inventory::GetResourceCount(cheese), 0);  // a dependent counter takes it, not the tray
    // Another cheese would make 20 + 16 = 36, which matches no picture of this plate.
    EXPECT_FALSE(output->Check());                      // toast is finished: no code beyond it
}

// The heart and the spent use come at once, within Activate. The neighbour's use comes three
// seconds later, the number given in Count: none after 2.9 s, one after 3.1 s.
TEST_F(OutputAndStationTest, HeartOutputGivesAHeartAndWakesItsNeighbourLater) {
    GameObject* bench = GameObject::Create("Bench");
    auto* next = bench->AddComponent<UseCounter>();
    GameObject* flowers = GameObject::Create("Flowers");
    flowers->AddComponent<InteractableObject>()->Name = "flowers";
    flowers->AddComponent<UseCounter>()->_useCount = 1;
    auto* heart = flowers->AddComponent<HeartOutput>();
    heart->Count = 3;
    heart->DependedObjects = {next};
    Start(flowers);
    EXPECT_TRUE(heart->Check());
    EXPECT_TRUE(heart->Activate());
    EXPECT_EQ(level->heartCount, 1);
    EXPECT_EQ(flowers->GetComponent<UseCounter>()->UseCount(), 0);
    Seconds(2.9);
    EXPECT_EQ(next->UseCount(), 0);
    Seconds(0.2);
    EXPECT_EQ(next->UseCount(), 1);
}

// A minimal animator controller for the hero: three float parameters and two states that name no
// clip. The tests judge the hero by his targets and not by his animation.
const char* kWorkerStates = R"({
  "parameters": [ {"name": "Speed", "type": "Float"}, {"name": "DirectionX", "type": "Float"},
                  {"name": "DirectionY", "type": "Float"} ],
  "layers": [ {"name": "Base", "states": [ {"name": "Idle"}, {"name": "Work"} ]} ] })";

// A hall of three waypoints in a row with the hero at home on the first.
struct StationWithWorkerTest : OutputAndStationTest {
    Worker* hero = nullptr;
    StationWithWorkerTest() {
        GameObject* hall = GameObject::Create("Hall");
        auto* graph = hall->AddComponent<Graph>();
        // The edges form a chain, so the way from the hero's home to the last point leads through
        // the middle one. The stations in the tests below stand at that last point, x = 2.
        graph->points = {{{0, 0, 0}, "isHome_HERO"}, {{1, 0, 0}, ""}, {{2, 0, 0}, ""}};
        graph->edges = {{0, 1}, {1, 2}};
        hall->AddComponent<CWaypoints>();
        GameObject* body = GameObject::Create("Hero");
        std::string error;
        GameObject::Create("image", body)
            ->AddComponent<engine::Animator>()
            ->SetRuntimeAnimatorController(engine::AnimatorController::Parse(kWorkerStates, "hero", error));
        hero = body->AddComponent<Worker>();
        // This frame lets the new hall and hero start before the workers are shown.
        Frames(1);
        Worker::ShowAllWorkers();
    }
    // A worker counts as busy while he has a target left, so an empty list means that the station
    // has released him.
    bool HeroBusy() const { return !hero->targets.empty(); }
};

// Follows one job through its phases: the walk, two seconds of preparation, the dish on the tray,
// then one more second in which the hero is still held.
TEST_F(StationWithWorkerTest, HeroPreparesForTwoSecondsGivesTheDishAndStaysForTheWorkTime) {
    GameObject* grill = Station("Grill", coffee, WorkerType::HERO);
    grill->transform().SetPosition({2, 0, 0});
    // The clip below has an empty path, so it moves the very object it is played on. The test
    // reads the scale from this child.
    GameObject::Create("main_image", grill);
    auto* station = grill->GetComponent<WorkerController>();
    station->PreWorkTime = 2;
    station->WorkTime = 1;
    std::string error;
    // The clip itself is one second long and scales y from 1 to 2. Stretched over the two seconds
    // of PreWorkTime it stands at 1.5 after one second, where at its own speed it would have
    // reached 2.
    station->WorkClip = engine::AnimationClip::Parse(
        R"({"curves": [{"path": "", "type": "Transform", "property": "localScale.y", "keys": [[0, 1], [1, 2]]}]})",
        "work", error);
    ASSERT_TRUE(station->WorkClip) << error;
    int started = 0;
    double startedAt = -1;
    // Later times are measured from this moment and not from the click, so the length of the walk
    // does not matter to them.
    station->OnWorkStart.Add([&] {
        ++started;
        startedAt = engine::Time::time();
    });
    Start(grill);
    Click(grill);
    EXPECT_TRUE(HeroBusy());
    while (started == 0 && engine::Time::time() < 5) Frames(1);  // one unit at four per second
    // The wait above gives up at five seconds. Without this assertion startedAt could still be -1
    // and the loops below would end at once.
    ASSERT_EQ(started, 1);
    EXPECT_EQ(Inventory::GetResourceCount(coffee), 0);
    // The work clip lasts exactly the preparation: halfway at one second.
    while (engine::Time::time() < startedAt + 1 - 1e-6) Frames(1);
    EXPECT_NEAR(grill->FindChild("main_image")->transform().localScale().y, 1.5f, 0.02f);
    while (engine::Time::time() < startedAt + 2 - 1.5 * kStep) Frames(1);
    // The loop ends 119 frames after the start, one short of two seconds. The half frame in its
    // limit keeps rounding from moving that point, and the next frame must bring the dish.
    EXPECT_EQ(Inventory::GetResourceCount(coffee), 0);
    Frames(1);
    EXPECT_EQ(Inventory::GetResourceCount(coffee), 1);
    // 0.9 s and then 1.1 s after the dish lie on both sides of the one second of WorkTime.
    Seconds(0.9);
    EXPECT_TRUE(HeroBusy());
    Seconds(0.2);
    EXPECT_FALSE(HeroBusy());
}

// The need is checked when the hero arrives and not at the click: he is sent off even though the
// tray has no bread.
TEST_F(StationWithWorkerTest, StationNeedingAMissingResourceReleasesItsWorkerAtOnce) {
    GameObject* press = Station("Press", toast, WorkerType::HERO);
    press->transform().SetPosition({2, 0, 0});
    press->GetComponent<WorkerController>()->NeedResourse = bread;
    Start(press);
    Click(press);
    EXPECT_TRUE(HeroBusy());
    Seconds(0.35);  // a quarter of a second to walk there, then no work time
    EXPECT_FALSE(HeroBusy());
    EXPECT_EQ(Inventory::GetResourceCount(toast), 0);

    Inventory::ChangeInventoryObject(bread, 1);
    // The same station works on a second click once the bread is there, so the failed visit left
    // nothing blocked.
    Click(press);
    Seconds(1.5);
    EXPECT_EQ(Inventory::GetResourceCount(bread), 0);  // the work took the bread
    EXPECT_EQ(Inventory::GetResourceCount(toast), 1);
}

// Covers the hand-over between timer and station: a click does nothing while the oven warms up,
// holds the timer once the dish is ready, and the finished work ends the run.
TEST_F(StationWithWorkerTest, OvenIgnoresClicksWhileWarmingAndStopsItsTimerWhenWorked) {
    GameObject* oven = Station("Oven", toast, WorkerType::HERO, 0);
    oven->transform().SetPosition({2, 0, 0});
    auto* timer = oven->AddComponent<ProcessTimer>();
    Start(oven);
    auto* counter = oven->GetComponent<UseCounter>();
    counter->AddUseCount(1);
    Click(oven);
    // The counter already holds a use here, so it is the warming timer that keeps the hero at
    // home.
    EXPECT_FALSE(HeroBusy());
    Seconds(5.1);
    ASSERT_EQ(timer->State, ProcessTimerState::STEADY);
    Click(oven);
    EXPECT_TRUE(timer->IsPause);  // the ready dish waits for the hero
    EXPECT_TRUE(HeroBusy());
    Seconds(1.5);
    EXPECT_EQ(Inventory::GetResourceCount(toast), 1);
    EXPECT_EQ(counter->UseCount(), 0);
    // Taking the dish leads straight to IDLE and skips the cooling stage that a burnt dish goes
    // through.
    EXPECT_EQ(timer->State, ProcessTimerState::IDLE);
}

}  // namespace
}  // namespace game::objectstest
