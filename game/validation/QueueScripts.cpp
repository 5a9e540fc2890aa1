#include "game/validation/QueueScripts.h"

#include <set>

#include "game/level/visits/ClientQueueVariants.h"
#include "game/level/visits/HardTutorialClientQueue.h"

namespace game::validation {
namespace {

QueueScript HardTutorialScript(const HardTutorialClientQueue& q) {
    // Up to four clients in a row, each present only when its list has entries;
    // the first three see just one look set each.
    QueueScript s;
    const OrderList sections[] = {{&q.Queue, "Queue"},
                                  {&q.SecondQueue, "SecondQueue"},
                                  {&q.ThirdQueue, "ThirdQueue"},
                                  {&q.photoOrder, "photoOrder"}};
    for (int i = 0; i < 4; ++i) {
        const OrderList& section = sections[i];
        if (section.entries->empty()) continue;
        s.positionOrders.push_back(section);
        s.clientCalls.push_back({i < 3 ? i : -1, section.field});
        s.servesOrders = s.collectsPay = true;
    }
    s.takesPhotos = !q.photoOrder.empty();
    return s;
}

}  // namespace

QueueScript ScriptOf(const ClientQueue& queue) {
    const OrderList queueList{&queue.Queue, "Queue"};
    QueueScript s;
    if (auto* hard = dynamic_cast<const HardTutorialClientQueue*>(&queue)) return HardTutorialScript(*hard);
    if (dynamic_cast<const TantamarescaClientQueue*>(&queue)) {
        s.clientCalls.push_back({-1, "AnimationSets"});
        s.takesPhotos = true;
        return s;
    }
    if (dynamic_cast<const DeliveryBoxQueue*>(&queue)) {
        // One order step per entry of Queue, at a box without clients.
        s.servesOrders = !queue.Queue.empty();
        return s;
    }
    s.clientCalls.push_back({-1, "AnimationSets"});
    s.servesOrders = true;
    if (dynamic_cast<const OneClientQueue*>(&queue)) {
        // One order step per entry of Queue, each paid without a worker.
        s.servesOrders = !queue.Queue.empty();
        return s;
    }
    // The standard script and the tutorial and photo variants always order from Queue.
    s.requiredOrders.push_back(queueList);
    s.collectsPay = true;
    s.takesPhotos = dynamic_cast<const PhotoClientQueue*>(&queue) != nullptr;
    return s;
}

std::vector<const ClientPlace*> ServedPlaces(const DataFile& file, bool callingClients) {
    std::set<const ClientPlace*> served;
    for (const ClientQueue* queue : file.All<ClientQueue>())
        if (!callingClients || !ScriptOf(*queue).clientCalls.empty())
            for (const auto& place : queue->ClientPlases)
                if (place) served.insert(place.get());
    std::vector<const ClientPlace*> out;
    for (const ClientPlace* place : file.All<ClientPlace>())
        if (served.count(place)) out.push_back(place);
    return out;
}

}  // namespace game::validation
