#pragma once
// The steps a visit is built from. Queues assemble scripts from them; every
// step that looks at the patience skips its work once the visit is spoiled
// (patience below 0), so a client who ran out of patience simply leaves.
#include <memory>
#include <utility>

#include "game/actors/WorkerType.h"
#include "game/level/visits/ClientPlace.h"
#include "game/level/visits/Sequence.h"

namespace game {

// Refills the patience: to FullAngryTime, or to the place's own full
// patience when the argument is negative.
class ClientPlace::Reset : public ClientPlace::State {
  public:
    explicit Reset(float fullAngryTime) : FullAngryTime(fullAngryTime) {}
    engine::Routine Execute(ClientPlace& place) override;
    const float FullAngryTime;
};

// Refills the patience, or spoils the visit's remaining work once the place
// has closed.
class ClientPlace::NotEndLevelReset : public ClientPlace::State {
  public:
    engine::Routine Execute(ClientPlace& place) override;
};

// Counts the visit into the level, calls the place's group of clients in one
// look set and waits until all of them sit.
class ClientPlace::AddAndWaitClient : public ClientPlace::State {
  public:
    explicit AddAndWaitClient(std::shared_ptr<LookSequence> sets) : clientAnimationSets(std::move(sets)) {}
    engine::Routine Execute(ClientPlace& place) override;
    const std::shared_ptr<LookSequence> clientAnimationSets;
};

// The clients look at the menu; patience does not drain.
class ClientPlace::Occupied : public ClientPlace::State {
  public:
    explicit Occupied(float thinkTime) : ThinkTime(thinkTime) {}
    engine::Routine Execute(ClientPlace& place) override;
    const float ThinkTime;
};

// Shows the next order and waits for it with patience; a worker brings what
// the tray holds. Quick and one-trip deliveries earn bonuses.
class ClientPlace::ShowOrder : public ClientPlace::State {
  public:
    ShowOrder(std::shared_ptr<OrderSequence> getOrder, WorkerType heroType)
        : GetOrder(std::move(getOrder)), HeroType(heroType) {}
    engine::Routine Execute(ClientPlace& place) override;
    void CallWorker(ClientPlace& place) override;
    void WorkerArrived(ClientPlace& place, Worker& w) override;
    const std::shared_ptr<OrderSequence> GetOrder;
    const WorkerType HeroType;
};

// A delivery box's order: as an order step, without the bonuses.
class ClientPlace::ShowOrderBox : public ClientPlace::State {
  public:
    ShowOrderBox(std::shared_ptr<OrderSequence> getOrder, WorkerType heroType)
        : GetOrder(std::move(getOrder)), HeroType(heroType) {}
    engine::Routine Execute(ClientPlace& place) override;
    void CallWorker(ClientPlace& place) override;
    void WorkerArrived(ClientPlace& place, Worker& w) override;
    const std::shared_ptr<OrderSequence> GetOrder;
    const WorkerType HeroType;
};

// The clients eat: FoodTime seconds, or the place's eating time times the
// magnitude of a negative argument.
class ClientPlace::Eat : public ClientPlace::State {
  public:
    explicit Eat(float foodTime) : FoodTime(foodTime) {}
    engine::Routine Execute(ClientPlace& place) override;
    const float FoodTime;
};

// The payment: 30 (plus tips), 10 more above the first heart's patience and
// 10 more above the second's; a bonus queue's client then also gives a heart.
class ClientPlace::Payoff : public ClientPlace::State {
  public:
    explicit Payoff(bool bonus) : isBonus(bonus) {}
    void Prepare(ClientPlace& place) override;
    engine::Routine Execute(ClientPlace& place) override;
    const bool isBonus;
};

// A delivery box pays no money, only the heart of a bonus queue.
class ClientPlace::PayoffBox : public ClientPlace::State {
  public:
    explicit PayoffBox(bool bonus) : isBonus(bonus) {}
    void Prepare(ClientPlace& place) override;
    engine::Routine Execute(ClientPlace& place) override;
    const bool isBonus;
};

// The client waits to pay, with patience, until a worker collects.
class ClientPlace::HeroPayoff : public ClientPlace::Payoff {
  public:
    HeroPayoff(bool bonus, WorkerType heroType) : Payoff(bonus), HeroType(heroType) {}
    engine::Routine Execute(ClientPlace& place) override;
    void CallWorker(ClientPlace& place) override;
    void WorkerArrived(ClientPlace& place, Worker& w) override;
    const WorkerType HeroType;
};

// The visit is over: the clients go home and the place is free again.
class ClientPlace::Free : public ClientPlace::State {
  public:
    bool IsFree() const override { return true; }
    engine::Routine Execute(ClientPlace& place) override;
};

class ClientPlace::GetDishOff : public ClientPlace::State {
  public:
    engine::Routine Execute(ClientPlace& place) override;
};

// One tutorial hint forward.
class ClientPlace::TutorialMoover : public ClientPlace::State {
  public:
    engine::Routine Execute(ClientPlace& place) override;
};

// The clients want a photo: one golden heart of 20 units; the brother takes
// it. The heart is given either way and the photo costs no patience.
class ClientPlace::ShowPhotoOrder : public ClientPlace::State {
  public:
    engine::Routine Execute(ClientPlace& place) override;
    void CallWorker(ClientPlace& place) override;
    void WorkerArrived(ClientPlace& place, Worker& w) override;
};

}  // namespace game
