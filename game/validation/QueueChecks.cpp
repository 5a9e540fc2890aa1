/*
 * Compares the data of each client queue with what its script will draw from it. ScriptOf supplies
 * the order lists and calling steps for the queue's kind, and the three checks test these for
 * empty lists, for menu positions beyond the item lists and for look sets that are not there. They
 * share no state and can run in any order.
 */
#include "game/validation/QueueChecks.h"

#include "game/validation/QueueScripts.h"

namespace game::validation {
namespace {

std::string FieldOf(const ClientQueue& queue, const std::string& field) {
    return queue.GetType().name + "." + field;
}

// The sets the game keeps: it drops empty entries when the queue starts.
size_t SetCount(const ClientQueue& queue) {
    // Counts only non-null sets, so that look set numbers are compared with the list as it stands
    // after the queue has started.
    size_t n = 0;
    for (const auto& set : queue.AnimationSets) n += set != nullptr;
    return n;
}

}  // namespace

void CheckQueueOrders(const DataFile& file, Problems& problems) {
    // Kinds that may have an empty Queue, such as the delivery box queue, put nothing in
    // requiredOrders and so are not reported.
    for (const ClientQueue* queue : file.All<ClientQueue>())
        for (const OrderList& list : ScriptOf(*queue).requiredOrders)
            if (list.entries->empty())
                file.Report(problems, queue->gameObject(), FieldOf(*queue, list.field),
                            "the queue's clients order from this list, but it has no entries");
}

void CheckTutorialPositions(const DataFile& file, Problems& problems) {
    for (const ClientQueue* queue : file.All<ClientQueue>()) {
        // The loop keeps the returned script alive because its list is a direct member of that
        // temporary. The entries pointers lead to the queue's own lists.
        for (const OrderList& list : ScriptOf(*queue).positionOrders) {
            for (size_t i = 0; i < list.entries->size(); ++i) {
                const int value = static_cast<int>((*list.entries)[i]);
                // One entry packs two positions: 19 asks for simple item 3 (19 % 8) and hard item
                // 2 (19 / 8).
                const int simple = value % 8, hard = value / 8;
                const std::string field = FieldOf(*queue, list.field) + "[" + std::to_string(i) + "]";
                // Positions count from 1, so the list's size is itself a valid position and the
                // test is > and not >=. A part of 0 passes even when the list is empty.
                if (simple > static_cast<int>(queue->SimpleResourses.size()))
                    file.Report(problems, queue->gameObject(), field,
                                "asks for simple item " + std::to_string(simple) +
                                    ", but SimpleResourses holds " +
                                    std::to_string(queue->SimpleResourses.size()));
                if (hard > static_cast<int>(queue->HardResourses.size()))
                    file.Report(problems, queue->gameObject(), field,
                                "asks for hard item " + std::to_string(hard) + ", but HardResourses holds " +
                                    std::to_string(queue->HardResourses.size()));
            }
        }
    }
}

void CheckQueueLookSets(const DataFile& file, Problems& problems) {
    for (const ClientQueue* queue : file.All<ClientQueue>()) {
        const size_t sets = SetCount(*queue);
        for (const ClientCall& call : ScriptOf(*queue).clientCalls) {
            // A step with a negative onlySet draws from the whole list, so a single set is enough
            // for it.
            if (call.onlySet < 0 && sets == 0)
                file.Report(problems, queue->gameObject(), FieldOf(*queue, "AnimationSets"),
                            "the queue calls clients but has no look set");
            // onlySet counts from 0: with two sets, index 2 fails and the message calls it look
            // set 3.
            if (call.onlySet >= 0 && static_cast<size_t>(call.onlySet) >= sets)
                file.Report(problems, queue->gameObject(), FieldOf(*queue, "AnimationSets"),
                            "the tutorial client of " + call.field + " wears look set " +
                                std::to_string(call.onlySet + 1) + ", but the queue has " +
                                std::to_string(sets));
        }
    }
}

}  // namespace game::validation
