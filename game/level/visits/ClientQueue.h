#pragma once
// A client queue decides who comes, when, where they sit and what they order.
// When the level starts it builds one script (a list of visit steps) and
// then, on a timer, hands it to a free place among its own. The regular
// queue sends clients without end until the place closes; the variants
// differ in how many they send and in the script.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "game/common/Resource.h"
#include "game/level/visits/ClientAnimationSet.h"
#include "game/level/visits/ClientPlace.h"
#include "game/level/visits/OrderType.h"
#include "game/level/visits/Sequence.h"

namespace game {

class ClientQueue : public engine::Component {
    THC_COMPONENT(ClientQueue, engine::Component)
  public:
    bool isCycle = true;
    bool isBonus = false;
    // Ordered instead when an order would come out empty.
    std::vector<Resource> MenuResourses;
    std::vector<Resource> SimpleResourses;
    std::vector<Resource> HardResourses;
    float StartTime = 10;
    float DeltaTime = 20;
    std::vector<OrderType> Queue;
    std::vector<OrderType> SecondQueue;
    std::vector<engine::Ref<ClientPlace>> ClientPlases;
    std::vector<std::shared_ptr<ClientAnimationSet>> AnimationSets;
    ClientPlace::Script ClientPlaceStatesOrder;

    // Called by the level controller: prepares the lists and starts sending.
    void LevelStart();
    virtual int GetClientCount();
    virtual ClientPlace::Script GetClientPlaceStatesOrder();

    // One order of this size, drawn from the menus.
    Order GetRandomOrder(OrderType orderType) const;
    // A free place of this queue, each with the same chance; none when all are busy.
    ClientPlace* GetRandomFreeClientPlase() const;
    // Orders for the entries of `queue` in turn; `Exception` replaces an empty one.
    std::shared_ptr<OrderSequence> GetOrderEnumerator(const std::vector<OrderType>& queue,
                                                      Order Exception) const;

    static void Reflect(engine::TypeBuilder<ClientQueue>& t) {
        t.Field("isCycle", &ClientQueue::isCycle)
            .Field("isBonus", &ClientQueue::isBonus)
            .Field("MenuResourses", &ClientQueue::MenuResourses)
            .Field("SimpleResourses", &ClientQueue::SimpleResourses)
            .Field("HardResourses", &ClientQueue::HardResourses)
            .Field("StartTime", &ClientQueue::StartTime)
            .Field("DeltaTime", &ClientQueue::DeltaTime)
            .Field("Queue", &ClientQueue::Queue)
            .Field("SecondQueue", &ClientQueue::SecondQueue)
            .Field("ClientPlases", &ClientQueue::ClientPlases)
            .Field("AnimationSets", &ClientQueue::AnimationSets);
    }

  protected:
    // True for a queue that sends its one script and is done with it.
    virtual bool EndsAfterFirstScript() const { return false; }
    // A step's looks for the variants: one permutation of all sets.
    std::shared_ptr<LookSequence> OnePermutation() const;

  private:
    engine::Routine LiveCicle();
    std::shared_ptr<LookSequence> GetAnimationSetsEnumerator() const;
    // Nobody orders what the level cannot make.
    void DropUnproducible();
};

}  // namespace game
