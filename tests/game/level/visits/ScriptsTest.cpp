// The scripts each kind of queue builds, step by step.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "VisitWorld.h"
#include "game/level/visits/ClientQueueVariants.h"
#include "game/level/visits/HardTutorialClientQueue.h"

namespace game::testing {
namespace {

using Steps = std::vector<std::string>;
using P = ClientPlace;

// Appends the whole block each time round, so Repeat({"a", "b"}, 2) gives a, b, a, b. Zero times
// gives an empty list.
Steps Repeat(const Steps& steps, int times) {
    Steps out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), steps.begin(), steps.end());
    return out;
}
// The left side is taken by value, so a chain such as Steps{...} + Ts(6) + Steps{...} grows a copy
// and leaves its operands as they were.
Steps operator+(Steps a, const Steps& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Round brackets pick the vector constructor that takes a count and a value: Ts(3) is T, T, T. "T"
// is the short name Kinds gives to a TutorialMoover state.
Steps Ts(int n) {
    return Steps(static_cast<size_t>(n), "T");
}

// Builds a queue with its two order lists and three look sets of one look each. The second list is
// empty unless given, which leaves the second orders out of the script. The tests create an engine
// or a VisitWorld before they call it.
template <class Q>
Q* MakeQueue(std::vector<OrderType> queue, std::vector<OrderType> second = {}) {
    auto* q = engine::GameObject::Create("Queue")->AddComponent<Q>();
    q->Queue = std::move(queue);
    q->SecondQueue = std::move(second);
    q->AnimationSets = {LookSet(1), LookSet(1), LookSet(1)};
    return q;
}

// Each row pairs a queue with the state kinds its script must hold, in order. Both orders lie in
// Queue, yet the regular script shows one order, since it covers a single visit. The one-client
// and delivery box queues instead repeat their serving block for each of the two orders.
TEST(Scripts, EachQueueKindBuildsItsOwnScript) {
    engine::Engine engine;
    const std::vector<OrderType> two{OrderType::Simple_1, OrderType::Simple_2};
    struct Case {
        const char* kind;
        ClientQueue* queue;
        Steps expected;
    };
    // A filled second list adds one more ShowOrder and Eat before the payoff. The delivery box row
    // has no AddAndWaitClient and no Free, and the photo-only row has no payoff step. In the
    // tutorial row the T steps must stand in exact numbers between the visit's own states: 1, 6,
    // 7, 1 and 2, so 17 of its 24 steps.
    const Case cases[] = {
        {"regular",
         MakeQueue<ClientQueue>(two),
         {"Reset", "AddAndWaitClient", "Occupied", "ShowOrder", "Eat", "HeroPayoff", "Free"}},
        {"regular with second orders",
         MakeQueue<ClientQueue>(two, {OrderType::Simple_1}),
         {"Reset", "AddAndWaitClient", "Occupied", "ShowOrder", "Eat", "ShowOrder", "Eat", "HeroPayoff",
          "Free"}},
        {"one client", MakeQueue<OneClientQueue>(two),
         Steps{"AddAndWaitClient", "Occupied"} +
             Repeat({"NotEndLevelReset", "ShowOrder", "Payoff", "Eat"}, 2) + Steps{"GetDishOff", "Free"}},
        {"tutorial", MakeQueue<TutorialClientQueue>(two),
         Steps{"Reset", "T", "AddAndWaitClient", "Occupied"} + Ts(6) + Steps{"ShowOrder"} + Ts(7) +
             Steps{"Eat", "T", "HeroPayoff", "T", "T", "Free"}},
        {"photo",
         MakeQueue<PhotoClientQueue>(two),
         {"Reset", "AddAndWaitClient", "Occupied", "ShowOrder", "Eat", "ShowPhotoOrder", "Eat", "HeroPayoff",
          "Free"}},
        {"photo only",
         MakeQueue<TantamarescaClientQueue>(two),
         {"Reset", "AddAndWaitClient", "Occupied", "ShowPhotoOrder", "Eat", "Free"}},
        {"delivery box", MakeQueue<DeliveryBoxQueue>(two),
         Steps{"Occupied"} + Repeat({"NotEndLevelReset", "ShowOrderBox", "PayoffBox", "Eat"}, 2)},
    };
    // The row's kind goes into the message, because a mismatch would otherwise show two lists
    // without telling which queue built them.
    for (const Case& c : cases) EXPECT_EQ(Kinds(c.queue->GetClientPlaceStatesOrder()), c.expected) << c.kind;
}

// Four lists with one order each make four clients, and their sections follow one another in a
// single script. The T steps are placed differently in each section, so swapped sections would
// fail the comparison.
TEST(Scripts, HardTutorialHoldsOneSectionPerFilledList) {
    engine::Engine engine;
    auto* q = MakeQueue<HardTutorialClientQueue>({OrderType::Simple_1}, {OrderType::Hard_1});
    q->ThirdQueue = {OrderType::Simple_2};
    q->photoOrder = {OrderType::Simple_1};
    EXPECT_EQ(q->GetClientsCount(), 4);
    const Steps first = Steps{"Reset", "T", "AddAndWaitClient", "Occupied"} + Ts(2) +
                        Steps{"ShowOrder", "T", "Eat", "T", "HeroPayoff", "Free"};
    const Steps second = Steps{"Reset", "T", "AddAndWaitClient", "Occupied"} + Ts(5) +
                         Steps{"ShowOrder", "T", "Eat", "T", "HeroPayoff", "Free"};
    const Steps third = Steps{"Reset", "AddAndWaitClient", "Occupied", "ShowOrder"} + Ts(4) +
                        Steps{"Eat", "T", "HeroPayoff", "Free"};
    const Steps photo =
        Steps{"Reset", "AddAndWaitClient", "Occupied"} + Ts(4) +
        Steps{"ShowOrder", "Eat", "T", "ShowPhotoOrder", "T", "Eat", "T", "HeroPayoff", "T", "Free"};
    // The indexes used below come from the section lengths. The sections hold 12, 15, 12 and 17
    // states, so the photo client's Reset is at 12 + 15 + 12 = 39. In the first section Eat is at
    // 8, after Reset, T, AddAndWaitClient, Occupied, T, T, ShowOrder and T.
    auto script = q->GetClientPlaceStatesOrder();
    EXPECT_EQ(Kinds(script), first + second + third + photo);
    // The first three clients never lose patience; the photo client has the place's own.
    EXPECT_EQ(dynamic_cast<P::Reset&>(*script[0]).FullAngryTime, std::numeric_limits<float>::max());
    EXPECT_EQ(dynamic_cast<P::Reset&>(*script[first.size() + second.size() + third.size()]).FullAngryTime,
              -1.f);
    // A reference dynamic_cast throws when the state is of another kind, so a shifted script fails
    // here instead of reading a wrong field.
    EXPECT_EQ(dynamic_cast<P::Eat&>(*script[8]).FoodTime, -0.25f);

    // An emptied list takes its whole section with it: the count falls from 4 to 2 and the script
    // from 56 states to 12 + 17 = 29. The same queue is asked again, so the script must come from
    // the lists as they are now.
    q->ThirdQueue.clear();
    q->SecondQueue.clear();
    EXPECT_EQ(q->GetClientsCount(), 2);
    EXPECT_EQ(Kinds(q->GetClientPlaceStatesOrder()), first + photo);
}

// In a photo queue's script index 4 is the first Eat and index 7 the HeroPayoff. The queue's own
// isBonus is switched on first, to show that the payoff state does not take it over.
TEST(Scripts, PhotoVisitsEatHalfTimeAndPayWithoutGoldenHeart) {
    engine::Engine engine;
    auto* q = MakeQueue<PhotoClientQueue>({OrderType::Simple_1});
    q->isBonus = true;
    auto script = q->GetClientPlaceStatesOrder();
    EXPECT_EQ(dynamic_cast<P::Eat&>(*script[4]).FoodTime, -0.5f);
    EXPECT_FALSE(dynamic_cast<P::HeroPayoff&>(*script[7]).isBonus);
    EXPECT_EQ(dynamic_cast<P::HeroPayoff&>(*script[7]).HeroType, WorkerType::CLICK);
}

// Building the script also changes the queue's places, which is why its result is not used here.
// Table A is in ClientPlases and gets the multiplier 0, while table B is not listed and keeps 1.
TEST(Scripts, DeliveryBoxPatienceNeverRunsDown) {
    VisitWorld world;
    auto* q = MakeQueue<DeliveryBoxQueue>({OrderType::Simple_1});
    q->ClientPlases = {world.tableA};
    q->GetClientPlaceStatesOrder();
    EXPECT_EQ(world.tableA->timeScaleMultiplyer, 0.f);
    EXPECT_EQ(world.tableB->timeScaleMultiplyer, 1.f);
}

}  // namespace
}  // namespace game::testing
