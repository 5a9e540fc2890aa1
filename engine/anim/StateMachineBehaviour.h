#pragma once
// Behaviours attached to states of an animator controller. A controller file
// names them by type with their data fields:
//
//   "behaviours": [ { "type": "RandomNextAnimation", "probabilities": [1, 1, 2] } ]
//
// Every animator using the controller gets its own copy of each behaviour
// (Awake runs on the copy), so a behaviour may keep state per animator.
//
//   class Blink : public engine::StateMachineBehaviour {
//       THC_STATE_BEHAVIOUR(Blink, engine::StateMachineBehaviour)
//   public:
//       float chance = 0.5f;
//       static void Reflect(engine::TypeBuilder<Blink>& t) { t.Field("chance", &Blink::chance); }
//       void OnStateEnter(engine::Animator& a, const engine::AnimatorStateInfo& s, int layer) override;
//   };
//   THC_REGISTER_STATE_BEHAVIOUR(Blink)   // in the .cpp
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour : public Object {
  public:
    virtual const TypeInfo& GetType() const = 0;
    // After the copy for one animator was made.
    virtual void Awake() {}
    // The state was entered (by a transition, Play, or as the layer's default).
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    // Every animator update while the state is current, after its time advanced.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    // The state is being left.
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}

    // A copy with the same data fields, awake.
    std::unique_ptr<StateMachineBehaviour> Clone() const;
};

class StateMachineBehaviours {
  public:
    using Factory = std::unique_ptr<StateMachineBehaviour> (*)();
    template <class T>
    static const TypeInfo& Register() {
        Add(TypeOf<T>(), [] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); });
        return TypeOf<T>();
    }
    // Null when no behaviour type has this name.
    static std::unique_ptr<StateMachineBehaviour> Create(const std::string& typeName);
    static const TypeInfo* Find(const std::string& typeName);

  private:
    static void Add(const TypeInfo& type, Factory f);
};

template <>
struct FieldCodec<std::shared_ptr<StateMachineBehaviour>> {
    static void Read(const Json& j, std::shared_ptr<StateMachineBehaviour>& out, LoadContext& ctx);
    static void Copy(const std::shared_ptr<StateMachineBehaviour>& s,
                     std::shared_ptr<StateMachineBehaviour>& d, const CloneMap&) {
        d = s;
    }
    static void Hash(const std::shared_ptr<StateMachineBehaviour>& v, Hasher& h) {
        if (v) v->GetType().HashFields(*v, h);
    }
};

}  // namespace engine

#define THC_STATE_BEHAVIOUR(Type, BaseType) THC_OBJECT_TYPE(Type, BaseType)

#define THC_REGISTER_STATE_BEHAVIOUR(Type)                                                     \
    [[maybe_unused]] static const ::engine::TypeInfo& THC_CONCAT(thcRegistered, __COUNTER__) = \
        ::engine::StateMachineBehaviours::Register<Type>();
