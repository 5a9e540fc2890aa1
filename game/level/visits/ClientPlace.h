#pragma once
// A table, stand or counter where clients are served. A queue hands it a
// script (a list of states); the place runs the states one after the other
// and supplies what they need: calling and seating clients, patience that
// drains while clients wait, what is still needed, taking items from the
// tray when a worker arrives, and the order bubble. A click on the place is
// passed to the state now running.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleBurst.h"
#include "engine/ui/PointerEvents.h"
#include "game/actors/IWorkerInteraction.h"
#include "game/actors/Point.h"
#include "game/actors/WorkerType.h"
#include "game/common/Resource.h"
#include "game/level/visits/ClientPlaceOrder.h"
#include "game/level/visits/IClientPlace.h"

namespace game {

class Client;
class SitClient;
class Worker;

class ClientPlace : public engine::Component,
                    public IWorkerInteraction,
                    public IClientPlace,
                    public engine::IPointerDownHandler {
    THC_COMPONENT(ClientPlace, engine::Component)
  public:
    // One step of a visit. A state holds only its construction arguments, so
    // one script can run at several places at once; everything that changes
    // during a visit lives in the place.
    class State {
      public:
        virtual ~State() = default;
        // Called for every state of a script when the script starts.
        virtual void Prepare(ClientPlace& /*clientPlace*/) {}
        virtual bool IsFree() const { return false; }
        virtual engine::Routine Execute(ClientPlace& clientPlace);
        // The player clicked the place while this state runs.
        virtual void CallWorker(ClientPlace& /*clientPlace*/) {}
        // A worker reached the place while this state runs; by default it is
        // released at once.
        virtual void WorkerArrived(ClientPlace& clientPlace, Worker& w);
    };
    class Reset;
    class NotEndLevelReset;
    class AddAndWaitClient;
    class Occupied;
    class ShowOrder;
    class ShowOrderBox;
    class Eat;
    class Payoff;
    class PayoffBox;
    class HeroPayoff;
    class Free;
    class GetDishOff;
    class TutorialMoover;
    class ShowPhotoOrder;
    using Script = std::vector<std::shared_ptr<State>>;

    ClientPlace();
    ~ClientPlace() override;

    int ClientCount = 1;
    std::vector<engine::Ref<Client>> ArrivedClient;
    Point* ClientStartPoint = nullptr;
    // For each waypoint next to a seat, that seat, in the order they were found.
    std::vector<std::pair<Point*, SitClient*>> _positionToSitClients;
    std::vector<SitClient*> _sitClients;
    std::shared_ptr<State> CurrentState;
    // What the clients still wait for, or none outside a wait.
    std::optional<Order> NeedRes;
    engine::Ref<engine::GameObject> SitClientsHolder;
    engine::Ref<engine::GameObject> Dish;
    engine::Ref<ClientPlaceOrder> OrderPanel;
    float FullAngryTime = 100;
    float _angryTime = 0;
    float timeScaleMultiplyer = 1;
    int bonusTips = 0;
    int _workerArrivedCount = 0;
    // Visits that ended here: served to the end, or lost when the clients ran
    // out of patience and left.
    int ServedCount = 0;
    int LostCount = 0;
    Point* PlacePos = nullptr;
    float TimeDelay = 1;
    std::string ArrivedAnimation = "Sit";
    WorkerType HeroType = WorkerType::WAITER;
    WorkerType PayoffHeroType = WorkerType::WAITER;
    float FoodTime = 5;
    float ThinkTime = 5;
    std::string PayOffWorkerAnimation = "Work";
    // Played with its sound when the place is clicked.
    engine::Ref<engine::ParticleBurst> ClickFx;

    // Patience left; below 0 the visit is spoiled or over. Writing redraws the hearts.
    float AngryTime() const { return _angryTime; }
    void AngryTime(float value);

    bool IsFree() const;
    // Starts running the script; its first state is current before this returns.
    void SetOrder(const Script& clientPlaceStates);

    void AssignWorker(Worker* worker) override;
    void ArrivedWorker(Worker* worker) override;
    void AssignClient(Client* client, int index) override;
    void ArrivalClient(Client* client) override;
    // The worker plays `animation` for workTime seconds, then goes on.
    virtual engine::Routine WorkingPlace(engine::Ref<Worker> worker, std::string animation, float workTime);
    // The player clicked the place.
    void OnMouseDown();
    void OnPointerDown(const engine::PointerEventData& /*e*/) override { OnMouseDown(); }

    // Shows `res` and drains patience until everything is handed over or
    // patience runs out.
    engine::Routine AwaiteCycle(std::optional<Order> res);
    // A worker has arrived: drops what the level cannot make and takes from
    // the tray what it holds; answers how many entries went.
    int GetNeedResourses();
    void ClientNextAnimation();
    void FreePlace();
    void FreeClients();
    // Where income texts rise from: one unit above the place.
    engine::Vec3 IncomePosition() const;
    void ShowDish(bool shown);

    static void Reflect(engine::TypeBuilder<ClientPlace>& t) {
        t.Field("ClientCount", &ClientPlace::ClientCount)
            .Field("FullAngryTime", &ClientPlace::FullAngryTime)
            .Field("_angryTime", &ClientPlace::_angryTime)
            .Field("timeScaleMultiplyer", &ClientPlace::timeScaleMultiplyer)
            .Field("bonusTips", &ClientPlace::bonusTips)
            .Field("TimeDelay", &ClientPlace::TimeDelay)
            .Field("ArrivedAnimation", &ClientPlace::ArrivedAnimation)
            .Field("HeroType", &ClientPlace::HeroType)
            .Field("PayoffHeroType", &ClientPlace::PayoffHeroType)
            .Field("FoodTime", &ClientPlace::FoodTime)
            .Field("ThinkTime", &ClientPlace::ThinkTime)
            .Field("PayOffWorkerAnimation", &ClientPlace::PayOffWorkerAnimation);
    }

  protected:
    void Start() override;

  private:
    engine::Routine LiveCycle(Script clientPlaceStates);
    void SetUpSeats();
    void SetClickable(bool on);
    // A wait of this visit ran out of patience; a wait got everything it asked for.
    bool _visitLost = false;
    bool _visitServed = false;
    // The good last handed over in this visit: the dish on the table shows it.
    Resource _servedGood;
    Resource _emptyDish;
};

}  // namespace game
