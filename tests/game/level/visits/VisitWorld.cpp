/*
 * Builds a complete small level in code, without a scene file, and gives tests the means to run it
 * and read it. The constructor makes the graph first, then the level with its money bar and
 * sprites, the tray, the workers, the client template and the tables, and ends with one frame.
 * Graph points, seat positions and worker homes repeat the same coordinates in separate places, so
 * moving one means moving its twin. Run then advances the engine in fixed frames, and Kinds turns
 * a script into names that can be compared.
 */
#include "VisitWorld.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/actors/Graph.h"
#include "game/level/visits/ClientPlaceOrder.h"
#include "game/objects/Inventory.h"
#include "game/shell/GameController.h"

namespace game::testing {

namespace {

using engine::GameObject;

// Entrance 0 at the left; table A's seat 5 above the hub 3; table B's seats
// 8 and 11 above 7 and 10; the waiter's home 12 and the brother's 13 below.
void BuildGraph(Graph& g) {
    // The edges refer to points by their index in this list, so a new point belongs at the end, or
    // the edges must be renumbered. The property text marks the two homes.
    const std::vector<std::pair<engine::Vec3, std::string>> points{{{-6, 0}, ""},
                                                                   {{-4, 0}, ""},
                                                                   {{-2, 0}, ""},
                                                                   {{0, 0}, ""},
                                                                   {{0, 2}, ""},
                                                                   {{0, 3}, ""},
                                                                   {{3, 0}, ""},
                                                                   {{3, 2}, ""},
                                                                   {{3, 3.5f}, ""},
                                                                   {{5, 0}, ""},
                                                                   {{5, 2}, ""},
                                                                   {{5, 3.5f}, ""},
                                                                   {{0, -2}, "isHome_WAITER"},
                                                                   {{2, -2}, "isHome_BROTHER"}};
    for (auto& [p, property] : points) g.points.push_back({p, property});
    // A client for table B's second seat goes 0, 1, 2, 3, 6, 9, 10, 11. Point 3 is the hub, where
    // the ways to table A, to table B and to the waiter's home part. The brother's home hangs on
    // point 6.
    g.edges = {{0, 1}, {1, 2}, {2, 3},  {3, 4},   {4, 5},  {3, 6}, {6, 7},
               {7, 8}, {6, 9}, {9, 10}, {10, 11}, {3, 12}, {6, 13}};
}

// A controller with the three parameters and three states workers use, and no transitions. If the
// text does not parse, the test fails with the parser's message but goes on.
std::shared_ptr<engine::AnimatorController> WorkerController() {
    std::string error;
    auto c = engine::AnimatorController::Parse(
        R"({"parameters":[{"name":"Speed","type":"Float"},{"name":"DirectionX","type":"Float"},
            {"name":"DirectionY","type":"Float"}],
            "layers":[{"name":"Base","states":[{"name":"Idle"},{"name":"Work"},{"name":"Photo"}]}]})",
        "worker", error);
    EXPECT_TRUE(c) << error;
    return c;
}

// The image child with its animator is made before the Worker component is added, so the worker
// can find it. The type is set afterwards, still before the constructor's first frame.
Worker* MakeWorker(const char* name, WorkerType type, engine::Vec3 at) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    GameObject* image = GameObject::Create("image", o);
    image->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(WorkerController());
    auto* w = o->AddComponent<Worker>();
    w->workerType = type;
    return w;
}

// Makes two frames per heart, a plain one and one with "Gold" added to its name, each with its own
// Fill image. Three hearts thus give six frames, from Heart0 and Heart0Gold to Heart2Gold.
void MakeHeart(GameObject* group, const std::string& name) {
    for (const char* kind : {"", "Gold"}) {
        GameObject* frame = GameObject::Create(name + kind, group);
        frame->AddComponent<engine::Image>();
        GameObject::Create("Fill", frame)->AddComponent<engine::Image>();
    }
}

// Lays out a table by object names and child order: seats under Clients, walking targets under
// ClientPositions, then the dish and the order panel. ClientPlace is added last, when the whole
// tree below it exists.
ClientPlace* MakePlace(const char* name, engine::Vec3 at, const std::vector<engine::Vec3>& seats) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    o->AddComponent<engine::BoxCollider2D>();
    GameObject* clients = GameObject::Create("Clients", o);
    GameObject* positions = GameObject::Create("ClientPositions", o);
    // The start is the first child of ClientPositions, so the target of seat i is child i + 1
    // there, while the seat itself is child i of Clients. Its position is that of graph point 0.
    GameObject::Create("Start", positions)->transform().SetPosition({-6, 0});
    for (size_t i = 0; i < seats.size(); ++i) {
        GameObject* seat = GameObject::Create("Seat" + std::to_string(i), clients);
        seat->AddComponent<engine::Animator>();
        GameObject::Create("Seat" + std::to_string(i), positions)->transform().SetPosition(seats[i]);
    }
    GameObject::Create("Dish", o);
    GameObject* panel = GameObject::Create("Order", o);
    // The bubble must stay the panel's first child, because the visit test reads it with
    // GetChild(0).
    GameObject* bubble = GameObject::Create("Bubble", panel);
    GameObject* hearts = GameObject::Create("Hearts", bubble);
    for (int i = 0; i < 3; ++i) MakeHeart(hearts, "Heart" + std::to_string(i));
    // The slots count from 1, unlike the hearts and seats, which count from 0.
    for (int i = 1; i <= 2; ++i)
        GameObject::Create("Slot" + std::to_string(i), bubble)->AddComponent<engine::Image>();
    // Added after the hearts and slots, so the order component finds a finished bubble.
    panel->AddComponent<ClientPlaceOrder>();
    return o->AddComponent<ClientPlace>();
}

}  // namespace

// Sit leads to Seated from any state, so a seat can start a new visit from wherever the last one
// ended. Each Next then goes one step further: Seated, Menu, Waiting, Eating. Each call returns a
// new controller, which lets tests tell two looks apart by comparing pointers.
std::shared_ptr<engine::AnimatorController> LookController() {
    std::string error;
    auto c = engine::AnimatorController::Parse(
        R"({"parameters":[{"name":"Speed","type":"Float"},{"name":"DirectionX","type":"Float"},
            {"name":"DirectionY","type":"Float"},{"name":"SitDirection","type":"Float"},
            {"name":"Sit","type":"Trigger"},{"name":"Next","type":"Trigger"}],
            "layers":[{"name":"Base","states":[{"name":"ResetAnimation"},{"name":"Seated"},{"name":"Menu"},
              {"name":"Waiting"},{"name":"Eating"}],
              "transitions":[
                {"from":"AnyState","to":"Seated","conditions":[{"parameter":"Sit","mode":"If"}]},
                {"from":"Seated","to":"Menu","conditions":[{"parameter":"Next","mode":"If"}]},
                {"from":"Menu","to":"Waiting","conditions":[{"parameter":"Next","mode":"If"}]},
                {"from":"Waiting","to":"Eating","conditions":[{"parameter":"Next","mode":"If"}]}]}]})",
        "look", error);
    EXPECT_TRUE(c) << error;
    return c;
}

// LookSet(3) holds three separate controllers with the same content.
std::shared_ptr<ClientAnimationSet> LookSet(int looks) {
    auto set = std::make_shared<ClientAnimationSet>();
    for (int i = 0; i < looks; ++i) set->Add(LookController());
    return set;
}

// Objects are made in the order in which later ones need them, and each test gets a fresh world.
// The seed goes to the engine, so two worlds with the same seed draw the same random numbers.
VisitWorld::VisitWorld(uint64_t seed) : engine(engine::EngineOptions{seed}) {
    // A wide screen: the tray uses its wide panel.
    GameController::isSquareScreen = false;
    GameObject* graphObject = GameObject::Create("Waypoints");
    BuildGraph(*graphObject->AddComponent<Graph>());
    graphObject->AddComponent<CWaypoints>();

    GameObject* canvas = GameObject::Create("Canvas");
    level = canvas->AddComponent<LevelController>();
    money = GameObject::Create("MoneyBar", canvas)->AddComponent<MoneyBar>();
    level->MoneyBar = money;
    // Resources are told apart by which sprite object they point to, so empty sprites are enough
    // here.
    coffee = std::make_shared<engine::Sprite>();
    cake = std::make_shared<engine::Sprite>();
    pie = std::make_shared<engine::Sprite>();
    level->PayoffSprite = std::make_shared<engine::Sprite>();
    level->PhotoSprite = std::make_shared<engine::Sprite>();
    // Coffee and cake are made known to the level, while pie is left out, so a test that needs it
    // there has to add it.
    level->AddExistResourse(coffee);
    level->AddExistResourse(cake);

    GameObject* tray = GameObject::Create("Tray", canvas);
    // The tray is off while it is built, so Inventory already has its panel when it is switched
    // on.
    tray->SetActive(false);
    GameObject* slots = GameObject::Create("Slots", tray);
    for (int i = 0; i < 5; ++i) {
        GameObject* slot = GameObject::Create("Slot" + std::to_string(i), slots);
        slot->AddComponent<engine::Image>();
        GameObject::Create("Icon", slot)->AddComponent<engine::Image>();
    }
    tray->AddComponent<Inventory>()->InventoryPanel = slots;
    tray->SetActive(true);

    // The two workers stand exactly on graph points 12 and 13, their homes.
    waiter = MakeWorker("Waiter", WorkerType::WAITER, {0, -2});
    brother = MakeWorker("Brother", WorkerType::BROTHER, {2, -2});

    // Stands at the entrance, graph point 0, with an image child that carries the animator, as the
    // workers have.
    GameObject* clientTemplate = GameObject::Create("ClientTemplate");
    clientTemplate->transform().SetPosition({-6, 0});
    GameObject::Create("image", clientTemplate)->AddComponent<engine::Animator>();
    clientTemplate->AddComponent<Client>();

    // The seats lie on the ends of the graph's branches: table A's on point 5, table B's on points
    // 8 and 11. A seat elsewhere would have no road point of its own.
    tableA = MakePlace("TableA", {0, 3}, {{0, 3}});
    tableB = MakePlace("TableB", {4, 3}, {{3, 3.5f}, {5, 3.5f}});
    // One frame goes by before the workers are shown, so a test starts with a level that has
    // already run once.
    engine.Step(kStep);
    Worker::ShowAllWorkers();
}

// The component pointers do not own what they point to. The engine is the first member and so the
// last to be destroyed, after the sprites held here.
VisitWorld::~VisitWorld() = default;

// A refused item fails the test here, where the cause is plain, and not later when the waiter has
// nothing to bring.
void VisitWorld::PutOnTray(const Resource& r) {
    EXPECT_TRUE(Inventory::ChangeInventoryObject(r, 1));
}

int VisitWorld::OnTray(const Resource& r) const {
    return Inventory::GetResourceCount(r);
}

void VisitWorld::Run(double seconds) {
    // The small margin absorbs the rounding of repeated additions. Run(0.5) is meant to take 30
    // frames, and a sum that ends just below 0.5 would otherwise add a 31st.
    for (double t = 0; t < seconds - 1e-9; t += kStep) engine.Step(kStep);
}

double VisitWorld::Now() const {
    return engine::Time::time();
}

std::vector<std::string> Kinds(const ClientPlace::Script& script) {
    using P = ClientPlace;
    // The match is by exact type, not by dynamic_cast, so a state class derived from another gets
    // its own name and not its base's. A new state class needs a line here before scripts can be
    // compared by it.
    static const std::vector<std::pair<std::type_index, std::string>> names{
        {typeid(P::Reset), "Reset"},
        {typeid(P::NotEndLevelReset), "NotEndLevelReset"},
        {typeid(P::AddAndWaitClient), "AddAndWaitClient"},
        {typeid(P::Occupied), "Occupied"},
        {typeid(P::ShowOrder), "ShowOrder"},
        {typeid(P::ShowOrderBox), "ShowOrderBox"},
        {typeid(P::Eat), "Eat"},
        {typeid(P::Payoff), "Payoff"},
        {typeid(P::PayoffBox), "PayoffBox"},
        {typeid(P::HeroPayoff), "HeroPayoff"},
        {typeid(P::Free), "Free"},
        {typeid(P::GetDishOff), "GetDishOff"},
        {typeid(P::TutorialMoover), "T"},
        {typeid(P::ShowPhotoOrder), "ShowPhotoOrder"}};
    std::vector<std::string> kinds;
    for (auto& state : script) {
        const P::State& s = *state;
        // A kind missing from the table comes out as "?", which keeps the list's length and makes
        // the comparison fail at the right place.
        std::string kind = "?";
        for (auto& [type, name] : names)
            if (type == std::type_index(typeid(s))) kind = name;
        kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace game::testing
