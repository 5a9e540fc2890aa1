/*
 * Runs a visit as a script of states and keeps the data those states share. SetOrder starts
 * LiveCycle, which makes each state current and awaits it, while clicks and arriving workers are
 * passed to whichever state is current. Clients walk up to a seat's neighbouring waypoint, are
 * hidden there and shown as seated figures instead. The wait for an order is split in two:
 * AwaiteCycle drains patience frame by frame, and GetNeedResourses, called on a worker's arrival,
 * shortens the list AwaiteCycle is watching. Start must have run before the first order, since it
 * finds the seats and switches clicks off.
 */
#include "game/level/visits/ClientPlace.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Collider2D.h"
#include "game/actors/CWaypoints.h"
#include "game/actors/Worker.h"
#include "game/level/LevelController.h"
#include "game/level/visits/Client.h"
#include "game/level/visits/ClientPlaceStates.h"
#include "game/level/visits/SitClient.h"
#include "game/objects/Inventory.h"
#include "game/sound/CSoundManager.h"

namespace game {

THC_REGISTER_COMPONENT(ClientPlace)

namespace {

// Closed, and no guest left to serve: the level completes now.
bool LevelIsOver() {
    const LevelController* level = LevelController::Instance;
    return level && level->IsEndLevel && level->InGameClientCount <= 0;
}

}  // namespace

// Awaited by LiveCycle, the place's own routine.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
engine::Routine ClientPlace::State::Execute(ClientPlace& /*clientPlace*/) {
    // The default step has nothing to wait for, so LiveCycle goes straight on to the next state.
    co_return;
}

void ClientPlace::State::WorkerArrived(ClientPlace& clientPlace, Worker& w) {
    w.StopWorking(&clientPlace);
}

// A place begins with a Free state because IsFree, ArrivedWorker and OnMouseDown use CurrentState
// without a null check. Script entries must not be null for the same reason.
ClientPlace::ClientPlace() : CurrentState(std::make_shared<Free>()) {}
ClientPlace::~ClientPlace() = default;

void ClientPlace::AngryTime(float value) {
    _angryTime = value;
    if (OrderPanel) OrderPanel->SetAngryTime(value);
}

void ClientPlace::Start() {
    engine::GameObject* self = gameObject();
    if (engine::GameObject* fx = self->FindChild("ClickFx"))
        ClickFx = fx->GetComponent<engine::ParticleBurst>();
    LevelController* level = LevelController::Instance;
    // The place's own ClickFx child has priority; the level's shared effect is copied only when
    // there is none.
    if (!ClickFx && level && level->ClientClickFX) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*level->ClientClickFX->gameObject(), self);
        copy->transform().SetLocalPosition({});
        ClickFx = copy->GetComponent<engine::ParticleBurst>();
    }
    // Applies to either effect. For a copy it has to follow the reset of the local position, which
    // would otherwise wipe out the shift.
    if (ClickFx) ClickFx->transform().Translate({0, 0.5f, -1.5f});
    SetClickable(false);
    if (CWaypoints::Instance) PlacePos = CWaypoints::Instance->GetNearPoint(transform().position());
    if (engine::GameObject* holder = self->FindChild("Clients")) {
        SitClientsHolder = holder;
        holder->SetActive(true);
    }
    OrderPanel = self->GetComponentInChildren<ClientPlaceOrder>(true);
    if (engine::GameObject* dish = self->FindChild("Dish")) {
        Dish = dish;
        dish->SetActive(false);
    }
    // Needs SitClientsHolder from above, as each seat is one of its children.
    SetUpSeats();
}

void ClientPlace::SetUpSeats() {
    engine::GameObject* positions = gameObject()->FindChild("ClientPositions");
    if (!positions || !CWaypoints::Instance || positions->childCount() == 0) return;
    CWaypoints& waypoints = *CWaypoints::Instance;
    // Child 0 is where clients enter and later go home to; the seats start at child 1. Three
    // children therefore give an entry and two seats, taken from holder children 0 and 1.
    ClientStartPoint = waypoints.GetNearPoint(positions->GetChild(0)->transform().position());
    for (int i = 1; i < positions->childCount(); ++i) {
        Point* p = waypoints.GetNearPoint(positions->GetChild(i)->transform().position());
        if (!p || !SitClientsHolder || i - 1 >= SitClientsHolder->childCount()) {
            engine::Log::Error(gameObject()->name() + " has no seat for client position " +
                               std::to_string(i));
            // A skipped position leaves no gap in _sitClients: if position 1 fails, the seat of
            // position 2 gets index 0.
            continue;
        }
        engine::GameObject* seatObject = SitClientsHolder->GetChild(i - 1);
        SitClient* seat = seatObject->GetComponent<SitClient>();
        if (!seat) seat = seatObject->AddComponent<SitClient>();
        seat->Instantiate(p);
        _sitClients.push_back(seat);
        // Clients stop one waypoint short of the seat, so the seat is looked up by its neighbours.
        // A neighbour shared by two seats keeps its entry but leads to the later seat.
        for (Point* n : p->neighbours) {
            auto it = std::find_if(_positionToSitClients.begin(), _positionToSitClients.end(),
                                   [n](const auto& e) { return e.first == n; });
            if (it == _positionToSitClients.end())
                _positionToSitClients.emplace_back(n, seat);
            else
                it->second = seat;
        }
    }
}

void ClientPlace::SetClickable(bool on) {
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(on);
}

bool ClientPlace::IsFree() const {
    // An inactive place answers false whatever its state is.
    return gameObject()->activeInHierarchy() && CurrentState->IsFree();
}

void ClientPlace::SetOrder(const Script& clientPlaceStates) {
    // Set here so that IsFree already answers for the new script. An empty script leaves the old
    // state in place.
    if (!clientPlaceStates.empty()) CurrentState = clientPlaceStates.front();
    StartRoutine(LiveCycle(clientPlaceStates));
}

// The script is taken by value, so the routine keeps the states alive after the caller's list is
// gone. A visit is counted only if the last state, which stays current, is a free one. A visit
// with one served and one missed wait counts as served if patience is back at 40, and as lost if
// it is still at 0 or below.
engine::Routine ClientPlace::LiveCycle(Script clientPlaceStates) {
    SetClickable(true);
    _visitLost = false;
    _visitServed = false;
    // All states are prepared before the first one runs, so a later state's preparation is already
    // in force during the earlier ones.
    for (auto& state : clientPlaceStates) state->Prepare(*this);
    for (auto& state : clientPlaceStates) {
        CurrentState = state;
        co_await state->Execute(*this);
    }
    // Served: something was handed over and the clients did not leave spoiled
    // (a missed photo gives the patience back). Lost: they left spoiled, or
    // nobody ever brought them anything.
    if (CurrentState && CurrentState->IsFree())
        ++(_visitServed && !(_visitLost && AngryTime() <= 0) ? ServedCount : LostCount);
}

void ClientPlace::AssignWorker(Worker* worker) {
    worker->MoveWorkNearTo(PlacePos);
}

void ClientPlace::ArrivedWorker(Worker* worker) {
    // The worker is turned before the state hears of it, since the state may start the work or
    // release the worker at once.
    worker->NextDirection(transform().position() + engine::Vec3{0, 0, -1});
    CurrentState->WorkerArrived(*this, *worker);
}

void ClientPlace::AssignClient(Client* client, int index) {
    // With two seats, indexes 0 and 1 are accepted. Any other is logged, and the client is not
    // sent walking.
    if (index < 0 || index >= static_cast<int>(_sitClients.size())) {
        engine::Log::Error(gameObject()->name() + " has no seat " + std::to_string(index));
        return;
    }
    // Spreads a group out: with TimeDelay 1, the client for seat 0 leaves now and the one for seat
    // 1 a second later.
    client->MoveNearTo(this, _sitClients[static_cast<size_t>(index)]->Position(), TimeDelay * index);
}

void ClientPlace::ArrivalClient(Client* client) {
    client->SetVisibility(false);
    // Recorded before the seat is looked up, so FreeClients can send this client home even when no
    // seat is found.
    ArrivedClient.push_back(client);
    auto it = std::find_if(_positionToSitClients.begin(), _positionToSitClients.end(),
                           [client](const auto& e) { return e.first == client->nextRoadPoint; });
    if (it == _positionToSitClients.end()) {
        engine::Log::Error(gameObject()->name() + " has no seat beside the waypoint its client reached");
        return;
    }
    it->second->Play(client->GetAnimatorController(), ArrivedAnimation);
}

engine::Routine ClientPlace::WorkingPlace(engine::Ref<Worker> worker, std::string animation, float workTime) {
    if (!worker) co_return;
    worker->SetWorkAnimation(animation);
    // Counts the finished share of the work, not seconds: with workTime 2 and frames of 0.5 s, t
    // grows by 0.25 and the loop ends after four frames. A workTime of 0 ends after one frame; a
    // negative one would never get to 1.
    for (float t = 0; t < 1;) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime() / workTime;
    }
    engine::Log::Info(gameObject()->name() + " StopWorking");
    // Checked again because the worker may have gone during the wait.
    if (worker) worker->StopWorking(this);
}

void ClientPlace::OnMouseDown() {
    if (ClickFx) {
        ClickFx->Play();
        if (auto* sound = ClickFx->GetComponent<engine::AudioSource>())
            CSoundManager::StartSound(this, sound, sound->clip, 0);
    }
    CurrentState->CallWorker(*this);
}

engine::Routine ClientPlace::AwaiteCycle(std::optional<Order> res) {
    _workerArrivedCount = 0;
    ClientNextAnimation();
    NeedRes = std::move(res);
    if (NeedRes && OrderPanel) OrderPanel->ShowOrder(NeedRes);
    for (;;) {
        // Tested before patience, so an order completed as patience runs out still counts as
        // served. An empty list ends the wait at once, whereas no list at all waits until patience
        // is gone or the level is over.
        if (NeedRes && NeedRes->empty()) {
            _visitServed = true;
            break;
        }
        if (AngryTime() <= 0) {
            _visitLost = true;
            break;
        }
        // An order without patience (a delivery box) would wait for ever: once
        // the place has closed and its last guest has left, the level ends and
        // the order is dropped, without a heart, and its bubble goes.
        if (timeScaleMultiplyer <= 0 && LevelIsOver()) {
            // _visitLost is left alone here, so a visit that was served in an earlier wait still
            // counts as served.
            AngryTime(-1);
            NeedRes.reset();
            if (OrderPanel) OrderPanel->ShowOrder(std::nullopt);
            break;
        }
        // At a multiplier of 2, a patience of 100 lasts 50 seconds; at 0 it does not drain.
        AngryTime(AngryTime() - engine::Time::deltaTime() * timeScaleMultiplyer);
        co_await engine::NextFrame();
    }
}

int ClientPlace::GetNeedResourses() {
    ++_workerArrivedCount;
    // The arrival has been counted already, even though there is nothing to hand over.
    if (!NeedRes) return 0;
    LevelController* level = LevelController::Instance;
    Order& need = *NeedRes;
    const size_t before = need.size();
    // Goods the level lacks go first, without touching the tray; with no level controller that is
    // every entry. For two coffees and a cake, with the cake not in this level and one coffee on
    // the tray, the answer is 2 and one coffee remains. An emptied list must stay set, as
    // AwaiteCycle takes that for a served order.
    std::erase_if(need, [level](const Resource& r) { return !level || !level->IsExistResourse(r); });
    // Each entry takes its own item: two of a kind need two on the tray.
    std::erase_if(need, [this](const Resource& r) {
        // The test itself takes the item, which works because std::erase_if asks once per entry.
        // The last good taken is the one ShowDish will show.
        if (!Inventory::ChangeInventoryObject(r, -1)) return false;
        _servedGood = r;
        return true;
    });
    if (OrderPanel) OrderPanel->ShowOrder(NeedRes);
    return static_cast<int>(before - need.size());
}

void ClientPlace::ClientNextAnimation() {
    for (auto& [point, seat] : _positionToSitClients) seat->Next();
}

void ClientPlace::FreePlace() {
    FreeClients();
    NeedRes.reset();
    // Cleared so the next visit does not show this one's dish; ShowDish has to be called before
    // this to show the served good.
    _servedGood.reset();
    if (OrderPanel) OrderPanel->ShowOrder(std::nullopt);
}

void ClientPlace::FreeClients() {
    // The seated figures stop and the walking clients reappear; each gets back into the pool when
    // it reaches the start point.
    for (auto& [point, seat] : _positionToSitClients) seat->Stop();
    for (auto& client : ArrivedClient)
        if (client) client->MoveClientHome(ClientStartPoint);
}

engine::Vec3 ClientPlace::IncomePosition() const {
    return transform().position() + engine::Vec3{0, 1, 0};
}

void ClientPlace::ShowDish(bool shown) {
    if (!Dish) return;
    // The dish is what was served (a coffee, a slice of cake); the place's own
    // plate only when nothing was handed over.
    if (shown)
        if (auto* renderer = Dish->GetComponent<engine::SpriteRenderer>()) {
            // The place's own sprite is saved before it is first replaced. After a visit that
            // served coffee, one that serves nothing can then show the plate again.
            if (!_emptyDish) _emptyDish = renderer->sprite;
            renderer->sprite = _servedGood ? _servedGood : _emptyDish;
        }
    Dish->SetActive(shown);
}

}  // namespace game
