/*
 * Carries out the steps of a visit as routines that act on one place. Steps that need a worker
 * suspend in the place's AwaiteCycle with an order, while their CallWorker and WorkerArrived
 * methods handle the worker's side. The place's patience links the steps: a value below zero makes
 * later orders, meals and payments skip their work, and what is left decides bonuses and tips.
 * Step objects keep just their fixed settings, so anything that changes during a visit is stored
 * in the place, its panel, the level or the award counters.
 */
#include "game/level/visits/ClientPlaceStates.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneQuery.h"
#include "game/actors/Worker.h"
#include "game/common/AwardProgress.h"
#include "game/level/LevelController.h"
#include "game/level/visits/Client.h"
#include "game/level/visits/ITutorialControl.h"

namespace game {

namespace {

LevelController* Level() {
    return LevelController::Instance;
}

bool IsEndLevel() {
    return Level() && Level()->IsEndLevel;
}

bool Spoiled(const ClientPlace& place) {
    // Patience of exactly 0 is not yet spoiled.
    return place.AngryTime() < 0;
}

WorkerType OwnTypeOr(WorkerType stateType, WorkerType placeType) {
    // CLICK in a step stands for no choice of its own, so the place's worker type is used; any
    // other type overrides the place.
    return stateType == WorkerType::CLICK ? placeType : stateType;
}

// Every step of a visit is a routine that takes the place by reference: the
// place's LiveCycle awaits each to its end, and the place owns that routine,
// so the engine stops it before the place is gone.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)

// Steps 1 to 3 of an order: take the next order and wait for it with
// patience. Answers through `waited` whether there was an order to wait for.
engine::Routine WaitForOrder(ClientPlace& place, OrderSequence& orders, bool& waited) {
    waited = false;
    // The order is taken before the patience is tested, so a spoiled visit still uses up its entry
    // and steps sharing the sequence stay in turn.
    Order order = orders.Next();
    if (Spoiled(place) || order.empty()) co_return;
    waited = true;
    co_await place.AwaiteCycle(std::move(order));
}

void CallOrderWorker(ClientPlace& place, WorkerType type) {
    Worker::AddTarget(&place, OwnTypeOr(type, place.HeroType), true);
}

void OrderWorkerArrived(ClientPlace& place, Worker& w) {
    if (place.GetNeedResourses() > 0 && Level())
        Level()->CheckFoodBonus("PayoffStack", place.IncomePosition());
    // Started as a separate routine of the place, so the worker's arrival does not block until the
    // work is done.
    place.StartRoutine(place.WorkingPlace(&w, "Work", 0.4f));
}

void PrepareGoldenHearts(ClientPlace& place, bool isBonus) {
    // The one golden heart is the last, which still holds patience just while AboveTwoHearts is
    // true, the condition for the bonus in the payoff steps.
    if (place.OrderPanel) place.OrderPanel->SetGoldenHeartsCount(isBonus ? 1 : 0);
}

// The patience above the first two hearts: the client is fully satisfied.
bool AboveTwoHearts(const ClientPlace& place) {
    const ClientPlaceOrder* panel = place.OrderPanel;
    return panel && place.AngryTime() > panel->HeartScale(0) + panel->HeartScale(1);
}

}  // namespace

engine::Routine ClientPlace::Reset::Execute(ClientPlace& place) {
    // Zero counts as a real value here and empties the patience; a negative argument selects the
    // place's own.
    place.AngryTime(FullAngryTime >= 0 ? FullAngryTime : place.FullAngryTime);
    co_return;
}

engine::Routine ClientPlace::NotEndLevelReset::Execute(ClientPlace& place) {
    // Once the level has ended, -1 marks the visit as spoiled, so the order, payoff and eating
    // steps after it do nothing lasting while the closing steps still run.
    place.AngryTime(IsEndLevel() ? -1.f : place.FullAngryTime);
    co_return;
}

engine::Routine ClientPlace::AddAndWaitClient::Execute(ClientPlace& place) {
    // Free takes this 1 off again, so a script that contains this step needs Free as well or the
    // level's count stays too high.
    if (Level()) Level()->InGameClientCount += 1;
    std::shared_ptr<ClientAnimationSet> set = clientAnimationSets->Next();
    if (set) Client::AddTarget(place.ClientStartPoint, &place, place.ClientCount, *set);
    // Arrivals left from an earlier visit would satisfy the wait below at once.
    place.ArrivedClient.clear();
    co_await engine::Until(
        [&place] { return static_cast<int>(place.ArrivedClient.size()) >= place.ClientCount; });
}

engine::Routine ClientPlace::Occupied::Execute(ClientPlace& place) {
    if (Spoiled(place)) co_return;
    co_await engine::Seconds(ThinkTime >= 0 ? ThinkTime : place.ThinkTime);
}

engine::Routine ClientPlace::ShowOrder::Execute(ClientPlace& place) {
    bool waited = false;
    co_await WaitForOrder(place, *GetOrder, waited);
    // Patience may have run out during the wait, so it is tested again before money is given.
    if (!waited || Spoiled(place)) co_return;
    LevelController* level = Level();
    if (!level) co_return;
    // The patience used counts from the visit's last refill.
    if (place.FullAngryTime - place.AngryTime() < 10) {
        level->AddMoney("Fast", 10, place.IncomePosition());
        AwardProgress::Add("watches", 1);
    }
    if (place._workerArrivedCount <= 1) {
        level->AddMoney("FullOrder", 5, place.IncomePosition());
        AwardProgress::Add("full_order", 1);
    }
}

void ClientPlace::ShowOrder::CallWorker(ClientPlace& place) {
    CallOrderWorker(place, HeroType);
}

void ClientPlace::ShowOrder::WorkerArrived(ClientPlace& place, Worker& w) {
    OrderWorkerArrived(place, w);
}

engine::Routine ClientPlace::ShowOrderBox::Execute(ClientPlace& place) {
    bool waited = false;
    // The answer in waited is not needed, as no bonus depends on it.
    co_await WaitForOrder(place, *GetOrder, waited);
}

void ClientPlace::ShowOrderBox::CallWorker(ClientPlace& place) {
    CallOrderWorker(place, HeroType);
}

void ClientPlace::ShowOrderBox::WorkerArrived(ClientPlace& place, Worker& w) {
    OrderWorkerArrived(place, w);
}

engine::Routine ClientPlace::Eat::Execute(ClientPlace& place) {
    // A client who ran out of patience still moves on while the place is open.
    if (!(IsEndLevel() && Spoiled(place))) place.ClientNextAnimation();
    if (Spoiled(place)) co_return;
    place.ShowDish(true);
    // A negative argument is a share of the place's time: with a place time of 8 seconds, -1 gives
    // 8 and -0.5 gives 4.
    co_await engine::Seconds(FoodTime >= 0 ? FoodTime : place.FoodTime * -FoodTime);
}

void ClientPlace::Payoff::Prepare(ClientPlace& place) {
    PrepareGoldenHearts(place, isBonus);
}

engine::Routine ClientPlace::Payoff::Execute(ClientPlace& place) {
    LevelController* level = Level();
    // The panel is required because its heart scales are the thresholds for the tips.
    if (Spoiled(place) || !level || !place.OrderPanel) co_return;
    const ClientPlaceOrder& panel = *place.OrderPanel;
    // Tips below 1 are ignored, so the base never drops under 30. With scales 40, 30, 30 and no
    // tips, patience 75 passes both 40 and 70 and pays 30 + 10 + 10 = 50; exactly 40 pays 30.
    int amount = place.bonusTips < 1 ? 30 : 30 + place.bonusTips;
    if (place.AngryTime() > panel.HeartScale(0)) amount += 10;
    if (AboveTwoHearts(place)) {
        amount += 10;
        if (isBonus) level->AddBonus("FromClient", place.IncomePosition());
    }
    level->AddMoney("Order", amount, place.IncomePosition());
}

void ClientPlace::PayoffBox::Prepare(ClientPlace& place) {
    PrepareGoldenHearts(place, isBonus);
}

engine::Routine ClientPlace::PayoffBox::Execute(ClientPlace& place) {
    if (Spoiled(place) || !Level()) co_return;
    if (AboveTwoHearts(place) && isBonus) Level()->AddBonus("FromClient", place.IncomePosition());
}

engine::Routine ClientPlace::HeroPayoff::Execute(ClientPlace& place) {
    if (Spoiled(place) || !Level()) co_return;
    // Counted before the wait, so a client who loses patience while waiting to pay is still
    // counted as a guest.
    AwardProgress::Add("guests", 1);
    Order pay{Level()->PayoffSprite};
    co_await place.AwaiteCycle(std::move(pay));
    // The qualified name calls the base version directly; a virtual call would enter this method
    // again. It tests the patience itself, so nothing is paid if the wait spoiled the visit.
    co_await Payoff::Execute(place);
}

void ClientPlace::HeroPayoff::CallWorker(ClientPlace& place) {
    Worker::AddTarget(&place, OwnTypeOr(HeroType, place.PayoffHeroType), false);
}

void ClientPlace::HeroPayoff::WorkerArrived(ClientPlace& place, Worker& w) {
    place.GetNeedResourses();
    // The dish is cleared here when the worker collects, so scripts that use this step do without
    // GetDishOff.
    place.ShowDish(false);
    if (Level()) Level()->CheckMoneyBonus("OrderStack", place.IncomePosition());
    place.StartRoutine(place.WorkingPlace(&w, place.PayOffWorkerAnimation, 0.4f));
}

engine::Routine ClientPlace::Free::Execute(ClientPlace& place) {
    // There is no patience test, so spoiled visits also leave the count and release their place.
    if (Level()) Level()->InGameClientCount -= 1;
    place.FreePlace();
    co_return;
}

engine::Routine ClientPlace::GetDishOff::Execute(ClientPlace& place) {
    place.ShowDish(false);
    co_return;
}

engine::Routine ClientPlace::TutorialMoover::Execute(ClientPlace& place) {
    std::vector<ITutorialControl*> controls;
    if (const engine::Scene* scene = place.gameObject()->scene()) engine::ComponentsInScene(*scene, controls);
    // Without a tutorial the error is logged and the script goes on after a frame.
    if (controls.empty())
        engine::Log::Error(place.gameObject()->name() + " has a tutorial step but the level has no tutorial");
    else
        controls.front()->ShowNextHint();
    co_await engine::NextFrame();
}

engine::Routine ClientPlace::ShowPhotoOrder::Execute(ClientPlace& place) {
    if (Spoiled(place) || !Level() || !place.OrderPanel) co_return;
    const float remembered = place.AngryTime();
    place.AngryTime(20);
    ClientPlaceOrder& panel = *place.OrderPanel;
    // The scales come from level data and may be shorter than the two entries written below.
    if (panel.HeartsTimeScales.size() < 2) panel.HeartsTimeScales.resize(2, 0.f);
    // Heart 0 stands for nothing and is hidden, heart 1 takes all 20 units, and nothing is left
    // for heart 2, so a single heart shows although all three are set golden.
    panel.HeartsTimeScales[0] = 0;
    panel.HeartsTimeScales[1] = 20;
    panel.SetGoldenHeartsCount(3);
    Order photo{Level()->PhotoSprite};
    co_await place.AwaiteCycle(std::move(photo));
    co_await engine::Seconds(3);
    // The patience is not tested after the wait, so the bonus and the award are given even if the
    // photo came too late.
    if (Level()) Level()->AddBonus("FromPhoto", place.IncomePosition());
    AwardProgress::Add("photo", 1);
    // This goes back to the default scales, not to the values found at the start, and also undoes
    // the resize. It must come before the payment, which reads the same scales.
    panel.ResetHeartsTimeScales();
    panel.SetGoldenHeartsCount(0);
    // Restoring the earlier patience keeps the photo wait out of the later payment, even if that
    // wait went below zero.
    place.AngryTime(remembered);
}

void ClientPlace::ShowPhotoOrder::CallWorker(ClientPlace& place) {
    Worker::AddTarget(&place, WorkerType::BROTHER, true);
}

void ClientPlace::ShowPhotoOrder::WorkerArrived(ClientPlace& place, Worker& w) {
    place.GetNeedResourses();
    place.StartRoutine(place.WorkingPlace(&w, "Photo", 3.1f));
}

// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

}  // namespace game
