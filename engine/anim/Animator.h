#pragma once
// The animator: runs an animator controller's state machine on its object
// and shows the current state's clip of every layer. It advances in the
// Update phase by the scaled frame time, or by the real frame time with
// updateMode UnscaledTime (interface animations that run while the game is
// paused). Parameters, Play and a controller swap take effect at the next
// update; Update(0) applies them at once without moving time on.
//
// Scene files set "runtimeAnimatorController" (a controller path), "speed"
// and "updateMode" ("Normal" or "UnscaledTime").
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// A snapshot of one layer's current state.
struct AnimatorStateInfo {
    int shortNameHash = 0, fullPathHash = 0, tagHash = 0;
    std::string_view name;  // valid while the controller lives
    // Passes through the state: 0.5 is halfway through the first, 1.25 a
    // quarter into the second loop.
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view n) const {
        int h = AnimatorHash(n);
        return h == shortNameHash || h == fullPathHash;
    }
    bool IsTag(std::string_view t) const { return AnimatorHash(t) == tagHash; }
};

class Animator : public Component {
    THC_COMPONENT(Animator, Component)
  public:
    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    static void Reflect(TypeBuilder<Animator>& t) {
        t.Field("runtimeAnimatorController", &Animator::controller_)
            .Field("speed", &Animator::speed)
            .Field("updateMode", &Animator::updateMode);
    }

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Every layer restarts in its default state; parameters that exist in
    // both controllers with the same type keep their values.
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    // Parameters by name or by StringToHash id. A missing parameter or one
    // of another type is reported once and otherwise ignored.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    // A trigger stays set until a transition that tests it fires.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;  // also reads a trigger
    bool HasParameter(int id) const;

    // Switches to a state (by name, "Layer.State", or a hash) at the next
    // update, at normalizedTime. layer -1 takes the first layer that has the
    // state. An unknown state is reported and ignored.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateHash, int layer = -1, float normalizedTime = 0);

    // Advances every layer by deltaTime seconds (times speed): pending
    // switches first, then time, events, state behaviours, one transition per
    // layer, and finally the pose.
    void Update(float deltaTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    int layerCount() const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerRun {
        int state = -1;  // not entered yet
        float time = 0;  // normalised
        int pending = -1;
        float pendingTime = 0;
        bool justEntered = false;
        // Fixed while the state is: read every frame, set on entering it.
        bool looping = false;
        bool hasEvents = false;
        float length = 1;  // seconds of one pass
        float weight = 1;
        // The state and parameter version of the last transition search that
        // found nothing: until a parameter changes, the transitions without
        // an exit time cannot fire there either.
        int searchedState = -1;
        uint32_t searchedVersion = 0;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // per state
        std::vector<ClipTargets> targets;  // per state, of its clip
    };
    struct Run {
        std::shared_ptr<AnimatorController> controller;
        std::vector<ParameterValue> values;
        uint32_t valuesVersion = 0;  // moves on with every write to values
        std::vector<LayerRun> layers;
    };

    // The run of the current controller, made when first needed.
    Run* Bind() const {
        return controller_ && run_ && run_->controller == controller_ ? run_.get() : Rebind();
    }
    Run* Rebind() const;
    // The parameter's value slot when it exists with this type, else null.
    ParameterValue* Value(int id, AnimatorControllerParameterType type, const char* what) const;
    // The same, for a write.
    ParameterValue* Written(int id, AnimatorControllerParameterType type, const char* what);
    void Restart(Run& run);
    void Enter(Run& run, int layer, int state, float normalizedTime);
    const AnimatorTransitionCheck* FindTransition(Run& run, int layer, float prev, float cur) const;
    bool Holds(const Run& run, const AnimatorConditionCheck& c) const;
    void FireEvents(const AnimatorState& st, float prev, float cur, bool inclusive);
    AnimatorStateInfo Info(const Run& run, int layer, int state, float time) const;
    void Warn(int id, const char* what) const;

    // Replaces the run; while an update is under way the old one is kept
    // (behaviours may swap the controller mid-update) until it ends.
    void ReplaceRun(std::unique_ptr<Run> run) const;

    std::shared_ptr<AnimatorController> controller_;
    mutable std::unique_ptr<Run> run_;
    mutable std::vector<std::unique_ptr<Run>> retired_;
    mutable int updating_ = 0;
    mutable std::vector<int> warned_;
};

}  // namespace engine

THC_ENUM(engine::AnimatorUpdateMode, {"Normal", engine::AnimatorUpdateMode::Normal},
         {"UnscaledTime", engine::AnimatorUpdateMode::UnscaledTime})
