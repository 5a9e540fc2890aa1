/*
 * Runs the sending side of a client queue: it prepares the lists, builds one script, then hands
 * that script to a randomly chosen free place at intervals. LevelStart must come first, since it
 * cleans the data and starts LiveCicle, which calls the virtual methods that variants override.
 * The script's steps and their order and look sequences are shared by the visits, so successive
 * visits draw from the same sequences. Orders are drawn at random when a step asks for one, not
 * when the script is built.
 */
#include "game/level/visits/ClientQueue.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/level/LevelController.h"
#include "game/level/visits/ClientPlaceStates.h"

namespace game {

THC_REGISTER_COMPONENT(ClientQueue)

namespace {
bool IsEndLevel() {
    return LevelController::Instance && LevelController::Instance->IsEndLevel;
}
}  // namespace

void ClientQueue::LevelStart() {
    std::erase_if(AnimationSets, [](const auto& set) { return !set; });
    if (!SecondQueue.empty())
        while (SecondQueue.size() < Queue.size()) SecondQueue.push_back(OrderType::None);
    StartRoutine(LiveCicle());
}

int ClientQueue::GetClientCount() {
    // The largest int, counted down by one per visit, is endless in practice.
    return isCycle ? 2147483647 : static_cast<int>(Queue.size());
}

void ClientQueue::DropUnproducible() {
    LevelController* level = LevelController::Instance;
    // With no level nothing counts as producible, so both lists end up empty.
    auto unproducible = [level](const Resource& r) { return !level || !level->IsExistResourse(r); };
    std::erase_if(SimpleResourses, unproducible);
    std::erase_if(HardResourses, unproducible);
}

engine::Routine ClientQueue::LiveCicle() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    int remaining = GetClientCount();
    DropUnproducible();
    ClientPlaceStatesOrder = GetClientPlaceStatesOrder();
    if (StartTime > 0) co_await engine::Seconds(StartTime);
    for (;;) {
        if (IsEndLevel() || remaining <= 0) co_return;
        remaining -= 1;
        ClientPlace* place = GetRandomFreeClientPlase();
        while (!place) {
            co_await engine::Seconds(2);
            place = GetRandomFreeClientPlase();
        }
        // Tested again because the wait for a free place can outlast the level's closing.
        if (IsEndLevel()) co_return;
        place->SetOrder(ClientPlaceStatesOrder);
        if (EndsAfterFirstScript()) {
            gameObject()->SetActive(false);
            co_return;
        }
        // The interval runs from handing over the script, not from the end of the visit.
        co_await engine::Seconds(DeltaTime);
    }
}

ClientPlace* ClientQueue::GetRandomFreeClientPlase() const {
    int n = static_cast<int>(std::count_if(ClientPlases.begin(), ClientPlases.end(),
                                           [](const auto& p) { return p && p->IsFree(); }));
    if (n == 0) return nullptr;
    for (const auto& p : ClientPlases) {
        if (!p || !p->IsFree()) continue;
        // With value() between 0 and 1, three free places are taken with chances 1/3, then 2/3 *
        // 1/2 = 1/3, then the remaining 1/3. Lowering n for each place passed over is what keeps
        // the chances equal.
        if (engine::Random::value() * static_cast<float>(n) <= 1) return p;
        n -= 1;
    }
    return nullptr;
}

Order ClientQueue::GetRandomOrder(OrderType orderType) const {
    // An empty list contributes no items, so the draw below never indexes into it. If both are
    // empty the order is empty and the caller's replacement applies.
    const int simple = SimpleResourses.empty() ? 0 : SimplePart(orderType);
    const int total = HardResourses.empty() ? simple : simple + HardPart(orderType);
    Order order;
    order.reserve(static_cast<size_t>(total));
    for (int i = 0; i < total; ++i) {
        // Simple items fill the first positions and hard ones the rest. Draws are independent, so
        // an item can appear twice.
        const auto& from = i < simple ? SimpleResourses : HardResourses;
        order.push_back(from[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(from.size())))]);
    }
    return order;
}

std::shared_ptr<OrderSequence> ClientQueue::GetOrderEnumerator(const std::vector<OrderType>& queue,
                                                               Order Exception) const {
    // Places may run the script after the queue is gone; orders then come out empty.
    engine::Ref<const ClientQueue> self(this);
    // Each call makes a new sequence; steps that should take entries in turn have to share one
    // pointer.
    return std::make_shared<QueueOrders>(queue, std::move(Exception), [self](OrderType t) {
        return self ? self->GetRandomOrder(t) : Order{};
    });
}

std::shared_ptr<LookSequence> ClientQueue::GetAnimationSetsEnumerator() const {
    return std::make_shared<EndlessLooks>(AnimationSets);
}

std::shared_ptr<LookSequence> ClientQueue::OnePermutation() const {
    return std::make_shared<OnePermutationLooks>(AnimationSets);
}

ClientPlace::Script ClientQueue::GetClientPlaceStatesOrder() {
    using P = ClientPlace;
    // Patience is refilled just once, so the second course and the payment start with what the
    // first left. A second order is therefore quick only if both waits together used less than 10.
    P::Script script{
        std::make_shared<P::Reset>(-1.f), std::make_shared<P::AddAndWaitClient>(GetAnimationSetsEnumerator()),
        std::make_shared<P::Occupied>(-1.f),
        std::make_shared<P::ShowOrder>(GetOrderEnumerator(Queue, MenuResourses), WorkerType::CLICK),
        std::make_shared<P::Eat>(-1.f)};
    if (!SecondQueue.empty()) {
        script.push_back(
            std::make_shared<P::ShowOrder>(GetOrderEnumerator(SecondQueue, {}), WorkerType::CLICK));
        script.push_back(std::make_shared<P::Eat>(-1.f));
    }
    script.push_back(std::make_shared<P::HeroPayoff>(isBonus, WorkerType::CLICK));
    script.push_back(std::make_shared<P::Free>());
    return script;
}

}  // namespace game
