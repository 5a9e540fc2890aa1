#pragma once
// The tutorial of hard hints: up to four scripted clients, one after the
// other, at one place. Its order entries name positions in the menus (the
// simple part and the hard part, counted from 1) instead of sizes. The queue
// sends its one script and then switches itself off, so the level starts it
// only once.
#include <vector>

#include "game/level/visits/ClientQueue.h"

namespace game {

class HardTutorialClientQueue : public ClientQueue {
    THC_COMPONENT(HardTutorialClientQueue, ClientQueue)
  public:
    std::vector<OrderType> ThirdQueue;
    std::vector<OrderType> photoOrder;

    int GetClientCount() override { return 1; }
    ClientPlace::Script GetClientPlaceStatesOrder() override;
    // How many tutorial clients come; the level waits for each in turn.
    int GetClientsCount() const;
    // The simple item at the order's simple position, then the hard one at its hard position.
    Order GetSimpleOrder(OrderType orderType) const;
    std::shared_ptr<OrderSequence> GetOrderSimpleEnumerator(const std::vector<OrderType>& queue,
                                                            Order Exception) const;

    static void Reflect(engine::TypeBuilder<HardTutorialClientQueue>& t) {
        t.Field("ThirdQueue", &HardTutorialClientQueue::ThirdQueue)
            .Field("photoOrder", &HardTutorialClientQueue::photoOrder);
    }

  protected:
    bool EndsAfterFirstScript() const override { return true; }

  private:
    // The looks of one of the first three tutorial clients: only set `index`.
    std::shared_ptr<LookSequence> OnlySet(size_t index) const;
};

}  // namespace game
