/*
 * Compares the workers a file holds with the jobs its queues and stations ask for. JobsOf gathers
 * the jobs as a list of needs, and CheckWorkersForJobs looks for each need's type among the
 * workers present. The other two checks start from the workers: no type may occur twice, and a
 * reload place that is set must carry an IWorkerInteraction.
 */
#include "game/validation/WorkerChecks.h"

#include <map>
#include <set>

#include "game/actors/IWorkerInteraction.h"
#include "game/actors/Worker.h"
#include "game/level/visits/ClientPlace.h"
#include "game/objects/WorkerController.h"
#include "game/validation/QueueScripts.h"

namespace game::validation {
namespace {

// A job that asks for a worker type, where the level data names it.
struct Need {
    const engine::GameObject* object;
    std::string field;
    WorkerType type;
    // The type is left out of the order: object and field already name one setting, so a place
    // listed by several queues counts as one need.
    bool operator<(const Need& o) const { return std::tie(object, field) < std::tie(o.object, o.field); }
};

// The set only filters repeats, as it sorts by object address; the vector keeps the needs in the
// order they were found.
std::vector<Need> JobsOf(const DataFile& file) {
    std::set<Need> seen;
    std::vector<Need> needs;
    auto add = [&](const Need& n) {
        if (seen.insert(n).second) needs.push_back(n);
    };
    for (const ClientQueue* queue : file.All<ClientQueue>()) {
        const QueueScript script = ScriptOf(*queue);
        for (const auto& ref : queue->ClientPlases) {
            const ClientPlace* place = ref.get();
            if (!place) continue;
            if (script.servesOrders) add({place->gameObject(), "ClientPlace.HeroType", place->HeroType});
            if (script.collectsPay)
                add({place->gameObject(), "ClientPlace.PayoffHeroType", place->PayoffHeroType});
        }
        // This need belongs to no single place, so it is recorded on the queue itself, under the
        // queue's type name.
        if (script.takesPhotos) add({queue->gameObject(), queue->GetType().name, WorkerType::BROTHER});
    }
    // A CLICK station is left out and so adds no need.
    for (const WorkerController* station : file.All<WorkerController>())
        if (station->workerType != WorkerType::CLICK)
            add({station->gameObject(), "WorkerController.workerType", station->workerType});
    return needs;
}

}  // namespace

void CheckWorkersForJobs(const DataFile& file, Problems& problems) {
    std::set<WorkerType> present;
    for (const Worker* worker : file.All<Worker>()) present.insert(worker->workerType);
    // A HERO stands in for every type, so with one present no need can go unmet.
    if (present.count(WorkerType::HERO)) return;
    for (const Need& need : JobsOf(file))
        if (!present.count(need.type))
            file.Report(problems, need.object, need.field,
                        std::string("a job for the ") + WorkerTypeName(need.type) +
                            ", but the level has no " + WorkerTypeName(need.type) +
                            (need.type == WorkerType::HERO ? "" : " and no HERO to stand in"));
}

void CheckOneWorkerPerType(const DataFile& file, Problems& problems) {
    std::map<WorkerType, const Worker*> first;
    for (const Worker* worker : file.All<Worker>()) {
        // emplace leaves an existing entry alone, so of three workers of one type the second and
        // the third are both reported against the first.
        auto [it, fresh] = first.emplace(worker->workerType, worker);
        if (!fresh)
            file.Report(problems, worker->gameObject(), "Worker.workerType",
                        std::string("a second ") + WorkerTypeName(worker->workerType) + " (the first is " +
                            DataFile::PathOf(it->second->gameObject()) + ")");
    }
}

void CheckReloadPlaces(const DataFile& file, Problems& problems) {
    for (const Worker* worker : file.All<Worker>())
        if (worker->ReloadPlace && !worker->ReloadPlace->GetComponent<IWorkerInteraction>())
            file.Report(problems, worker->gameObject(), "Worker.ReloadPlace",
                        DataFile::PathOf(worker->ReloadPlace.get()) + " is no station a worker can work at");
}

}  // namespace game::validation
