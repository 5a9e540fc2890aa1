/*
 * Works out which object to click next so that a wanted item ends up on the tray. Scan records the
 * scene's stations and has to run before planning; Next then starts a recursive search through
 * Plan, which asks PlanAt about stations and PlanCraft about recipes on the tray. When something
 * is lacking, the search goes down to the missing resource or the empty counter, and a click found
 * there is what comes back. Nothing is tapped here: the caller acts on the returned step and
 * passes in a check for objects it has already tapped.
 */
#include "game/bot/Kitchen.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/SceneQuery.h"
#include "game/objects/FlagUseCounter.h"
#include "game/objects/HeartOutput.h"
#include "game/objects/Inventory.h"
#include "game/objects/IsotopControler.h"
#include "game/objects/Output.h"
#include "game/objects/ProcessTimer.h"
#include "game/objects/WorkerController.h"

namespace game {

namespace {

// Recipes and feeding chains are short; this bounds the search through them.
constexpr int kMaxDepth = 4;

// A dish that is done (STEADY) counts as busy too; an object without a timer never does.
bool Busy(const ProcessTimer* timer) {
    return timer && timer->State != ProcessTimerState::IDLE;
}

// The first slot, in the tray's order, that an added ingredient would go to.
const InventoryObject* SlotFor(const Inventory& tray, const Resource& added) {
    // An empty slot is looked up with a null current item, so a recipe that starts from nothing
    // matches it.
    for (const auto& slot : tray.inventoryObjects)
        if (tray.Crafts.count({slot.count > 0 ? slot.Shown() : nullptr, added})) return &slot;
    return nullptr;
}

}  // namespace

// The lists from TraySources and FeedersOf point into stations_, so they must not be kept across a
// new scan.
void Kitchen::Scan(engine::Scene& scene) {
    stations_.clear();
    for (WorkerController* c : engine::ComponentsInScene<WorkerController>(scene, true)) {
        Station s;
        s.object = c->gameObject();
        s.controller = c;
        s.output = c->GetComponent<Output>();
        if (!s.output) continue;
        s.counter = c->GetComponent<UseCounter>();
        s.timer = c->GetComponent<ProcessTimer>();
        s.givesHearts = dynamic_cast<HeartOutput*>(s.output.get()) != nullptr;
        // A heart output's dependent counter is woken after a delay (a flowerpot
        // blooming again), not filled by the click: it feeds nothing.
        s.feedsOthers =
            !s.givesHearts && !s.output->DependedObjects.empty() && s.output->DependedObjects.front();
        stations_.push_back(std::move(s));
    }
}

// A plate's use count is a code for the combination on it: with 1 on the plate and 2 to add, the
// table must have an entry for 3. A plain counter ignores the amount and just has to be below its
// maximum.
bool Kitchen::Accepts(const UseCounter& counter, int add) {
    if (auto* plate = dynamic_cast<const FlagUseCounter*>(&counter))
        return !plate->TimerIsUnableToUse() && plate->UseCount() < plate->MaxUseCount() &&
               plate->CountToCraftSprites.count(plate->UseCount() + add) != 0;
    return !counter.TimerBusy() && counter.UseCount() < counter.MaxUseCount();
}

bool Kitchen::Ready(const Station& s) const {
    if (!s.object || !s.object->activeInHierarchy() || !s.output) return false;
    if (s.counter && (!s.counter->IsReady() || s.counter->UseCount() <= 0)) return false;
    if (s.timer && s.timer->State != ProcessTimerState::STEADY) return false;
    if (s.controller->NeedResourse && Inventory::GetResourceCount(s.controller->NeedResourse) == 0)
        return false;
    // A visitor waiting at a stand that gives hearts (a reader, boots to shine) needs
    // nothing from the tray: the use on its counter is the visitor.
    if (s.givesHearts && !s.feedsOthers && !s.output->Resourse) return true;
    // The result of this call with a count of 0 is taken as whether the tray can accept the dish
    // now.
    if (!s.feedsOthers) return s.output->Resourse && Inventory::ChangeInventoryObject(s.output->Resourse, 0);
    return std::any_of(s.output->DependedObjects.begin(), s.output->DependedObjects.end(),
                       [&](const engine::Ref<UseCounter>& d) { return d && Accepts(*d, s.output->Count); });
}

std::vector<const Station*> Kitchen::TraySources() const {
    std::vector<const Station*> out;
    for (const Station& s : stations_)
        if (!s.feedsOthers && !s.givesHearts) out.push_back(&s);
    return out;
}

// Gives the recipe's result when some slot would combine with the item, and otherwise the item
// itself, so that the caller can compare it with what guests order.
Resource Kitchen::LandsAs(const Resource& r) {
    Inventory* tray = Inventory::Instance;
    if (!tray) return r;
    const InventoryObject* slot = SlotFor(*tray, r);
    if (!slot) return r;
    auto recipe = tray->Crafts.find({slot->count > 0 ? slot->Shown() : nullptr, r});
    return recipe == tray->Crafts.end() ? r : recipe->second;
}

std::vector<engine::GameObject*> Kitchen::Fed(const Station& s) const {
    std::vector<engine::GameObject*> out;
    if (s.feedsOthers)
        for (const auto& d : s.output->DependedObjects)
            if (d) out.push_back(d->gameObject());
    return out;
}

std::vector<const Station*> Kitchen::FeedersOf(const UseCounter& counter) const {
    std::vector<const Station*> out;
    for (const Station& s : stations_) {
        if (!s.feedsOthers || s.givesHearts) continue;
        for (const auto& d : s.output->DependedObjects)
            if (d.get() == &counter) {
                // One entry per station is enough, even if it lists the same counter twice.
                out.push_back(&s);
                break;
            }
    }
    return out;
}

// This check is the caller's, for taps still taking effect; the Busy above looks at the object's
// own timer.
KitchenStep Kitchen::ClickOrWait(const Station& s, const BusyCheck& busy) const {
    if (busy(s.object.get())) return {KitchenStep::Kind::Wait, s.object.get()};
    return {KitchenStep::Kind::Click, s.object.get()};
}

KitchenStep Kitchen::Next(const Resource& item, const BusyCheck& busy) const {
    return Plan(item, busy, 0);
}

KitchenStep Kitchen::Plan(const Resource& item, const BusyCheck& busy, int depth) const {
    KitchenStep best;
    if (!item || depth > kMaxDepth) return best;
    // Ranks the steps: a click ends the search at once, a clear replaces whatever was kept, and a
    // wait is kept only while there is nothing else.
    auto better = [&best](const KitchenStep& step) {
        if (step.kind == KitchenStep::Kind::Cannot) return false;
        if (step.kind == KitchenStep::Kind::Click) return true;
        if (best.kind == KitchenStep::Kind::Cannot || step.kind == KitchenStep::Kind::Clear) best = step;
        return false;
    };
    for (const Station& s : stations_) {
        if (s.feedsOthers || s.givesHearts || !s.object || !s.object->activeInHierarchy()) continue;
        KitchenStep step = PlanAt(s, item, busy, depth);
        if (better(step)) return step;
    }
    // Items made on the tray: an ingredient put onto an item already there.
    if (Inventory* tray = Inventory::Instance)
        for (const auto& [pair, result] : tray->Crafts)
            if (result == item) {
                KitchenStep step = PlanCraft(pair.Current, pair.Aditional, busy, depth);
                if (better(step)) return step;
            }
    return best;
}

// The order of the tests matters: a missing ingredient is planned before the timer and the counter
// are looked at, and a running timer means waiting, even if the counter is empty.
KitchenStep Kitchen::PlanAt(const Station& s, const Resource& item, const BusyCheck& busy, int depth) const {
    if (auto* plate = dynamic_cast<FlagUseCounter*>(s.counter.get()))
        return PlanPlate(s, *plate, item, busy, depth);
    if (s.output->Resourse != item) return {};
    if (Ready(s)) return ClickOrWait(s, busy);
    if (const Resource& need = s.controller->NeedResourse; need && Inventory::GetResourceCount(need) == 0)
        return Plan(need, busy, depth + 1);
    if (Busy(s.timer.get())) return {KitchenStep::Kind::Wait, s.object.get()};
    if (s.counter && s.counter->UseCount() <= 0) {
        KitchenStep fed = Feed(*s.counter, busy, depth);
        // Without a feeder the object refills by itself (a bread basket).
        return fed.kind == KitchenStep::Kind::Cannot ? KitchenStep{KitchenStep::Kind::Wait, s.object.get()}
                                                     : fed;
    }
    // Ready but the tray cannot take it now.
    return {KitchenStep::Kind::Wait, s.object.get()};
}

// Depth grows with each feeder that must itself be fed, which also stops feeders that feed each
// other in a circle.
KitchenStep Kitchen::Feed(const UseCounter& counter, const BusyCheck& busy, int depth) const {
    if (depth > kMaxDepth) return {};
    // Something may already be on its way here; another click would feed it twice.
    if (busy(counter.gameObject())) return {KitchenStep::Kind::Wait, counter.gameObject()};
    if (counter.MaxUseCount() < 0) return Unlock(counter);
    KitchenStep best;
    for (const Station* f : FeedersOf(counter)) {
        if (!f->object || !f->object->activeInHierarchy() || !Accepts(counter, f->output->Count)) continue;
        if (Ready(*f)) return ClickOrWait(*f, busy);
        // Kept in case no feeder can be clicked; only a click from further down the chain replaces
        // it.
        best = {KitchenStep::Kind::Wait, f->object.get()};
        if (f->counter && f->counter->UseCount() <= 0) {
            KitchenStep fed = Feed(*f->counter, busy, depth + 1);
            if (fed.kind == KitchenStep::Kind::Click) return fed;
        }
    }
    return best;
}

// Without a shared parent there is nothing to free, so the step is empty; a neighbour that still
// holds goods but is not ready yet means waiting.
KitchenStep Kitchen::Unlock(const UseCounter& counter) const {
    // Locked by a neighbour that holds the shared spot: take the neighbour's goods off.
    const engine::GameObject* parent = counter.gameObject()->parent();
    auto* shared = parent ? parent->GetComponent<IsotopControler>() : nullptr;
    if (!shared) return {};
    for (const auto& other : shared->Isotops)
        if (other && other.get() != &counter && other->UseCount() > 0)
            for (const Station& s : stations_)
                if (s.counter.get() == other.get() && Ready(s))
                    return {KitchenStep::Kind::Clear, s.object.get()};
    return {KitchenStep::Kind::Wait, counter.gameObject()};
}

// Plans for an object whose dish depends on the code of its ingredients. It takes the wanted dish
// if it is there, and otherwise finds the next ingredient to add.
KitchenStep Kitchen::PlanPlate(const Station& s, FlagUseCounter& plate, const Resource& item,
                               const BusyCheck& busy, int depth) const {
    const int now = plate.UseCount();
    if (now > 0 && s.output->Resourse == item) {
        if (Ready(s)) return ClickOrWait(s, busy);
        return {KitchenStep::Kind::Wait, s.object.get()};
    }
    // Several codes may show the same item, and reaching any of them will do.
    std::vector<int> targets;
    for (const auto& [code, sprite] : plate.CountToCraftSprites)
        if (sprite == item) targets.push_back(code);
    if (targets.empty()) return {};
    // The wanted dish was dealt with above, so whatever is on the timer here is something else.
    if (Busy(s.timer.get())) {
        // A ready dish that is not the wanted one would only burn: take it off.
        if (s.timer->State == ProcessTimerState::STEADY && Ready(s))
            return {KitchenStep::Kind::Clear, s.object.get()};
        return {KitchenStep::Kind::Wait, s.object.get()};
    }
    // The search below starts from the present count, which does not yet include an ingredient in
    // flight.
    if (busy(s.object.get())) return {KitchenStep::Kind::Wait, s.object.get()};
    // The shortest chain of ingredients from what lies on the plate now to the
    // wanted combination, through combinations the plate accepts.
    const std::vector<const Station*> feeders = FeedersOf(plate);
    // A breadth-first search that keeps, for each code reached, the feeder that began its chain.
    // With feeders adding 1 and 2, an empty plate, a maximum of 3 and table entries 1 and 3, it
    // goes 0, 1, 3 and returns the feeder of 1; starting with 2 is refused because the table lacks
    // it.
    std::map<int, const Station*> firstStep{{now, nullptr}};
    std::deque<int> open{now};
    const Station* first = nullptr;
    while (!open.empty() && !first) {
        const int code = open.front();
        open.pop_front();
        if (code >= plate.MaxUseCount()) continue;
        for (const Station* f : feeders) {
            const int next = code + f->output->Count;
            // Amounts must be positive and codes new, so the sums only grow and the search ends.
            if (f->output->Count <= 0 || !plate.CountToCraftSprites.count(next) || firstStep.count(next))
                continue;
            firstStep[next] = code == now ? f : firstStep[code];
            if (std::find(targets.begin(), targets.end(), next) != targets.end()) {
                first = firstStep[next];
                break;
            }
            open.push_back(next);
        }
    }
    if (!first) {
        // Nothing can turn this combination into the wanted one, so the plate is emptied to start
        // again.
        if (now > 0 && Ready(s)) return {KitchenStep::Kind::Clear, s.object.get()};
        return {};
    }
    // Only the first ingredient is clicked; the rest of the chain is worked out afresh on a later
    // call.
    if (Ready(*first)) return ClickOrWait(*first, busy);
    if (first->counter && first->counter->UseCount() <= 0) {
        KitchenStep fed = Feed(*first->counter, busy, depth + 1);
        if (fed.kind == KitchenStep::Kind::Click) return fed;
    }
    return {KitchenStep::Kind::Wait, first->object.get()};
}

// The added ingredient goes to the first slot with a matching recipe, so it is fetched only if
// that slot holds the right item. If X and Y both combine with it and X lies in an earlier slot, a
// plan for Y gives up, as the ingredient would land on X. When the current item is not on the tray
// at all, that is planned first.
KitchenStep Kitchen::PlanCraft(const Resource& current, const Resource& added, const BusyCheck& busy,
                               int depth) const {
    Inventory* tray = Inventory::Instance;
    if (!tray) return {};
    const InventoryObject* slot = SlotFor(*tray, added);
    const bool lands = slot && (slot->count > 0 ? slot->Shown() == current : !current);
    if (lands) return Plan(added, busy, depth + 1);
    if (current && Inventory::GetResourceCount(current) == 0) return Plan(current, busy, depth + 1);
    return {};
}

}  // namespace game
