/*
 * Builds the visit scripts of the special queues, each by overriding the method that ClientQueue
 * calls once before it starts sending. The scripts differ in which steps they combine: repeated
 * orders for one group, tutorial hints between steps, a photo during the meal, deliveries without
 * clients, or a photo alone. Steps run in list order, so a refill has to stand before the order it
 * serves and Free comes last where it is used.
 */
#include "game/level/visits/ClientQueueVariants.h"

#include "game/level/visits/ClientPlaceStates.h"

namespace game {

THC_REGISTER_COMPONENT(OneClientQueue)
THC_REGISTER_COMPONENT(TutorialClientQueue)
THC_REGISTER_COMPONENT(PhotoClientQueue)
THC_REGISTER_COMPONENT(DeliveryBoxQueue)

namespace {
using P = ClientPlace;

// Each step moves the tutorial on by one hint, so changing a count shifts the hints that follow
// it.
void AddTutorialSteps(P::Script& script, int count) {
    for (int i = 0; i < count; ++i) script.push_back(std::make_shared<P::TutorialMoover>());
}
}  // namespace

ClientPlace::Script OneClientQueue::GetClientPlaceStatesOrder() {
    // One sequence is shared by the order steps below, so the first takes the first entry of
    // Queue, the second the next, and so on. Creating it inside the loop would restart at the
    // first entry.
    auto orders = GetOrderEnumerator(Queue, MenuResourses);
    P::Script script{std::make_shared<P::AddAndWaitClient>(OnePermutation()),
                     std::make_shared<P::Occupied>(-1.f)};
    for (size_t i = 0; i < Queue.size(); ++i) {
        // A refill before each order means that slow service on one does not lower the next
        // payment. After closing it spoils the visit instead, and the remaining rounds pass
        // without orders or pay.
        script.push_back(std::make_shared<P::NotEndLevelReset>());
        script.push_back(std::make_shared<P::ShowOrder>(orders, WorkerType::CLICK));
        script.push_back(std::make_shared<P::Payoff>(isBonus));
        script.push_back(std::make_shared<P::Eat>(-1.f));
    }
    // Payoff needs no worker and leaves the dish on the table, so it is cleared here. This step
    // and Free ignore the patience and run for spoiled visits too.
    script.push_back(std::make_shared<P::GetDishOff>());
    script.push_back(std::make_shared<P::Free>());
    return script;
}

ClientPlace::Script TutorialClientQueue::GetClientPlaceStatesOrder() {
    P::Script script{std::make_shared<P::Reset>(-1.f)};
    AddTutorialSteps(script, 1);
    script.push_back(std::make_shared<P::AddAndWaitClient>(OnePermutation()));
    script.push_back(std::make_shared<P::Occupied>(-1.f));
    AddTutorialSteps(script, 6);
    script.push_back(
        std::make_shared<P::ShowOrder>(GetOrderEnumerator(Queue, MenuResourses), WorkerType::CLICK));
    AddTutorialSteps(script, 7);
    script.push_back(std::make_shared<P::Eat>(-1.f));
    AddTutorialSteps(script, 1);
    script.push_back(std::make_shared<P::HeroPayoff>(isBonus, WorkerType::CLICK));
    AddTutorialSteps(script, 2);
    script.push_back(std::make_shared<P::Free>());
    return script;
}

ClientPlace::Script PhotoClientQueue::GetClientPlaceStatesOrder() {
    // The two Eat steps of -0.5 split one normal meal around the photo. The payment gets false
    // whatever isBonus says, so the photo is the source of the bonus here.
    return {std::make_shared<P::Reset>(-1.f),
            std::make_shared<P::AddAndWaitClient>(OnePermutation()),
            std::make_shared<P::Occupied>(-1.f),
            std::make_shared<P::ShowOrder>(GetOrderEnumerator(Queue, MenuResourses), WorkerType::CLICK),
            std::make_shared<P::Eat>(-0.5f),
            std::make_shared<P::ShowPhotoOrder>(),
            std::make_shared<P::Eat>(-0.5f),
            std::make_shared<P::HeroPayoff>(false, WorkerType::CLICK),
            std::make_shared<P::Free>()};
}

ClientPlace::Script DeliveryBoxQueue::GetClientPlaceStatesOrder() {
    // A box never runs out of patience.
    for (auto& place : ClientPlases)
        if (place) place->timeScaleMultiplyer = 0;
    auto orders = GetOrderEnumerator(Queue, MenuResourses);
    // No clients are called and there is no Free step, so the level's client count is left alone
    // on both sides.
    P::Script script{std::make_shared<P::Occupied>(-1.f)};
    for (size_t i = 0; i < Queue.size(); ++i) {
        // With the drain switched off, this step after closing is what makes the patience negative
        // and skips the remaining deliveries.
        script.push_back(std::make_shared<P::NotEndLevelReset>());
        script.push_back(std::make_shared<P::ShowOrderBox>(orders, WorkerType::CLICK));
        script.push_back(std::make_shared<P::PayoffBox>(isBonus));
        script.push_back(std::make_shared<P::Eat>(-1.f));
    }
    return script;
}

}  // namespace game

THC_REGISTER_COMPONENT(TantamarescaClientQueue)

game::ClientPlace::Script TantamarescaClientQueue::GetClientPlaceStatesOrder() {
    using game::P;
    // There is no food order and no payment, so the photo bonus and award are what the visit
    // brings. Eat runs for half the place's eating time before the clients leave.
    return {std::make_shared<P::Reset>(-1.f),    std::make_shared<P::AddAndWaitClient>(OnePermutation()),
            std::make_shared<P::Occupied>(-1.f), std::make_shared<P::ShowPhotoOrder>(),
            std::make_shared<P::Eat>(-0.5f),     std::make_shared<P::Free>()};
}
