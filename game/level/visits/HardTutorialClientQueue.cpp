/*
 * Builds the one script that a place plays for the whole hard-hint tutorial. The filled order
 * lists add their clients in the fixed order Queue, SecondQueue, ThirdQueue, photoOrder, each as a
 * block from Reset to Free with tutorial steps between. Orders are not drawn here: each ShowOrder
 * step holds a sequence that calls back into GetSimpleOrder when it is advanced.
 */
#include "game/level/visits/HardTutorialClientQueue.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/level/visits/ClientPlaceStates.h"

namespace game {

THC_REGISTER_COMPONENT(HardTutorialClientQueue)

namespace {
using P = ClientPlace;

// The first three tutorial clients never lose patience.
constexpr float kEndless = std::numeric_limits<float>::max();

// Each pass makes its own step object, so no two entries of the script share one.
void AddTutorialSteps(P::Script& script, int count) {
    for (int i = 0; i < count; ++i) script.push_back(std::make_shared<P::TutorialMoover>());
}
}  // namespace

// Counts the filled lists, the same test that decides which blocks the script gets, so the two
// must change together.
int HardTutorialClientQueue::GetClientsCount() const {
    int count = 0;
    for (const auto* list : {&Queue, &SecondQueue, &ThirdQueue, &photoOrder})
        if (!list->empty()) ++count;
    return count;
}

// Splits the entry into two positions: Hard_1_Simple_2 is 10, so s = 10 % 8 = 2 and h = 10 / 8 =
// 1, which gives the second simple item and then the first hard one.
Order HardTutorialClientQueue::GetSimpleOrder(OrderType orderType) const {
    const int s = SimplePart(orderType), h = HardPart(orderType);
    Order order;
    auto take = [&](const std::vector<Resource>& menu, int position) {
        // Position 0 means that the entry has no item of this kind, so Hard_1 takes nothing from
        // the simple menu.
        if (position <= 0) return;
        if (position > static_cast<int>(menu.size())) {
            engine::Log::Error(gameObject()->name() + " has no menu item at position " +
                               std::to_string(position));
            return;
        }
        order.push_back(menu[static_cast<size_t>(position - 1)]);
    };
    take(SimpleResourses, s);
    take(HardResourses, h);
    return order;
}

std::shared_ptr<OrderSequence> HardTutorialClientQueue::GetOrderSimpleEnumerator(
    const std::vector<OrderType>& queue, Order Exception) const {
    // If self tests false when an order is drawn, the empty order makes QueueOrders answer with
    // Exception.
    engine::Ref<const HardTutorialClientQueue> self(this);
    return std::make_shared<QueueOrders>(queue, std::move(Exception), [self](OrderType t) {
        return self ? self->GetSimpleOrder(t) : Order{};
    });
}

// A permutation of one set hands out that set on every call. A bad index leaves the sequence
// empty, and its Next then answers null.
std::shared_ptr<LookSequence> HardTutorialClientQueue::OnlySet(size_t index) const {
    std::vector<std::shared_ptr<ClientAnimationSet>> only;
    if (index < AnimationSets.size())
        only.push_back(AnimationSets[index]);
    else
        engine::Log::Error(gameObject()->name() + " has no look set " + std::to_string(index));
    return std::make_shared<OnePermutationLooks>(std::move(only));
}

// With all four lists filled the script holds 26 tutorial steps: 5, 8, 5 and 8. An empty list
// drops its steps together with its client, so changing a count or emptying a list shifts which
// step every later hint falls on.
ClientPlace::Script HardTutorialClientQueue::GetClientPlaceStatesOrder() {
    P::Script s;
    auto order = [&](const std::vector<OrderType>& list) {
        s.push_back(
            std::make_shared<P::ShowOrder>(GetOrderSimpleEnumerator(list, MenuResourses), WorkerType::CLICK));
    };
    auto push = [&](std::shared_ptr<P::State> state) { s.push_back(std::move(state)); };
    if (!Queue.empty()) {
        push(std::make_shared<P::Reset>(kEndless));
        AddTutorialSteps(s, 1);
        push(std::make_shared<P::AddAndWaitClient>(OnlySet(0)));
        push(std::make_shared<P::Occupied>(-1.f));
        AddTutorialSteps(s, 2);
        order(Queue);
        AddTutorialSteps(s, 1);
        push(std::make_shared<P::Eat>(-0.25f));
        AddTutorialSteps(s, 1);
        push(std::make_shared<P::HeroPayoff>(false, WorkerType::CLICK));
        push(std::make_shared<P::Free>());
    }
    if (!SecondQueue.empty()) {
        push(std::make_shared<P::Reset>(kEndless));
        AddTutorialSteps(s, 1);
        // The look index belongs to the list, not to the client's turn: with Queue empty this
        // client comes first and still wears set 1.
        push(std::make_shared<P::AddAndWaitClient>(OnlySet(1)));
        push(std::make_shared<P::Occupied>(-1.f));
        AddTutorialSteps(s, 5);
        order(SecondQueue);
        AddTutorialSteps(s, 1);
        push(std::make_shared<P::Eat>(-1.f));
        AddTutorialSteps(s, 1);
        push(std::make_shared<P::HeroPayoff>(false, WorkerType::CLICK));
        push(std::make_shared<P::Free>());
    }
    if (!ThirdQueue.empty()) {
        push(std::make_shared<P::Reset>(kEndless));
        push(std::make_shared<P::AddAndWaitClient>(OnlySet(2)));
        push(std::make_shared<P::Occupied>(-1.f));
        order(ThirdQueue);
        AddTutorialSteps(s, 4);
        push(std::make_shared<P::Eat>(-1.f));
        AddTutorialSteps(s, 1);
        push(std::make_shared<P::HeroPayoff>(false, WorkerType::CLICK));
        push(std::make_shared<P::Free>());
    }
    // The photo client differs from the others: Reset gets -1 instead of kEndless, the look comes
    // from OnePermutation, and isBonus is read now, while the script is built.
    if (!photoOrder.empty()) {
        push(std::make_shared<P::Reset>(-1.f));
        push(std::make_shared<P::AddAndWaitClient>(OnePermutation()));
        push(std::make_shared<P::Occupied>(-1.f));
        AddTutorialSteps(s, 4);
        order(photoOrder);
        push(std::make_shared<P::Eat>(-0.3f));
        AddTutorialSteps(s, 1);
        push(std::make_shared<P::ShowPhotoOrder>());
        AddTutorialSteps(s, 1);
        push(std::make_shared<P::Eat>(-0.5f));
        AddTutorialSteps(s, 1);
        push(std::make_shared<P::HeroPayoff>(isBonus, WorkerType::CLICK));
        AddTutorialSteps(s, 1);
        push(std::make_shared<P::Free>());
    }
    return s;
}

}  // namespace game
