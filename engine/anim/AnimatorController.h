#pragma once
// The state machine an animator runs: parameters, and layers of states with
// clips and the transitions between them. Controllers are JSON files
// (comments allowed):
//
//   { "parameters": [
//       { "name": "Speed", "type": "Float", "defaultFloat": 0 },
//       { "name": "transitionIndex", "type": "Int", "defaultInt": 0 },
//       { "name": "IsMenu", "type": "Bool", "defaultBool": true },
//       { "name": "Next", "type": "Trigger" } ],
//     "layers": [
//       { "name": "Base", "weight": 1,
//         "defaultState": "Idle",           // default: the first state
//         "states": [
//           { "name": "Idle", "clip": "anim/hero_idle",
//             "speed": 1,                   // multiplies the clip's pace
//             "speedParameter": "Speed",    // optional float parameter multiplying it too
//             "loop": false,                // true loops the state even when its clip does not
//             "tag": "",
//             "behaviours": [ { "type": "RandomNextAnimation", "probabilities": [1, 2] } ] },
//           { "name": "Walk", "clip": "anim/hero_walk" } ],
//         "transitions": [
//           { "from": "Idle", "to": "Walk",            // "from": "AnyState" for any state
//             "conditions": [ { "parameter": "Speed", "mode": "Greater", "threshold": 0.01 } ] },
//           { "from": "Walk", "to": "Idle", "hasExitTime": true, "exitTime": 1 } ] } ] }
//
// Condition modes: "If" / "IfNot" (bool or trigger), "Greater" / "Less"
// (float or int), "Equals" / "NotEqual" (int). Transitions take no time: the
// next state starts at once, at "offset" (normalised, default 0). A
// transition with "hasExitTime" waits until the state's normalised time
// reaches "exitTime" (for a looping state and an exit time below 1: each
// time a loop passes it). AnyState transitions are tried first, then the
// current state's, in file order; an AnyState transition does not restart
// the state it leads to unless "canTransitionToSelf" is true. Every trigger
// a firing transition tests is used up. Layers are applied in order; a later
// layer's curves override an earlier one's, and a layer of weight 0 is not
// applied (weights are not blended).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Assets.h"
#include "engine/core/Reflection.h"

namespace engine {

// Stable identifier of a parameter or state name.
int AnimatorHash(std::string_view name);

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorControllerParameter {
    THC_STRUCT(AnimatorControllerParameter)
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    int nameHash = 0;
    static void Reflect(TypeBuilder<AnimatorControllerParameter>& t) {
        t.Field("name", &AnimatorControllerParameter::name)
            .Field("type", &AnimatorControllerParameter::type)
            .Field("defaultFloat", &AnimatorControllerParameter::defaultFloat)
            .Field("defaultInt", &AnimatorControllerParameter::defaultInt)
            .Field("defaultBool", &AnimatorControllerParameter::defaultBool);
    }
};

struct AnimatorCondition {
    THC_STRUCT(AnimatorCondition)
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    static void Reflect(TypeBuilder<AnimatorCondition>& t) {
        t.Field("parameter", &AnimatorCondition::parameter)
            .Field("mode", &AnimatorCondition::mode)
            .Field("threshold", &AnimatorCondition::threshold);
    }
};

struct AnimatorStateTransition {
    THC_STRUCT(AnimatorStateTransition)
    std::string from, to;
    bool hasExitTime = false;
    float exitTime = 1;
    float offset = 0;
    bool canTransitionToSelf = false;
    std::vector<AnimatorCondition> conditions;
    static void Reflect(TypeBuilder<AnimatorStateTransition>& t) {
        t.Field("from", &AnimatorStateTransition::from)
            .Field("to", &AnimatorStateTransition::to)
            .Field("hasExitTime", &AnimatorStateTransition::hasExitTime)
            .Field("exitTime", &AnimatorStateTransition::exitTime)
            .Field("offset", &AnimatorStateTransition::offset)
            .Field("canTransitionToSelf", &AnimatorStateTransition::canTransitionToSelf)
            .Field("conditions", &AnimatorStateTransition::conditions);
    }
};

// What deciding on a transition reads, packed for the animator's every-frame
// check: one per transition a state may take (those from any state first),
// with its conditions in the layer's flat list.
struct AnimatorTransitionCheck {
    int toState = 0;
    float exitTime = 1;
    float offset = 0;
    bool hasExitTime = false;
    bool fromAnyState = false;
    bool canTransitionToSelf = false;
    uint16_t firstCondition = 0, conditionCount = 0;
};

struct AnimatorConditionCheck {
    int parameterIndex = 0;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    bool isInt = false;      // compares the integer value
    bool isTrigger = false;  // used up when its transition is taken
    float threshold = 0;
};

struct AnimatorState {
    THC_STRUCT(AnimatorState)
    // What an animator reads every frame comes first, within one cache line.
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    int speedParameterIndex = -1;
    bool loop = false;
    bool hasBehaviours = false;
    bool hasExitTimeChecks = false;               // one of checks waits for an exit time
    std::vector<AnimatorTransitionCheck> checks;  // the transitions this state may take, in order
    std::string name;
    std::string speedParameter;
    std::string tag;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;  // prototypes, copied per animator
    int nameHash = 0, fullPathHash = 0, tagHash = 0;
    static void Reflect(TypeBuilder<AnimatorState>& t) {
        t.Field("name", &AnimatorState::name)
            .Field("clip", &AnimatorState::clip)
            .Field("speed", &AnimatorState::speed)
            .Field("speedParameter", &AnimatorState::speedParameter)
            .Field("loop", &AnimatorState::loop)
            .Field("tag", &AnimatorState::tag)
            .Field("behaviours", &AnimatorState::behaviours);
    }
    // Seconds of one pass; a state without a clip lasts one second.
    float length() const { return clip && clip->length() > 0 ? clip->length() : 1.f; }
    bool looping() const { return loop || (clip && clip->isLooping()); }
};

struct AnimatorControllerLayer {
    THC_STRUCT(AnimatorControllerLayer)
    std::string name;
    float weight = 1;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;
    int defaultStateIndex = 0;
    std::vector<AnimatorConditionCheck> conditionChecks;  // of every transition, in order
    static void Reflect(TypeBuilder<AnimatorControllerLayer>& t) {
        t.Field("name", &AnimatorControllerLayer::name)
            .Field("weight", &AnimatorControllerLayer::weight)
            .Field("defaultState", &AnimatorControllerLayer::defaultState)
            .Field("states", &AnimatorControllerLayer::states)
            .Field("transitions", &AnimatorControllerLayer::transitions);
    }
    // Index of the state with this short-name or full-path hash, or -1.
    int FindState(int hash) const;
};

class AnimatorController : public Asset {
  public:
    static std::vector<std::string> Extensions() { return {".json"}; }
    static std::shared_ptr<AnimatorController> LoadAsset(const std::filesystem::path& file,
                                                         std::string& error);
    static std::shared_ptr<AnimatorController> Parse(const std::string& text, const std::string& label,
                                                     std::string& error);

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
    // Index of the parameter with this name hash, or -1.
    int FindParameter(int hash) const;

  private:
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorControllerLayer> layers_;
};

}  // namespace engine

THC_ENUM(engine::AnimatorControllerParameterType, {"Float", engine::AnimatorControllerParameterType::Float},
         {"Int", engine::AnimatorControllerParameterType::Int},
         {"Bool", engine::AnimatorControllerParameterType::Bool},
         {"Trigger", engine::AnimatorControllerParameterType::Trigger})
THC_ENUM(engine::AnimatorConditionMode, {"If", engine::AnimatorConditionMode::If},
         {"IfNot", engine::AnimatorConditionMode::IfNot}, {"Greater", engine::AnimatorConditionMode::Greater},
         {"Less", engine::AnimatorConditionMode::Less}, {"Equals", engine::AnimatorConditionMode::Equals},
         {"NotEqual", engine::AnimatorConditionMode::NotEqual})
