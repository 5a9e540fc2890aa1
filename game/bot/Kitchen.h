#pragma once
// What the bot knows about a level's working objects: which ones put goods on
// the tray, which ones feed other objects (an ingredient box filling a plate,
// dough going into the oven), and how to get a wanted item onto the tray from
// the state the objects are in now. It only reads the objects; the bot acts on
// the answer by clicking.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/common/Resource.h"

namespace engine {
class Scene;
}

namespace game {

class FlagUseCounter;
class Output;
class ProcessTimer;
class UseCounter;
class WorkerController;

struct Station {
    engine::Ref<engine::GameObject> object;
    engine::Ref<WorkerController> controller;
    engine::Ref<Output> output;
    // The object's own counter and cooking timer, when it has them.
    engine::Ref<UseCounter> counter;
    engine::Ref<ProcessTimer> timer;
    bool feedsOthers = false;
    bool givesHearts = false;
};

// The next step toward an item: click an object, wait for one (cooking, a
// flight, a refill), clear a plate that holds something nobody can use, or
// nothing that this kitchen can do.
struct KitchenStep {
    enum class Kind { Click, Clear, Wait, Cannot };
    Kind kind = Kind::Cannot;
    engine::GameObject* object = nullptr;
};

class Kitchen {
  public:
    // Whether the bot is still waiting for the effect of an earlier click on
    // this object (a worker on the way, an ingredient in flight).
    using BusyCheck = std::function<bool(const engine::GameObject*)>;

    void Scan(engine::Scene& scene);
    const std::vector<Station>& stations() const { return stations_; }

    KitchenStep Next(const Resource& item, const BusyCheck& busy) const;
    // Can the station be clicked for its output right now?
    bool Ready(const Station& s) const;
    // The stations that put something on the tray (the wrong items of a careless player).
    std::vector<const Station*> TraySources() const;
    // What a resource put on the tray shows as (a coffee becomes a cup).
    static Resource LandsAs(const Resource& r);
    // The objects a click on this station feeds.
    std::vector<engine::GameObject*> Fed(const Station& s) const;

  private:
    KitchenStep Plan(const Resource& item, const BusyCheck& busy, int depth) const;
    KitchenStep PlanAt(const Station& s, const Resource& item, const BusyCheck& busy, int depth) const;
    KitchenStep PlanPlate(const Station& s, FlagUseCounter& plate, const Resource& item,
                          const BusyCheck& busy, int depth) const;
    KitchenStep PlanCraft(const Resource& current, const Resource& added, const BusyCheck& busy,
                          int depth) const;
    KitchenStep Feed(const UseCounter& counter, const BusyCheck& busy, int depth) const;
    KitchenStep Unlock(const UseCounter& counter) const;
    KitchenStep ClickOrWait(const Station& s, const BusyCheck& busy) const;
    std::vector<const Station*> FeedersOf(const UseCounter& counter) const;
    static bool Accepts(const UseCounter& counter, int add);

    std::vector<Station> stations_;
};

}  // namespace game
