/*
 * Carries named actions from any thread to one component's frame step through a single queue.
 * Actions pushed before Initialize wait there for the registered dispatcher's first Update.
 */
#include "game/publisher/Dispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace mvsdkInterface {

namespace {
// Made when the program starts, before any other thread can push.
ActionQueue<ActionContainer> queue;
}  // namespace

void ActionContainer::Invoke() const {
    engine::Log::Info("StartAction " + name);
    // An empty std::function would throw when called, so a container without an action is only
    // logged.
    if (action) action();
}

ActionQueue<ActionContainer>& Dispatcher::Queue() {
    return queue;
}

void Dispatcher::Initialize(Dispatcher* instance) {
    if (_instance || !instance) return;
    _instance = instance;
    engine::SceneManager::DontDestroyOnLoad(instance->gameObject());
}

void Dispatcher::RunOnMainThread(ActionContainer container) {
    Queue().Push(std::move(container));
}

void Dispatcher::Update() {
    // Another Dispatcher in the scene also gets Update; it must leave the queue to the registered
    // one.
    if (_instance.get() != this) return;
    Queue().RunPending([](const ActionContainer& c) { c.Invoke(); });
}

}  // namespace mvsdkInterface

THC_REGISTER_COMPONENT(mvsdkInterface::Dispatcher)
