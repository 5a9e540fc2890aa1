/*
 * Turns a controller's JSON text into indexes, hashes and packed checks, so that an animator need
 * not compare names while it runs. Parse reads the parameters and layers through reflection and
 * hashes the parameters, then ResolveLayer completes one layer at a time. Parameters must come
 * first, because layers find them by hash. Problems are raised through a LoadContext, whose path
 * and field are moved along to say where they lie. Parse turns a DataError into an error text and
 * a null result, so a half-resolved controller is not handed out.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/core/JsonText.h"

namespace engine {
namespace {

// The root object of the file, only a stopover: Parse moves both lists out of it into the
// controller.
struct ControllerFile {
    THC_STRUCT(ControllerFile)
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
    static void Reflect(TypeBuilder<ControllerFile>& t) {
        t.Field("parameters", &ControllerFile::parameters).Field("layers", &ControllerFile::layers);
    }
};

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Float parameters cannot be tested for equality, only Int ones. The final return is reached only
// by a value outside the enum.
bool ModeFits(Mode m, Type t) {
    switch (m) {
        case Mode::If:
        case Mode::IfNot:
            return t == Type::Bool || t == Type::Trigger;
        case Mode::Greater:
        case Mode::Less:
            return t == Type::Float || t == Type::Int;
        case Mode::Equals:
        case Mode::NotEqual:
            return t == Type::Int;
    }
    return false;
}

// Returns the first match, which the duplicate check in ResolveLayer relies on.
int StateIndex(const AnimatorControllerLayer& layer, const std::string& name) {
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Needs the hashes of c's parameters to be set already. Code after a Fail call counts on it not
// returning, for instance where an index is used right after its check for -1.
void ResolveLayer(AnimatorControllerLayer& layer, const AnimatorController& c, LoadContext& ctx) {
    if (layer.states.empty()) ctx.Fail("a layer needs at least one state");
    for (size_t s = 0; s < layer.states.size(); ++s) {
        AnimatorState& st = layer.states[s];
        ctx.field = "states[" + std::to_string(s) + "]";
        if (st.name.empty()) ctx.Fail("a state needs a name");
        // The first state with this name has to be this one; for names A, B, A the third finds
        // index 0 instead of 2 and is refused.
        if (StateIndex(layer, st.name) != static_cast<int>(s))
            ctx.Fail("two states named \"" + st.name + "\"");
        st.nameHash = AnimatorHash(st.name);
        st.fullPathHash = AnimatorHash(layer.name + "." + st.name);
        st.tagHash = AnimatorHash(st.tag);
        if (!st.speedParameter.empty()) {
            st.speedParameterIndex = c.FindParameter(AnimatorHash(st.speedParameter));
            if (st.speedParameterIndex < 0 ||
                c.parameters()[static_cast<size_t>(st.speedParameterIndex)].type != Type::Float)
                ctx.Fail("speed parameter \"" + st.speedParameter + "\" is not a float parameter");
        }
        for (auto& b : st.behaviours)
            if (!b) ctx.Fail("empty state behaviour");
        st.hasBehaviours = !st.behaviours.empty();
    }
    ctx.field = "defaultState";
    // Index 0 is valid here because a layer without states was refused above.
    layer.defaultStateIndex = layer.defaultState.empty() ? 0 : StateIndex(layer, layer.defaultState);
    if (layer.defaultStateIndex < 0) ctx.Fail("no state named \"" + layer.defaultState + "\"");
    for (size_t t = 0; t < layer.transitions.size(); ++t) {
        AnimatorStateTransition& tr = layer.transitions[t];
        ctx.field = "transitions[" + std::to_string(t) + "]";
        const bool fromAny = tr.from == "AnyState";
        const int fromState = fromAny ? -1 : StateIndex(layer, tr.from);
        if (!fromAny && fromState < 0) ctx.Fail("no state named \"" + tr.from + "\"");
        const int toState = StateIndex(layer, tr.to);
        if (toState < 0) ctx.Fail("no state named \"" + tr.to + "\"");
        if (tr.exitTime < 0) ctx.Fail("the exit time must not be negative");
        // The check points into the layer's flat condition list, so it must be built before its
        // own conditions are appended. With 2 conditions in the first transition and 3 in the
        // second, the pairs of first and count are 0, 2 and 2, 3.
        AnimatorTransitionCheck check{toState,
                                      tr.exitTime,
                                      tr.offset,
                                      tr.hasExitTime,
                                      fromAny,
                                      tr.canTransitionToSelf,
                                      static_cast<uint16_t>(layer.conditionChecks.size()),
                                      static_cast<uint16_t>(tr.conditions.size())};
        for (const auto& cond : tr.conditions) {
            const int parameter = c.FindParameter(AnimatorHash(cond.parameter));
            if (parameter < 0) ctx.Fail("no parameter named \"" + cond.parameter + "\"");
            Type type = c.parameters()[static_cast<size_t>(parameter)].type;
            if (!ModeFits(cond.mode, type))
                ctx.Fail("parameter \"" + cond.parameter + "\" cannot be tested this way");
            layer.conditionChecks.push_back(
                {parameter, cond.mode, type == Type::Int, type == Type::Trigger, cond.threshold});
        }
        // Keeps the 16-bit positions valid: a next transition can start at 65535 at most.
        if (layer.conditionChecks.size() > UINT16_MAX)
            ctx.Fail("too many transition conditions in one layer");
        // From any state: checked first, by every state but the one it leads
        // to when it may not lead a state to itself.
        if (!fromAny) {
            AnimatorState& from = layer.states[static_cast<size_t>(fromState)];
            from.checks.push_back(check);
            from.hasExitTimeChecks |= tr.hasExitTime;
            continue;
        }
        for (size_t s = 0; s < layer.states.size(); ++s) {
            if (static_cast<int>(s) == toState && !tr.canTransitionToSelf) continue;
            AnimatorState& st = layer.states[s];
            st.hasExitTimeChecks |= tr.hasExitTime;
            // Inserting before the first own transition keeps file order within both groups. For A
            // to B, AnyState to C, AnyState to D, state A ends up with C, D, B.
            auto firstOwn = std::find_if(st.checks.begin(), st.checks.end(),
                                         [](const AnimatorTransitionCheck& k) { return !k.fromAnyState; });
            st.checks.insert(firstOwn, check);
        }
    }
}

}  // namespace

// 32-bit FNV-1a. The cast to unsigned char gives bytes above 127 the same hash whether char is
// signed or not. Ids may be negative.
int AnimatorHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char ch : name) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    return static_cast<int>(h);
}

int AnimatorControllerLayer::FindState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(int hash) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].nameHash == hash) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadAsset(const std::filesystem::path& file,
                                                                  std::string& error) {
    auto text = Assets::ReadText(file, error);
    return text ? Parse(*text, Assets::Relative(file), error) : nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(const std::string& text,
                                                              const std::string& label, std::string& error) {
    LoadContext ctx;
    ctx.file = label;
    try {
        Json j = ParseJsonText(text);
        if (j.is_discarded() || !j.is_object()) ctx.Fail("is not a JSON object");
        ControllerFile f;
        TypeOf<ControllerFile>().ReadStructFields(&f, j, ctx);
        auto c = std::make_shared<AnimatorController>();
        c->parameters_ = std::move(f.parameters);
        for (size_t i = 0; i < c->parameters_.size(); ++i) {
            auto& p = c->parameters_[i];
            ctx.field = "parameters[" + std::to_string(i) + "]";
            if (p.name.empty()) ctx.Fail("a parameter needs a name");
            p.nameHash = AnimatorHash(p.name);
            // Entries after i are not hashed yet, but the search stops at i or earlier. Comparing
            // hashes also refuses two different names that share one, as lookups could not tell
            // them apart.
            if (c->FindParameter(p.nameHash) != static_cast<int>(i))
                ctx.Fail("two parameters named \"" + p.name + "\"");
        }
        // Otherwise the missing-layers error would point at the last parameter.
        ctx.field.clear();
        if (f.layers.empty()) ctx.Fail("a controller needs at least one layer");
        c->layers_ = std::move(f.layers);
        for (size_t l = 0; l < c->layers_.size(); ++l) {
            ctx.objectPath = "layers[" + std::to_string(l) + "]";
            ResolveLayer(c->layers_[l], *c, ctx);
        }
        return c;
    } catch (const DataError& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace engine
