/*
 * Reports looks and figures that a level's visitors would lack once the level runs. The three
 * public checks walk the file's queues and people regenerators independently, need no order among
 * themselves, and only add to the problems list. Two of them pass look sets to one shared helper,
 * which tells a missing set from an empty one and from one with gaps. The third uses the queue
 * scripts to learn whether a queue calls clients.
 */
#include "game/validation/LookChecks.h"

#include "game/level/visits/Client.h"
#include "game/level/visits/PeopleUseRegenerator.h"
#include "game/validation/QueueScripts.h"

namespace game::validation {
namespace {

// Walks from the object up to its root, since an object with its own flag on still counts as
// inactive below an inactive parent.
bool ActiveInFile(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o; o = o->parent())
        if (!o->activeSelf()) return false;
    return true;
}

// A look set named by `field` of the object: it must be there (unless
// `optional`) and hold looks, each of them there.
void CheckSet(const DataFile& file, Problems& problems, const engine::GameObject* object,
              const std::string& field, const std::shared_ptr<ClientAnimationSet>& set, bool optional) {
    // A null set must end the check here, as the lines below read through the pointer; it is a
    // problem only where the set is required.
    if (!set) {
        if (!optional) file.Report(problems, object, field, "no look set");
        return;
    }
    const auto& looks = set->CharacterAnimationControllers;
    // An empty set gets just this report, because the loop below has nothing to visit.
    if (looks.empty()) file.Report(problems, object, field, "look set \"" + set->path() + "\" holds no look");
    for (size_t k = 0; k < looks.size(); ++k)
        if (!looks[k])
            file.Report(problems, object, field,
                        "look set \"" + set->path() + "\" has no look at CharacterAnimationControllers[" +
                            std::to_string(k) + "]");
}

}  // namespace

void CheckLookSets(const DataFile& file, Problems& problems) {
    // Empty entries of a queue are dropped when the queue starts.
    for (const ClientQueue* queue : file.All<ClientQueue>())
        for (size_t i = 0; i < queue->AnimationSets.size(); ++i)
            CheckSet(file, problems, queue->gameObject(),
                     queue->GetType().name + ".AnimationSets[" + std::to_string(i) + "]",
                     queue->AnimationSets[i], true);
}

void CheckRegeneratorLooks(const DataFile& file, Problems& problems) {
    for (const PeopleUseRegenerator* regenerator : file.All<PeopleUseRegenerator>()) {
        const std::string type = regenerator->GetType().name;
        CheckSet(file, problems, regenerator->gameObject(), type + ".ClientAnimator",
                 regenerator->ClientAnimator, false);
        // The many-visitor kind is checked for its own list on top of ClientAnimator. A null entry
        // is a problem here, while in a queue's list it is allowed.
        if (auto* many = dynamic_cast<const ManyPeopleUseRegenerator*>(regenerator))
            for (size_t i = 0; i < many->clientsAnimators.size(); ++i)
                CheckSet(file, problems, regenerator->gameObject(),
                         type + ".clientsAnimators[" + std::to_string(i) + "]", many->clientsAnimators[i],
                         false);
    }
}

void CheckClientTemplate(const DataFile& file, Problems& problems) {
    // Clients are copied from the first client figure that wakes, so it must be active.
    for (const Client* client : file.All<Client>())
        if (ActiveInFile(*client->gameObject())) return;
    // Only a queue with a calling step counts, so a delivery box queue is passed over. The return
    // keeps one missing figure from being reported for each queue.
    for (const ClientQueue* queue : file.All<ClientQueue>())
        if (!ScriptOf(*queue).clientCalls.empty()) {
            file.Report(
                problems, queue->gameObject(), queue->GetType().name,
                "the queue calls clients, but the level has no active Client figure to copy them from");
            return;
        }
    // Reached only when no queue calls clients. The first regenerator found is enough for a
    // report.
    for (const PeopleUseRegenerator* regenerator : file.All<PeopleUseRegenerator>()) {
        file.Report(
            problems, regenerator->gameObject(), regenerator->GetType().name,
            "the regenerator calls visitors, but the level has no active Client figure to copy them from");
        return;
    }
}

}  // namespace game::validation
