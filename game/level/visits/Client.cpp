/*
 * Moves pooled customers between a start point, a place and home. AddTarget picks looks, takes a
 * free client or copies the template, and hands it to the place, which answers by calling
 * MoveNearTo or MoveTo. Both go through StartMove, which claims the client and remembers the
 * place; on arrival that remembered place decides whether the client reports there or returns to
 * the pool. The static Clients list and template are shared by all callers.
 */
#include "game/level/visits/Client.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/common/CommonIncludes.h"

namespace game {

THC_REGISTER_COMPONENT(Client)

namespace {
// The standing speed: tiny, but not 0, so the animator stays in its standing pose.
constexpr float kStanding = 0.0000001f;
}  // namespace

void Client::Awake() {
    People::Awake();
    // A copy sets itself up here already; Start calls Initialise again, which does nothing once
    // homePoint is set.
    if (ClientTemplate && ClientTemplate.get() != this) {
        Initialise();
        if (StateMachine) StateMachine->SetEnabled(true);
        return;
    }
    // A new scene's template: the clients of an earlier scene are gone.
    Clients.clear();
    // The template is not put into Clients, and that keeps GetFreeOrCreate from handing it out.
    ClientTemplate = this;
}

void Client::Start() {
    Initialise();
}

void Client::Initialise() {
    if (homePoint) return;
    StateMachine = gameObject()->GetComponentInChildren<engine::Animator>(true);
    StartPeople();
    // The animator must be found before this, or NextDirection returns without effect. The offset
    // has no x or y part, so the tie rule there gives DirectionX 0 and DirectionY 1.
    NextDirection(transform().position() + engine::Vec3{0, 0, -1});
    Speed(kStanding);
}

void Client::AddTarget(Point* StartPosition, IClientPlace* target, int clientCount,
                       const ClientAnimationSet& getController, engine::Pcg32& random) {
    std::vector<ClientLook> inUse;
    for (const auto& c : Clients)
        if (c && !c->isFree_) inUse.push_back(c->GetAnimatorController());
    AddTarget(StartPosition, target, getController.GetRandomAnimationControllers(clientCount, inUse, random));
}

void Client::AddTarget(Point* StartPosition, IClientPlace* target,
                       const std::vector<ClientLook>& controllers) {
    // The position in the list becomes the seat index the place receives, so three looks ask for
    // seats 0, 1 and 2.
    for (size_t i = 0; i < controllers.size(); ++i)
        AddTarget(StartPosition, target, controllers[i], static_cast<int>(i));
}

void Client::AddTarget(Point* StartPosition, IClientPlace* target, const ClientLook& controller, int index) {
    Client* client = GetFreeOrCreate();
    if (!client) return;
    // Position and look are set before the place is told, because AssignClient may start the walk
    // at once.
    client->SetCurrentPosition(StartPosition);
    client->SetController(controller);
    target->AssignClient(client, index);
}

Client* Client::GetFreeOrCreate() {
    for (auto& c : Clients)
        if (c && c->isFree_) return c;
    return Create();
}

Client* Client::Create() {
    if (!ClientTemplate) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*ClientTemplate->gameObject(),
                                                               ClientTemplate->gameObject()->parent());
    Client* client = copy->GetComponent<Client>();
    Clients.push_back(client);
    return client;
}

void Client::SetController(const ClientLook& controller) {
    if (!StateMachine) return;
    engine::GameObject* animated = StateMachine->gameObject();
    animated->SetActive(false);
    StateMachine->SetRuntimeAnimatorController(controller);
    animated->SetActive(true);
}

void Client::StartMove(std::function<void()> move, IClientPlace* target, float timeDelay) {
    // Claimed before any delay: otherwise the next GetFreeOrCreate of the same group could hand
    // out this client again while it waits to leave.
    isFree_ = false;
    _target = target;
    Speed(RunSpeed);
    if (timeDelay > 0)
        StartRoutine(DoAfterSeconds(timeDelay, std::move(move)));
    else
        move();
}

void Client::MoveNearTo(IClientPlace* target, Point* clientPlase, float timeDelay) {
    StartMove([this, clientPlase] { People::MoveNearTo(clientPlase); }, target, timeDelay);
}

void Client::MoveTo(IClientPlace* target, Point* clientPlase, float timeDelay) {
    StartMove([this, clientPlase] { People::MoveTo(clientPlase); }, target, timeDelay);
}

void Client::MoveClientHome(Point* home) {
    SetVisibility(true);
    // With no target, Arrived treats the end of this walk as home. The client stays claimed until
    // then.
    _target = nullptr;
    Speed(RunSpeed);
    People::MoveTo(home);
}

void Client::SetWorkAnimation(const std::string& /*animationName*/) {
    SetVisibility(false);
}

ClientLook Client::GetAnimatorController() const {
    return StateMachine ? StateMachine->runtimeAnimatorController() : nullptr;
}

void Client::Speed(float value) {
    People::Speed(value);
    if (StateMachine) StateMachine->SetFloat("Speed", value);
}

void Client::NextDirection(engine::Vec3 nextPosition) {
    if (!StateMachine) return;
    const engine::Vec3 d = nextPosition - transform().position();
    // The longer axis wins and the other is set to 0: a step of (3, -1) gives X 1, Y 0. Equal
    // lengths count as vertical, so (2, 2) gives X 0, Y 1.
    if (std::abs(d.x) > std::abs(d.y)) {
        StateMachine->SetFloat("DirectionX", d.x >= 0 ? 1.f : -1.f);
        StateMachine->SetFloat("DirectionY", 0.f);
    } else {
        StateMachine->SetFloat("DirectionX", 0.f);
        StateMachine->SetFloat("DirectionY", d.y >= 0 ? 1.f : -1.f);
    }
}

void Client::Arrived() {
    Speed(kStanding);
    // A client that reaches its place stays claimed while it is there; it is freed only below,
    // after the walk home has ended.
    if (_target) {
        _target->ArrivalClient(this);
        return;
    }
    if (StateMachine) StateMachine->Play("ResetAnimation");
    isFree_ = true;
}

}  // namespace game
