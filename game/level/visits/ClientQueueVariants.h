#pragma once
// The queues that differ from the regular one only in how many clients they
// send and in the script they build.
#include "game/level/visits/ClientQueue.h"

namespace game {

// One client who orders every entry of Queue in turn and pays after each.
class OneClientQueue : public ClientQueue {
    THC_COMPONENT(OneClientQueue, ClientQueue)
  public:
    int GetClientCount() override { return 1; }
    ClientPlace::Script GetClientPlaceStatesOrder() override;
};

// The regular visit with a tutorial hint forward between its steps.
class TutorialClientQueue : public ClientQueue {
    THC_COMPONENT(TutorialClientQueue, ClientQueue)
  public:
    ClientPlace::Script GetClientPlaceStatesOrder() override;
};

// An order, then a photo, then the payment.
class PhotoClientQueue : public ClientQueue {
    THC_COMPONENT(PhotoClientQueue, ClientQueue)
  public:
    ClientPlace::Script GetClientPlaceStatesOrder() override;
};

// A delivery box: orders without a client figure and without patience. The
// box never becomes free again and the level's client count is not touched.
class DeliveryBoxQueue : public ClientQueue {
    THC_COMPONENT(DeliveryBoxQueue, ClientQueue)
  public:
    int GetClientCount() override { return 1; }
    ClientPlace::Script GetClientPlaceStatesOrder() override;
};

}  // namespace game

// Clients who only want a photo: no order, no payment.
class TantamarescaClientQueue : public game::ClientQueue {
    THC_COMPONENT(TantamarescaClientQueue, game::ClientQueue)
  public:
    game::ClientPlace::Script GetClientPlaceStatesOrder() override;
};
