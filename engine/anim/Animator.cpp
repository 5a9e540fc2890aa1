/*
 * Plays an animator controller on a game object. A Run holds all that changes while playing:
 * parameter values and, for each layer, its current state, normalised time and requested state.
 * Parameter setters and Play just write into the Run; Update acts on it, first moving the layers
 * on one after another (requested state, time, events, behaviours, transitions) and then sampling
 * the clips of the states they ended up in. Callbacks made on the way may replace the Run, so
 * Update compares run_ with the one it started on and stops when they differ.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;

// Normalised times add up frame by frame in single precision; an exit point
// counts as reached within this margin, so 30 steps of 1/60 s end a
// half-second state exactly on the 30th.
constexpr float kTimeSlack = 1e-5f;

// Where a normalised time falls in a clip of this length, in seconds.
float ClipTime(bool looping, float length, float normalized) {
    // A looping 2 s clip at 1.25 has a pass of 0.25 and shows 0.5 s; at exactly 1 it is back at 0.
    // Without looping 1.25 is held at 1, the last frame. Since floor rounds down, a looping state
    // played backwards to -0.25 shows 0.75 of the clip.
    float pass = looping ? normalized - std::floor(normalized) : Clamp01(normalized);
    return pass * length;
}

const char* TypeName(Type t) {
    switch (t) {
        case Type::Float:
            return "float";
        case Type::Int:
            return "integer";
        case Type::Bool:
            return "bool";
        case Type::Trigger:
            return "trigger";
    }
    return "";
}

}  // namespace

THC_REGISTER_COMPONENT(Animator)

void Animator::ReplaceRun(std::unique_ptr<Run> run) const {
    // An Update further up the call stack still holds references into the old run, so it is parked
    // rather than freed. With no update running, the assignment below frees it at once.
    if (updating_ > 0 && run_) retired_.push_back(std::move(run_));
    run_ = std::move(run);
}

// Builds a new Run for controller_, or drops the old one when there is no controller. No state is
// entered here: Restart leaves each layer waiting for its default state, which the next Update
// enters. It is const so that getters can reach it too, hence the const_cast below.
Animator::Run* Animator::Rebind() const {
    if (!controller_) {
        if (run_) ReplaceRun(nullptr);
        return nullptr;
    }
    auto run = std::make_unique<Run>();
    run->controller = controller_;
    const auto& params = controller_->parameters();
    run->values.resize(params.size());
    for (size_t i = 0; i < params.size(); ++i) {
        ParameterValue& v = run->values[i];
        v.f = params[i].defaultFloat;
        v.i = params[i].defaultInt;
        v.b = params[i].defaultBool;
        // A swapped-in controller takes over the values it shares with the old one.
        if (!run_) continue;
        // Name and type must both match. A float that stood at 3 keeps its 3 if the new controller
        // has a float of that name; if it is an integer there, it starts from the new default.
        int old = run_->controller->FindParameter(params[i].nameHash);
        if (old >= 0 && run_->controller->parameters()[static_cast<size_t>(old)].type == params[i].type)
            v = run_->values[static_cast<size_t>(old)];
    }
    run->layers.resize(controller_->layers().size());
    for (size_t l = 0; l < run->layers.size(); ++l) {
        const auto& def = controller_->layers()[l];
        LayerRun& lr = run->layers[l];
        // The first layer starts at full weight whatever its definition says.
        lr.weight = l == 0 ? 1.f : def.weight;
        // Behaviours and clip targets are indexed by state, and the behaviours are clones, so
        // animators sharing one controller do not share behaviour state.
        lr.behaviours.resize(def.states.size());
        lr.targets.resize(def.states.size());
        for (size_t s = 0; s < def.states.size(); ++s)
            for (auto& proto : def.states[s].behaviours)
                if (auto copy = proto->Clone()) lr.behaviours[s].push_back(std::move(copy));
    }
    // Must come after the parameter loop, which still reads the old run's values through run_.
    ReplaceRun(std::move(run));
    const_cast<Animator*>(this)->Restart(*run_);
    return run_.get();
}

// Puts the layers back to "nothing entered yet" (-1) with the default state requested. The state a
// layer was in gets no OnStateExit, because Enter sees no previous state. Parameter values and
// layer weights are kept.
void Animator::Restart(Run& run) {
    for (size_t l = 0; l < run.layers.size(); ++l) {
        LayerRun& lr = run.layers[l];
        lr.state = -1;
        lr.time = 0;
        lr.pending = run.controller->layers()[l].defaultStateIndex;
        lr.pendingTime = 0;
    }
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    // Setting the same controller again changes nothing, so playback goes on where it was.
    if (controller == controller_) return;
    controller_ = std::move(controller);
    Bind();
}

void Animator::OnEnable() {
    // Shown again: every layer starts over from its default state.
    if (Run* run = Bind()) Restart(*run);
}

void Animator::Update() {
    Update(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Warn(int id, const char* what) const {
    // An id found in warned_ is not logged again, so a bad call made each frame gives a single
    // line. Parameter ids, state hashes and 0 (no controller) share this list.
    if (std::find(warned_.begin(), warned_.end(), id) != warned_.end()) return;
    warned_.push_back(id);
    std::string where = gameObject() ? gameObject()->path() : std::string("(detached)");
    Log::Warning("Animator on \"" + where + "\": " + what);
}

// Finds the slot of a parameter, or warns and returns null when there is no controller, no such
// parameter or one of another type. The pointer leads into the current run, so it must not be kept
// past a change of controller.
Animator::ParameterValue* Animator::Value(int id, Type type, const char* what) const {
    Run* run = Bind();
    if (!run) {
        Warn(0, "has no controller");
        return nullptr;
    }
    int i = run->controller->FindParameter(id);
    if (i < 0 || run->controller->parameters()[static_cast<size_t>(i)].type != type) {
        std::string msg = std::string("no ") + TypeName(type) + " parameter (id " + std::to_string(id) + ")";
        if (i >= 0)
            msg = "parameter \"" + run->controller->parameters()[static_cast<size_t>(i)].name +
                  "\" is not a " + TypeName(type) + " (" + what + ")";
        Warn(id, msg.c_str());
        return nullptr;
    }
    return &run->values[static_cast<size_t>(i)];
}

// Setters come through here so that valuesVersion moves with each write, even of an equal value.
// FindTransition skips work while the version stands still; a write that bypassed this could leave
// a transition unnoticed.
Animator::ParameterValue* Animator::Written(int id, Type type, const char* what) {
    ParameterValue* v = Value(id, type, what);
    if (v) ++run_->valuesVersion;
    return v;
}

void Animator::SetFloat(int id, float value) {
    if (auto* v = Written(id, Type::Float, "SetFloat")) v->f = value;
}
void Animator::SetInteger(int id, int value) {
    if (auto* v = Written(id, Type::Int, "SetInteger")) v->i = value;
}
void Animator::SetBool(int id, bool value) {
    if (auto* v = Written(id, Type::Bool, "SetBool")) v->b = value;
}
// A trigger stays set until a transition that has it as a condition is taken, or ResetTrigger
// clears it.
void Animator::SetTrigger(int id) {
    if (auto* v = Written(id, Type::Trigger, "SetTrigger")) v->b = true;
}
void Animator::ResetTrigger(int id) {
    if (auto* v = Written(id, Type::Trigger, "ResetTrigger")) v->b = false;
}
float Animator::GetFloat(int id) const {
    auto* v = Value(id, Type::Float, "GetFloat");
    return v ? v->f : 0.f;
}
int Animator::GetInteger(int id) const {
    auto* v = Value(id, Type::Int, "GetInteger");
    return v ? v->i : 0;
}
bool Animator::GetBool(int id) const {
    Run* run = Bind();
    int i = run ? run->controller->FindParameter(id) : -1;
    // Triggers can be read as well; they are handled before Value, which would warn about the
    // type.
    if (i >= 0 && run->controller->parameters()[static_cast<size_t>(i)].type == Type::Trigger)
        return run->values[static_cast<size_t>(i)].b;
    auto* v = Value(id, Type::Bool, "GetBool");
    return v && v->b;
}
bool Animator::HasParameter(int id) const {
    Run* run = Bind();
    return run && run->controller->FindParameter(id) >= 0;
}

// Only notes the request; the state is entered when Update next reaches that layer, and a second
// Play before then replaces the first. With a negative layer, the first layer that has the state
// takes it and the others are left alone.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
    Run* run = Bind();
    if (!run) {
        Warn(0, "has no controller");
        return;
    }
    const auto& layers = run->controller->layers();
    for (size_t l = 0; l < layers.size(); ++l) {
        if (layer >= 0 && static_cast<size_t>(layer) != l) continue;
        int s = layers[l].FindState(stateHash);
        if (s < 0) continue;
        run->layers[l].pending = s;
        run->layers[l].pendingTime = normalizedTime;
        return;
    }
    Warn(stateHash, ("cannot play state (id " + std::to_string(stateHash) + "): no such state").c_str());
}

// Order matters: the old state's behaviours hear of the exit while the layer still describes that
// state, then all fields change, then the new behaviours hear of the entry and can already query
// the new state. Entering the state a layer is already in runs both. Callers must check run_
// afterwards, as either callback may swap the controller.
void Animator::Enter(Run& run, int layer, int state, float normalizedTime) {
    LayerRun& lr = run.layers[static_cast<size_t>(layer)];
    if (lr.state >= 0)
        for (auto& b : lr.behaviours[static_cast<size_t>(lr.state)])
            b->OnStateExit(*this, Info(run, layer, lr.state, lr.time), layer);
    const AnimatorState& st =
        run.controller->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    lr.state = state;
    lr.time = normalizedTime;
    // Makes the first step count an event lying exactly on the start time, such as one at 0.
    lr.justEntered = true;
    lr.looping = st.looping();
    lr.hasEvents = st.clip && !st.clip->events().empty();
    lr.length = st.length();
    // Forgets the last fruitless search, so the new state's transitions are all tested.
    lr.searchedState = -1;
    // The state's clip finds its targets afresh, so parts added since its last run take part.
    lr.targets[static_cast<size_t>(state)].Clear();
    AnimatorStateInfo info = Info(run, layer, state, normalizedTime);
    for (auto& b : lr.behaviours[static_cast<size_t>(state)]) b->OnStateEnter(*this, info, layer);
}

bool Animator::Holds(const Run& run, const AnimatorConditionCheck& c) const {
    const ParameterValue& v = run.values[static_cast<size_t>(c.parameterIndex)];
    // Integers are compared as floats, so one float threshold serves both types. Bools and
    // triggers both live in b.
    float number = c.isInt ? static_cast<float>(v.i) : v.f;
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return v.b;
        case AnimatorConditionMode::IfNot:
            return !v.b;
        case AnimatorConditionMode::Greater:
            return number > c.threshold;
        case AnimatorConditionMode::Less:
            return number < c.threshold;
        case AnimatorConditionMode::Equals:
            return number == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return number != c.threshold;
    }
    return false;
}

// Returns the first transition, in list order, whose exit time and conditions are met, or null. It
// clears no triggers; Update does that once it takes the transition. A search that finds nothing
// is remembered by state and values version, which lets the next one be cut short.
const AnimatorTransitionCheck* Animator::FindTransition(Run& run, int layer, float prev, float cur) const {
    const auto& def = run.controller->layers()[static_cast<size_t>(layer)];
    LayerRun& lr = run.layers[static_cast<size_t>(layer)];
    int current = lr.state;
    const AnimatorState& st = def.states[static_cast<size_t>(current)];
    // Conditions read nothing but the parameters.
    const bool sameValues = lr.searchedState == current && lr.searchedVersion == run.valuesVersion;
    if (sameValues && !st.hasExitTimeChecks) return nullptr;
    lr.searchedState = current;
    lr.searchedVersion = run.valuesVersion;
    for (const AnimatorTransitionCheck& tr : st.checks) {
        if (!tr.hasExitTime) {
            // Without an exit time the result depends on the parameters alone, and with the same
            // values it failed last time.
            if (sameValues) continue;
        } else {
            // In a looping state an exit time below 1 comes round once per loop. With e = 0.25 and
            // a step from 2.2 to 2.3, passed is 0.25 + floor(2.05) = 2.25, which lies in the step.
            // In the next step, 2.3 to 2.4, it is still 2.25 and is skipped. An exit time of 1 or
            // more, or a state that does not loop, stays reached from that time on.
            float e = tr.exitTime;
            if (st.looping() && e < 1) {
                // The latest time this loop passed the exit point must fall in this step.
                float passed = e + std::floor(cur + kTimeSlack - e);
                // Below 0 means the first pass is still ahead. The slack on prev matches the one
                // on cur, so a point counted slightly early is not counted again in the next step.
                if (passed < 0 || passed <= prev + kTimeSlack) continue;
            } else if (cur + kTimeSlack < e) {
                continue;
            }
        }
        // A transition without conditions holds as soon as its exit time, if it has one, lets it
        // through.
        bool holds = true;
        for (uint16_t c = 0; c < tr.conditionCount && holds; ++c)
            holds = Holds(run, def.conditionChecks[tr.firstCondition + c]);
        if (holds) {
            lr.searchedState = -1;
            return &tr;
        }
    }
    return nullptr;
}

// Delivers the events after prev up to and including cur; prev itself counts only when inclusive.
// Backward steps deliver nothing.
void Animator::FireEvents(const AnimatorState& st, float prev, float cur, bool inclusive) {
    if (!st.clip || st.clip->events().empty() || cur < prev || !gameObject()) return;
    float len = st.length();
    for (const AnimationEvent& e : st.clip->events()) {
        // For an event at 0.5 s in a looping 1 s state and a step from 1.4 to 1.6, first is 0.5 +
        // ceil(0.9) = 1.5, which is delivered; 2.5 lies past cur and ends the loop.
        float at = e.time / len;
        // Occurrences at at + k (one per loop for looping states, once otherwise).
        float first = st.looping() ? at + std::ceil(prev - at) : at;
        // Bounds the work of a huge step: an event is delivered at most eight times in one,
        // however many loops it spans.
        constexpr int kMaxPasses = 8;
        for (int k = 0; k < kMaxPasses; ++k) {
            float when = first + static_cast<float>(k);
            if (when > cur || (!st.looping() && k > 0)) break;
            // An event exactly on prev was already delivered by the step that ended there.
            if (when < prev || (when == prev && !inclusive)) continue;
            // By index: a receiver may add components.
            const auto& comps = gameObject()->components();
            for (size_t i = 0; i < comps.size(); ++i)
                if (auto* r = dynamic_cast<AnimationEventReceiver*>(comps[i].get())) r->OnAnimationEvent(e);
        }
    }
}

void Animator::Update(float deltaTime) {
    Run* bound = Bind();
    if (!bound) return;
    // Behaviours (and objects a clip shows or hides) may swap the controller;
    // the old run stays alive until the update ends, and the update stops as
    // soon as it notices.
    struct Updating {
        const Animator& a;
        // A count rather than a flag, since a callback may call Update again; only the outermost
        // one frees the retired runs.
        explicit Updating(const Animator& animator) : a(animator) { ++a.updating_; }
        ~Updating() {
            if (--a.updating_ == 0) a.retired_.clear();
        }
    } updating(*this);
    Run& run = *bound;
    const auto& layers = run.controller->layers();
    for (size_t li = 0; li < layers.size(); ++li) {
        int l = static_cast<int>(li);
        LayerRun& lr = run.layers[li];
        if (lr.pending >= 0) {
            // Cleared before Enter, so a Play made from a callback there is a new request and is
            // not lost.
            int s = std::exchange(lr.pending, -1);
            Enter(run, l, s, lr.pendingTime);
            if (run_.get() != &run) return;
        }
        const AnimatorState& st = layers[li].states[static_cast<size_t>(lr.state)];
        float stateSpeed = st.speed;
        if (st.speedParameterIndex >= 0)
            stateSpeed *= run.values[static_cast<size_t>(st.speedParameterIndex)].f;
        float prev = lr.time;
        // Time is counted in lengths of the state: 0.1 s at a total speed of 1.5 in a 2 s state
        // adds 0.075. A negative speed runs it backwards.
        lr.time += deltaTime * speed * stateSpeed / lr.length;
        const bool entered = std::exchange(lr.justEntered, false);
        if (lr.hasEvents) FireEvents(st, prev, lr.time, entered);
        if (st.hasBehaviours) {
            AnimatorStateInfo info = Info(run, l, lr.state, lr.time);
            for (auto& b : lr.behaviours[static_cast<size_t>(lr.state)]) b->OnStateUpdate(*this, info, l);
            if (run_.get() != &run) return;
        }
        // Nothing can fire where the last search found nothing, no parameter
        // has changed since and no transition waits for an exit time.
        if (lr.searchedState == lr.state && lr.searchedVersion == run.valuesVersion && !st.hasExitTimeChecks)
            continue;
        const AnimatorTransitionCheck* tr = FindTransition(run, l, prev, lr.time);
        if (!tr) continue;
        for (uint16_t c = 0; c < tr->conditionCount; ++c)
            if (const auto& cond = layers[li].conditionChecks[tr->firstCondition + c]; cond.isTrigger) {
                // Used up at once, so a later layer waiting for the same trigger no longer sees
                // it. The new version makes layers search again.
                run.values[static_cast<size_t>(cond.parameterIndex)].b = false;
                ++run.valuesVersion;
            }
        // A layer takes at most one transition per update. The new state is shown this frame at
        // its offset and starts to advance in the next update.
        Enter(run, l, tr->toState, tr->offset);
        if (run_.get() != &run) return;
    }
    // Sampling waits until all layers have moved on. Layers are applied in order, so where two
    // clips set the same property the later layer wins.
    for (size_t li = 0; li < layers.size(); ++li) {
        LayerRun& lr = run.layers[li];
        // The weight works as a switch here: any value above 0 applies the clip in full.
        if (lr.weight <= 0 || lr.state < 0) continue;
        const AnimatorState& st = layers[li].states[static_cast<size_t>(lr.state)];
        if (st.clip)
            st.clip->SampleAnimation(gameObject(), ClipTime(lr.looping, lr.length, lr.time),
                                     lr.targets[static_cast<size_t>(lr.state)]);
    }
}

// State and time are passed in rather than read from the layer, because callers also ask about a
// state being left or one merely requested.
AnimatorStateInfo Animator::Info(const Run& run, int layer, int state, float time) const {
    AnimatorStateInfo info;
    const AnimatorState& st =
        run.controller->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    info.shortNameHash = st.nameHash;
    info.fullPathHash = st.fullPathHash;
    info.tagHash = st.tagHash;
    info.name = st.name;
    info.normalizedTime = time;
    info.length = st.length();
    // The state's own speed, without the animator's speed or the speed parameter.
    info.speed = st.speed;
    info.loop = st.looping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    Run* run = Bind();
    if (!run || layer < 0 || static_cast<size_t>(layer) >= run->layers.size()) return {};
    const LayerRun& lr = run->layers[static_cast<size_t>(layer)];
    if (lr.state >= 0) return Info(*run, layer, lr.state, lr.time);
    // Nothing has been entered yet, so the state about to start is reported. Once a state is
    // entered, a Play request does not show here until Update acts on it.
    return Info(*run, layer, lr.pending, lr.pendingTime);
}

int Animator::layerCount() const {
    Run* run = Bind();
    return run ? static_cast<int>(run->layers.size()) : 0;
}

float Animator::GetLayerWeight(int layer) const {
    Run* run = Bind();
    if (!run || layer < 0 || static_cast<size_t>(layer) >= run->layers.size()) return 0;
    return run->layers[static_cast<size_t>(layer)].weight;
}

// Kept in the run, so a new controller brings its own weights back. A layer out of range is
// ignored.
void Animator::SetLayerWeight(int layer, float weight) {
    Run* run = Bind();
    if (run && layer >= 0 && static_cast<size_t>(layer) < run->layers.size())
        run->layers[static_cast<size_t>(layer)].weight = weight;
}

}  // namespace engine
