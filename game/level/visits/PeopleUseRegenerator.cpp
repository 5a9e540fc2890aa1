/*
 * Runs an object's use cycles by calling a visitor, waiting for the arrival, letting the uses last
 * and sending the visitor home. The routines and the walking client meet in ArrivedClient:
 * CallVisitor hands this object to the client as its IClientPlace, AssignClient sends the client
 * to the seat, and ArrivalClient sets the field that the routines wait on. SetUp has to succeed
 * first, because it finds the waypoints and the seated figure the rest relies on.
 */
#include "game/level/visits/PeopleUseRegenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/actors/CWaypoints.h"
#include "game/level/visits/Client.h"
#include "game/level/visits/SitClient.h"
#include "game/objects/UseCounter.h"
#include "game/objects/WorkerController.h"

namespace game {

THC_REGISTER_COMPONENT(PeopleUseRegenerator)
THC_REGISTER_COMPONENT(ManyPeopleUseRegenerator)

bool PeopleUseRegenerator::SetUp() {
    engine::GameObject* positions = gameObject()->FindChild("ClientPositions");
    engine::GameObject* figure = gameObject()->FindChild("Client");
    if (!positions || positions->childCount() < 2 || !figure || !CWaypoints::Instance) {
        engine::Log::Error(
            gameObject()->name() +
            " needs the children ClientPositions (with two places) and Client on a level graph");
        return false;
    }
    // CallVisitor dereferences ClientAnimator without a test, so a missing set has to stop the
    // cycle here.
    if (!ClientAnimator || ClientAnimator->CharacterAnimationControllers.empty()) {
        engine::Log::Error(gameObject()->name() + " has no look set with a look for its visitors");
        return false;
    }
    // The first child of ClientPositions marks where visitors appear and return to, the second
    // where they sit. Both snap to the nearest waypoint.
    ClientStartPoint = CWaypoints::Instance->GetNearPoint(positions->GetChild(0)->transform().position());
    seat_ = CWaypoints::Instance->GetNearPoint(positions->GetChild(1)->transform().position());
    // Each further visitor of a "many" regenerator sits on the same figure.
    Helper = figure->GetComponent<SitClient>();
    if (!Helper) Helper = figure->AddComponent<SitClient>();
    // SetUp runs again for each further visitor; SitClient ignores every call after the first that
    // gave it a position.
    Helper->Instantiate(seat_);
    return true;
}

engine::Routine PeopleUseRegenerator::LiveCicle(int32_t n) {
    if (!SetUp()) co_return;
    co_await engine::NextFrame();
    if (IsMove) {
        co_await LiveMove(n);
        co_return;
    }
    // The figure moves on each time the station starts a work.
    if (!listensToStation_)
        if (auto* station = GetComponent<WorkerController>()) {
            // The flag above keeps this to one subscription. LiveCicle can run several times on
            // one object, and a second handler would move the figure on twice per work.
            station->OnWorkStart.Add([this] {
                if (Helper) Helper->Next();
            });
            listensToStation_ = true;
        }
    co_await LiveStand(n);
}

void PeopleUseRegenerator::CallVisitor() {
    // A visitor's look is only seen, so it is drawn apart from the game's own
    // draws: the day plays out the same whoever comes.
    Client::AddTarget(ClientStartPoint, this, 1, *ClientAnimator, engine::Random::Cosmetic());
}

// DeltaTime passes before each visitor is called, and one use is counted per visitor.
engine::Routine PeopleUseRegenerator::LiveMove(int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
        co_await engine::Seconds(DeltaTime);
        CallVisitor();
        co_await engine::Until([this] { return ArrivedClient != nullptr; });
        if (_useCounter) _useCounter->AddUseCount(1);
        co_await WhileUsesLast();
        FreeClient();
        // Cleared so that the next pass waits for its own visitor instead of going on at once.
        ArrivedClient = nullptr;
    }
}

// The figure moves on before and after each use, so n = 3 gives six moves besides those the
// station causes. With n = 0 the visitor still comes and is sent home on arrival.
engine::Routine PeopleUseRegenerator::LiveStand(int32_t n) {
    CallVisitor();
    co_await engine::Until([this] { return ArrivedClient != nullptr; });
    for (int32_t i = 0; i < n; ++i) {
        co_await engine::Seconds(DeltaTime);
        if (Helper) Helper->Next();
        if (_useCounter) _useCounter->AddUseCount(1);
        co_await WhileUsesLast();
        if (Helper) Helper->Next();
    }
    FreeClient();
}

void PeopleUseRegenerator::AssignClient(Client* client, int) {
    client->MoveTo(this, seat_, 0);
}

void PeopleUseRegenerator::ArrivalClient(Client* client) {
    // The walking figure hides; the object's own figure shows the visitor.
    client->SetWorkAnimation("Invisible");
    ArrivedClient = client;
    if (Helper) Helper->Play(client->GetAnimatorController(), StartAnimation());
}

void PeopleUseRegenerator::FreeClient() {
    if (Helper) Helper->Stop();
    if (ArrivedClient) ArrivedClient->MoveClientHome(ClientStartPoint);
}

// The base sends the current visitor home first. The next set must be in ClientAnimator before the
// restart, since SetUp checks it and CallVisitor draws from it. Each set leaves the list as it is
// taken, so the chain ends when the list is empty.
void ManyPeopleUseRegenerator::FreeClient() {
    PeopleUseRegenerator::FreeClient();
    if (clientsAnimators.empty()) return;
    ClientAnimator = clientsAnimators.front();
    clientsAnimators.erase(clientsAnimators.begin());
    StartRoutine(LiveCicle(count));
}

}  // namespace game
