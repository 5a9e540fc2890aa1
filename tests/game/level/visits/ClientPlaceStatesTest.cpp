// Patience, hand-over, payments, bonuses, eating and photos at one place.
#include <gtest/gtest.h>

#include <cmath>

#include "VisitWorld.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace game::testing {
namespace {

using P = ClientPlace;

// Runs one state at the place and answers how long it took.
double RunState(VisitWorld& world, P::State& state, double maxSeconds = 60) {
    // The state runs as a routine of table A while the world is stepped. A state that never
    // finishes is not reported here; the answer is then about maxSeconds, so callers have to check
    // the time or the effects.
    ClientPlace& place = *world.tableA;
    const double start = world.Now();
    engine::RoutineHandle h = place.StartRoutine(state.Execute(place));
    world.RunUntil([&] { return !h.running(); }, maxSeconds);
    return world.Now() - start;
}

TEST(ClientPlaceWait, PatienceDrainsOneUnitASecondOverTheHearts) {
    VisitWorld world;
    ClientPlace& place = *world.tableA;
    place.AngryTime(100);
    // The hearts' spans of 40, 30 and 30 units set the times checked below: heart 2 goes after 30
    // s, heart 1 after 60 s, and the wait ends after 100 s. The checks stand about half a second
    // to either side of each moment.
    engine::RoutineHandle wait = place.StartRoutine(place.AwaiteCycle(Order{world.coffee}));
    const auto shown = [&](size_t i) {
        return place.OrderPanel->ActiveHearts[i]->gameObject()->parent()->activeSelf();
    };
    world.Run(29.5);
    EXPECT_TRUE(shown(2));
    world.Run(1);
    EXPECT_FALSE(shown(2));
    EXPECT_TRUE(shown(1));
    world.Run(30);
    EXPECT_FALSE(shown(1));
    EXPECT_TRUE(shown(0));
    world.Run(39);
    EXPECT_TRUE(wait.running());
    world.Run(1.1);
    EXPECT_FALSE(wait.running());
    EXPECT_LT(place.AngryTime(), 0);
    // The wait stops at the first step that takes patience below zero. Its value stays just under
    // zero even though the world runs on for about another half second.
    EXPECT_GT(place.AngryTime(), -0.02);
}

TEST(ClientPlaceWait, WithoutPatienceLossOnlyTheDeliveryEndsTheWait) {
    VisitWorld world;
    ClientPlace& place = *world.tableA;
    // A multiplier of 0 stops the drain, so patience is still exactly 100 after 300 s.
    place.timeScaleMultiplyer = 0;
    place.AngryTime(100);
    engine::RoutineHandle wait = place.StartRoutine(place.AwaiteCycle(Order{world.coffee}));
    world.Run(300);
    EXPECT_TRUE(wait.running());
    EXPECT_EQ(place.AngryTime(), 100);
    world.PutOnTray(world.coffee);
    // The answer counts the entries that left the order, not those still open: here the single
    // coffee.
    EXPECT_EQ(place.GetNeedResourses(), 1);
    // The hand-over only changes the order; the waiting routine needs one more step to notice that
    // nothing is left.
    world.Run(VisitWorld::kStep);
    EXPECT_FALSE(wait.running());
}

TEST(ClientPlaceWait, AnOrderWithoutPatienceIsDroppedWhenTheLevelIsOver) {
    // A delivery box still waiting when the place has closed keeps its order
    // while guests are being served; when the last one has left, its bubble goes.
    VisitWorld world;
    ClientPlace& place = *world.tableA;
    place.timeScaleMultiplyer = 0;
    place.AngryTime(100);
    // One guest still in the room keeps the order alive after closing. The end of the level and a
    // count of 0 are both needed to drop it.
    world.level->InGameClientCount = 1;
    engine::RoutineHandle wait = place.StartRoutine(place.AwaiteCycle(Order{world.coffee}));
    engine::GameObject* bubble = place.OrderPanel->gameObject()->GetChild(0);
    world.level->IsEndLevel = true;
    world.Run(5);
    EXPECT_TRUE(wait.running());
    EXPECT_TRUE(bubble->activeSelf());
    world.level->InGameClientCount = 0;
    world.Run(VisitWorld::kStep);
    EXPECT_FALSE(wait.running());
    EXPECT_FALSE(bubble->activeSelf());
    // Negative patience marks the visit as failed, and a payoff that follows gives neither money
    // nor a heart for it.
    EXPECT_LT(place.AngryTime(), 0) << "no heart for a dropped delivery";
}

TEST(ClientPlaceWait, HandOverTakesOneTrayItemPerEntryAndDropsWhatCannotBeMade) {
    VisitWorld world;
    ClientPlace& place = *world.tableA;
    place.AngryTime(100);
    // Coffee is ordered twice but the tray gets one, so the second coffee entry must survive. The
    // pie leaves the order without ever being on the tray.
    place.StartRoutine(place.AwaiteCycle(Order{world.coffee, world.pie, world.coffee, world.cake}));
    world.PutOnTray(world.coffee);
    EXPECT_EQ(place.GetNeedResourses(), 2) << "one coffee handed over, the pie dropped";
    EXPECT_EQ(place.NeedRes, (Order{world.coffee, world.cake}));
    // The count goes up once per hand-over, not per entry: two entries left the order in this
    // call, yet it stands at 1.
    EXPECT_EQ(place._workerArrivedCount, 1);
    EXPECT_EQ(world.OnTray(world.coffee), 0);
    engine::GameObject* bubble = place.OrderPanel->gameObject()->GetChild(0);
    // Slot 2 is still in use because two entries remain, the coffee and the cake.
    EXPECT_TRUE(bubble->GetChild(2)->activeSelf());
    world.PutOnTray(world.cake);
    EXPECT_EQ(place.GetNeedResourses(), 1);
    EXPECT_EQ(place.NeedRes, Order{world.coffee});
    EXPECT_EQ(place._workerArrivedCount, 2);
}

TEST(Payoff, PaysByThePatienceLeftWithTipsAndTheGoldenHeart) {
    struct Case {
        float patience;
        int tips;
        int money;
        int hearts;
    };
    // The limits match the hearts still showing: up to 40 pays 30, above 40 up to 70 pays 40, and
    // above 70 pays 50 with a heart. Tips are added on top, so patience 55 with 5 tips gives 40 +
    // 5 = 45. Negative patience pays nothing.
    for (Case c : {Case{30, 0, 30, 0}, Case{40, 0, 30, 0}, Case{40.01f, 0, 40, 0}, Case{70, 0, 40, 0},
                   Case{70.01f, 0, 50, 1}, Case{100, 0, 50, 1}, Case{30, 5, 35, 0}, Case{55, 5, 45, 0},
                   Case{90, 5, 55, 1}, Case{-0.5f, 0, 0, 0}}) {
        // A new world for each case starts money and hearts from zero, so the totals checked
        // belong to one payoff.
        VisitWorld world;
        P::Payoff pay(true);
        pay.Prepare(*world.tableA);
        world.tableA->bonusTips = c.tips;
        world.tableA->AngryTime(c.patience);
        RunState(world, pay);
        EXPECT_EQ(world.Money(), c.money) << c.patience << " tips " << c.tips;
        EXPECT_EQ(world.level->heartCount, c.hearts) << c.patience << " tips " << c.tips;
    }
}

TEST(Payoff, DeliveryBoxGivesOnlyTheHeart) {
    VisitWorld world;
    P::PayoffBox pay(true);
    // Patience of 100 would bring 50 in money from the ordinary payoff above.
    world.tableA->AngryTime(100);
    RunState(world, pay);
    EXPECT_EQ(world.Money(), 0);
    EXPECT_EQ(world.level->heartCount, 1);
}

TEST(ShowOrder, QuickAndOneTripDeliveriesEarnBonuses) {
    // Deliveries: when the waiter arrives, and what is on the tray then (0 coffee, 1 cake).
    struct Delivery {
        double at;
        std::vector<int> items;
    };
    struct Case {
        const char* what;
        std::vector<Delivery> deliveries;
        int money;
    };
    // Finishing within 10 s earns 10, and bringing everything in one trip earns 5. The delivery at
    // 10.02 s just misses the first bonus and keeps the second. The two visits lose the one-trip
    // bonus, but the chain's 5 brings them to the same 15.
    const Case cases[] = {
        {"after 9 s", {{9, {0, 1}}}, 10 + 5},
        {"after 10 s", {{10.02, {0, 1}}}, 5},
        // Quick but in two visits; the second comes within the delivery chain window (+5).
        {"two visits", {{2, {0}}, {4, {1}}}, 10 + 5},
    };
    for (const Case& c : cases) {
        VisitWorld world;
        ClientPlace& place = *world.tableA;
        place.AngryTime(100);
        const Resource items[] = {world.coffee, world.cake};
        auto orders = std::make_shared<QueueOrders>(std::vector<OrderType>{OrderType::Simple_2}, Order{},
                                                    [&](OrderType) {
                                                        return Order{world.coffee, world.cake};
                                                    });
        P::ShowOrder show(orders, WorkerType::CLICK);
        engine::RoutineHandle h = place.StartRoutine(show.Execute(place));
        double t = 0;
        for (const Delivery& d : c.deliveries) {
            // Delivery times count from the start of the order, so only the difference to the
            // previous one is run.
            world.Run(d.at - t);
            t = d.at;
            // The tray has to be filled before the waiter arrives, as the arrival is what hands
            // the goods over.
            for (int i : d.items) world.PutOnTray(items[i]);
            show.WorkerArrived(place, *world.waiter);
        }
        world.Run(0.5);
        EXPECT_FALSE(h.running()) << c.what;
        EXPECT_EQ(world.Money(), c.money) << c.what;
    }
}

TEST(ShowOrder, ClickSendsThePlacesWorkerAndSpoiledVisitsStillUseAnOrder) {
    VisitWorld world;
    ClientPlace& place = *world.tableA;
    int drawn = 0;
    auto orders =
        std::make_shared<QueueOrders>(std::vector<OrderType>{OrderType::Simple_1}, Order{}, [&](OrderType) {
            ++drawn;
            return Order{world.coffee};
        });
    P::ShowOrder show(orders, WorkerType::CLICK);
    // Patience already below zero stands for a spoiled visit. Its order is still drawn from the
    // queue, once, and is gone again when the state ends.
    place.AngryTime(-1);
    RunState(world, show);
    EXPECT_EQ(drawn, 1);
    EXPECT_FALSE(place.NeedRes.has_value());

    // The state was built with CLICK, so the worker is chosen by the place's own HeroType at the
    // moment of the call.
    place.HeroType = WorkerType::BROTHER;
    show.CallWorker(place);
    EXPECT_EQ(world.brother->targets.size(), 1u);
    EXPECT_TRUE(world.waiter->targets.empty());
}

TEST(Eat, EatingTimeComesFromTheArgumentOrThePlace) {
    struct Case {
        float argument;
        float placeTime;
        double seconds;
    };
    // A positive argument is the eating time in seconds. A negative one is a share of the place's
    // FoodTime: -0.25 with 5 gives 1.25 s, and -1 gives the whole time.
    for (Case c : {Case{-0.25f, 5, 1.25}, Case{2, 5, 2}, Case{-1, 4, 4}, Case{-0.5f, 5, 2.5}}) {
        VisitWorld world;
        world.tableA->FoodTime = c.placeTime;
        world.tableA->AngryTime(50);
        P::Eat eat(c.argument);
        // A routine can only end on a step, hence the tolerance of one and a half steps.
        EXPECT_NEAR(RunState(world, eat), c.seconds, 1.5 * VisitWorld::kStep) << c.argument;
        EXPECT_TRUE(world.tableA->Dish->activeSelf()) << "the dish stays until it is taken";
    }
}

TEST(Eat, TheDishShowsTheGoodLastServedAndThePlateWithoutOne) {
    VisitWorld world;
    ClientPlace& place = *world.tableA;
    auto* plate = place.Dish->AddComponent<engine::SpriteRenderer>();
    // The pie sprite only serves as a recognisable picture of the empty plate; it is not ordered
    // in this test.
    const auto emptyPlate = world.pie;
    plate->sprite = emptyPlate;
    place.AngryTime(50);
    P::Eat eat(0.1f);
    RunState(world, eat);
    EXPECT_EQ(plate->sprite, emptyPlate) << "nothing handed over";
    // This wait stays open through the next meals, so the coffee and the cake are handed over one
    // at a time and the dish can be checked after each.
    place.StartRoutine(place.AwaiteCycle(Order{world.coffee, world.cake}));
    world.PutOnTray(world.coffee);
    place.GetNeedResourses();
    RunState(world, eat);
    EXPECT_EQ(plate->sprite, world.coffee);
    world.PutOnTray(world.cake);
    place.GetNeedResourses();
    RunState(world, eat);
    EXPECT_EQ(plate->sprite, world.cake);
    // Freeing the place forgets the good served last; otherwise the next guest would start with
    // the cake on the plate.
    place.FreePlace();
    RunState(world, eat);
    EXPECT_EQ(plate->sprite, emptyPlate) << "the next visit starts with the plate";
}

TEST(NotEndLevelReset, AfterClosingTheRestOfTheVisitFinishesAtOnceWithoutMoney) {
    VisitWorld world;
    world.level->IsEndLevel = true;
    int drawn = 0;
    auto orders =
        std::make_shared<QueueOrders>(std::vector<OrderType>{OrderType::Simple_1}, Order{}, [&](OrderType) {
            ++drawn;
            return Order{world.coffee};
        });
    ClientPlace& place = *world.tableA;
    // The whole visit, from the order to the freed place, has to pass in a single step. The order
    // is still drawn once, as in a spoiled visit, but no money is paid and no dish is left on the
    // table.
    place.SetOrder(
        {std::make_shared<P::NotEndLevelReset>(), std::make_shared<P::ShowOrder>(orders, WorkerType::CLICK),
         std::make_shared<P::Payoff>(false), std::make_shared<P::Eat>(-1.f), std::make_shared<P::Free>()});
    world.Run(VisitWorld::kStep);
    EXPECT_TRUE(place.IsFree());
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(world.Money(), 0);
    EXPECT_FALSE(place.Dish->activeSelf());
}

TEST(ShowPhotoOrder, HeartIsGivenAnywayAndThePhotoCostsNoPatience) {
    VisitWorld world;
    ClientPlace& place = *world.tableA;
    ClientPlaceOrder& panel = *place.OrderPanel;
    place.AngryTime(55);
    P::ShowPhotoOrder photo;
    engine::RoutineHandle h = place.StartRoutine(photo.Execute(place));
    EXPECT_EQ(place.NeedRes, Order{world.level->PhotoSprite});
    // While the photo is awaited the panel's hearts are rescaled: heart 0 has no span and is
    // hidden, and heart 1 is golden, its fill being Hearts[4 * 1 + 3].
    EXPECT_EQ(panel.HeartsTimeScales, (std::vector<float>{0, 20, 30}));
    EXPECT_EQ(panel.ActiveHearts[1], panel.Hearts[7]) << "the photo's heart is golden";
    EXPECT_FALSE(panel.ActiveHearts[0]->gameObject()->parent()->activeSelf());
    world.Run(19.9);
    EXPECT_TRUE(place.NeedRes.has_value() && !place.NeedRes->empty()) << "the icon stays until the wait ends";
    // The heart comes about 3 s after the 20 s wait: none yet at 22.9 s, given by 23.2 s, although
    // nobody took the photo.
    world.Run(3);
    EXPECT_EQ(world.level->heartCount, 0);
    world.Run(0.3);
    EXPECT_FALSE(h.running());
    EXPECT_EQ(world.level->heartCount, 1);
    // Patience and the heart spans are put back as they were, so the photo does not change what
    // the guest pays later. Hearts[9] is the plain fill of heart 2.
    EXPECT_EQ(place.AngryTime(), 55);
    EXPECT_EQ(panel.HeartsTimeScales, (std::vector<float>{40, 30, 30}));
    EXPECT_EQ(panel.ActiveHearts[2], panel.Hearts[9]);
}

TEST(ShowPhotoOrder, TheBrotherTakesThePhotoOnAClick) {
    VisitWorld world;
    ClientPlace& place = *world.tableA;
    place.SetOrder({std::make_shared<P::Reset>(-1.f), std::make_shared<P::ShowPhotoOrder>()});
    // The click comes before the world has made a step, so the photo state must already be active
    // when SetOrder returns.
    place.OnMouseDown();
    ASSERT_EQ(world.brother->targets.size(), 1u);
    // An order that is present but empty means the photo has been taken. The limit of 15 s is
    // below the 20 s wait, so running out of time cannot pass for the brother's work.
    ASSERT_TRUE(world.RunUntil([&] { return place.NeedRes && place.NeedRes->empty(); }, 15));
    world.Run(3.05);
    EXPECT_EQ(world.level->heartCount, 1) << "3 s after the photo";
    // The heart comes at 3 s and the brother is released at 3.1 s. The checks at 3.05 s and 3.15 s
    // fall on both sides of his release.
    EXPECT_EQ(world.brother->targets.size(), 1u) << "the brother poses for 3.1 s";
    world.Run(0.1);
    EXPECT_TRUE(world.brother->targets.empty());
}

}  // namespace
}  // namespace game::testing
