#pragma once
// Regenerators worked by visitors: passers-by walk up to the object, stand
// or sit at it while their use lasts (the object's own figure "Client" shows
// them), then walk away. The walking kind calls a visitor for every cycle;
// the standing kind keeps one visitor for all its cycles and moves its figure
// on whenever the station on the object starts a work. The "many" kind sends
// a further visitor of its list after each one has gone. Every visitor takes
// a look from the regenerator's look set, one that nobody in the level wears
// while such a look is free, so visitors are not all alike.
#include <memory>
#include <string>
#include <vector>

#include "game/level/visits/ClientAnimationSet.h"
#include "game/level/visits/IClientPlace.h"
#include "game/objects/UseRegenerator.h"

namespace game {

class Client;
class Point;
class SitClient;

class PeopleUseRegenerator : public UseRegenerator, public IClientPlace {
    THC_COMPONENT(PeopleUseRegenerator, UseRegenerator)
  public:
    engine::Ref<Client> ArrivedClient;
    engine::Ref<SitClient> Helper;
    Point* ClientStartPoint = nullptr;
    // The look set the next visitor's look comes from.
    std::shared_ptr<ClientAnimationSet> ClientAnimator;
    bool IsMove = true;

    engine::Routine LiveCicle(int32_t n) override;
    void AssignClient(Client* client, int count) override;
    void ArrivalClient(Client* client) override;
    virtual std::string StartAnimation() const { return "Work"; }
    virtual void FreeClient();

    static void Reflect(engine::TypeBuilder<PeopleUseRegenerator>& t) {
        t.Field("ClientAnimator", &PeopleUseRegenerator::ClientAnimator)
            .Field("IsMove", &PeopleUseRegenerator::IsMove);
    }

  private:
    // Finds the start and seat waypoints and the seated figure; false (and a
    // log line) when the object lacks them.
    bool SetUp();
    void CallVisitor();
    engine::Routine LiveMove(int32_t n);
    engine::Routine LiveStand(int32_t n);
    Point* seat_ = nullptr;
    bool listensToStation_ = false;
};

class ManyPeopleUseRegenerator : public PeopleUseRegenerator {
    THC_COMPONENT(ManyPeopleUseRegenerator, PeopleUseRegenerator)
  public:
    // The look sets of the visitors that follow, in order.
    std::vector<std::shared_ptr<ClientAnimationSet>> clientsAnimators;

    std::string StartAnimation() const override { return "Stand"; }
    void FreeClient() override;

    static void Reflect(engine::TypeBuilder<ManyPeopleUseRegenerator>& t) {
        t.Field("clientsAnimators", &ManyPeopleUseRegenerator::clientsAnimators);
    }
};

}  // namespace game
