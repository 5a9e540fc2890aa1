#pragma once
// What the script of each kind of client queue does, as far as the level's
// data has to support it: which steps order from which lists, whether
// clients are called to the places, who is sent to serve them.
#include <string>
#include <vector>

#include "game/level/visits/ClientQueue.h"
#include "game/level/visits/OrderType.h"
#include "game/validation/DataFile.h"

namespace game::validation {

// An order list of a queue and the field it is read from.
struct OrderList {
    const std::vector<OrderType>* entries;
    std::string field;
};

// A step that calls clients, with the index of the only look set it uses
// (-1: it draws from all of the queue's sets).
struct ClientCall {
    int onlySet;
    std::string field;
};

struct QueueScript {
    // Lists that an order step draws from and that must therefore hold entries.
    std::vector<OrderList> requiredOrders;
    // Lists whose entries are positions in the menus rather than sizes.
    std::vector<OrderList> positionOrders;
    std::vector<ClientCall> clientCalls;
    bool servesOrders = false;  // a worker of the place's HeroType takes orders
    bool collectsPay = false;   // a worker of the place's PayoffHeroType collects payments
    bool takesPhotos = false;   // the brother takes photos
};

QueueScript ScriptOf(const ClientQueue& queue);

// The places some queue of the file serves (only those it calls clients to
// when `callingClients`), in scene order.
std::vector<const ClientPlace*> ServedPlaces(const DataFile& file, bool callingClients);

}  // namespace game::validation
