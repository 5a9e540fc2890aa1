#include "game/validation/LookChecks.h"

#include "game/level/visits/Client.h"
#include "game/objects/PeopleUseRegenerator.h"
#include "game/validation/QueueScripts.h"

namespace game::validation {
namespace {

bool ActiveInFile(const engine::GameObject& object) {
    for (const engine::GameObject* o = &object; o; o = o->parent())
        if (!o->activeSelf()) return false;
    return true;
}

}  // namespace

void CheckLookSets(const DataFile& file, Problems& problems) {
    for (const ClientQueue* queue : file.All<ClientQueue>()) {
        for (size_t i = 0; i < queue->AnimationSets.size(); ++i) {
            const auto& set = queue->AnimationSets[i];
            if (!set) continue;  // empty entries are dropped when the queue starts
            const std::string field = queue->GetType().name + ".AnimationSets[" + std::to_string(i) + "]";
            const auto& looks = set->CharacterAnimationControllers;
            if (looks.empty())
                file.Report(problems, queue->gameObject(), field,
                            "look set \"" + set->path() + "\" holds no look");
            for (size_t k = 0; k < looks.size(); ++k)
                if (!looks[k])
                    file.Report(problems, queue->gameObject(), field,
                                "look set \"" + set->path() +
                                    "\" has no look at CharacterAnimationControllers[" + std::to_string(k) +
                                    "]");
        }
    }
}

void CheckRegeneratorLooks(const DataFile& file, Problems& problems) {
    for (const PeopleUseRegenerator* regenerator : file.All<PeopleUseRegenerator>()) {
        const std::string type = regenerator->GetType().name;
        if (!regenerator->ClientAnimator)
            file.Report(problems, regenerator->gameObject(), type + ".ClientAnimator",
                        "no look for the visitors");
        if (auto* many = dynamic_cast<const ManyPeopleUseRegenerator*>(regenerator))
            for (size_t i = 0; i < many->clientsAnimators.size(); ++i)
                if (!many->clientsAnimators[i])
                    file.Report(problems, regenerator->gameObject(),
                                type + ".clientsAnimators[" + std::to_string(i) + "]", "no look");
    }
}

void CheckClientTemplate(const DataFile& file, Problems& problems) {
    // Clients are copied from the first client figure that wakes, so it must be active.
    for (const Client* client : file.All<Client>())
        if (ActiveInFile(*client->gameObject())) return;
    for (const ClientQueue* queue : file.All<ClientQueue>())
        if (!ScriptOf(*queue).clientCalls.empty()) {
            file.Report(
                problems, queue->gameObject(), queue->GetType().name,
                "the queue calls clients, but the level has no active Client figure to copy them from");
            return;
        }
    for (const PeopleUseRegenerator* regenerator : file.All<PeopleUseRegenerator>()) {
        file.Report(
            problems, regenerator->gameObject(), regenerator->GetType().name,
            "the regenerator calls visitors, but the level has no active Client figure to copy them from");
        return;
    }
}

}  // namespace game::validation
