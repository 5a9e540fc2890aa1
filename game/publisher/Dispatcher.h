#pragma once
// The publisher layer's way to the main thread: any thread may hand it a
// named action; once a frame the dispatcher runs what came, in order.
#include <functional>
#include <string>

#include "engine/core/Reflection.h"
#include "game/publisher/ActionQueue.h"

namespace mvsdkInterface {

struct ActionContainer {
    std::function<void()> action;
    std::string name;
    // Logs "StartAction " and the name, then runs the action.
    void Invoke() const;
};

class Dispatcher : public engine::Component {
    THC_COMPONENT(Dispatcher, engine::Component)
  public:
    // The first dispatcher given becomes the one and lives through scene changes.
    static void Initialize(Dispatcher* instance);
    // Safe from any thread; the action runs in the next frame step.
    static void RunOnMainThread(ActionContainer container);
    static Dispatcher* Instance() { return _instance.get(); }

  protected:
    void Update() override;

  private:
    static inline engine::Ref<Dispatcher> _instance;
    static ActionQueue<ActionContainer>& Queue();
};

}  // namespace mvsdkInterface
