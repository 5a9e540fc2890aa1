#pragma once
// A walking customer. Clients are pooled: the first client object that wakes
// in a level is the template, never handed out itself; the others are copies
// of it, taken from the pool when a place calls them and given back when they
// have walked home.
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Reflection.h"
#include "game/actors/People.h"
#include "game/level/visits/ClientAnimationSet.h"
#include "game/level/visits/IClientPlace.h"

namespace game {

class Client : public People {
    THC_COMPONENT(Client, People)
  public:
    // Every client of the current level scene, in creation order.
    static inline std::vector<engine::Ref<Client>> Clients;
    static inline engine::Ref<Client> ClientTemplate;

    engine::Ref<engine::Animator> StateMachine;
    float RunSpeed = 2;

    // Calls `clientCount` clients with looks from `getController` to `target`,
    // each put on StartPosition first; the looks are drawn from `random`.
    static void AddTarget(Point* StartPosition, IClientPlace* target, int clientCount,
                          const ClientAnimationSet& getController,
                          engine::Pcg32& random = engine::Random::Game());
    static void AddTarget(Point* StartPosition, IClientPlace* target,
                          const std::vector<ClientLook>& controllers);
    static void AddTarget(Point* StartPosition, IClientPlace* target, const ClientLook& controller,
                          int index);

    // Walks to the waypoint before clientPlase, timeDelay seconds from now.
    void MoveNearTo(IClientPlace* target, Point* clientPlase, float timeDelay);
    // Walks onto clientPlase itself, timeDelay seconds from now.
    void MoveTo(IClientPlace* target, Point* clientPlase, float timeDelay);
    // Shown again, walks onto home and goes back into the pool there.
    void MoveClientHome(Point* home);
    // Hidden while it works at a regenerator; the name is not used.
    void SetWorkAnimation(const std::string& animationName);
    ClientLook GetAnimatorController() const;
    bool IsFree() const { return isFree_; }

    using People::Speed;
    void Speed(float value) override;
    void NextDirection(engine::Vec3 nextPosition) override;
    void Arrived() override;

    static void Reflect(engine::TypeBuilder<Client>& t) { t.Field("RunSpeed", &Client::RunSpeed); }

  protected:
    void Awake() override;
    void Start() override;

  private:
    static Client* GetFreeOrCreate();
    static Client* Create();
    void Initialise();
    void SetController(const ClientLook& controller);
    void StartMove(std::function<void()> move, IClientPlace* target, float timeDelay);

    IClientPlace* _target = nullptr;
    bool isFree_ = true;
};

}  // namespace game
