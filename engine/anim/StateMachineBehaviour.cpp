/*
 * Keeps a table from type name to type description and factory, filled by registration and read by
 * both loading and cloning. A JSON entry becomes a behaviour by name lookup followed by field
 * reading, while Clone makes the same lookup and copies the fields instead.
 */
#include "engine/anim/StateMachineBehaviour.h"

#include <map>

namespace engine {
namespace {
struct Entry {
    const TypeInfo* type;
    StateMachineBehaviours::Factory factory;
};
// Built on first use, so a registration running during static initialisation finds a finished map,
// whichever source file is initialised first.
std::map<std::string, Entry>& Registry() {
    static std::map<std::string, Entry> r;
    return r;
}
}  // namespace

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Clone() const {
    auto copy = StateMachineBehaviours::Create(GetType().name);
    if (!copy) return nullptr;
    GetType().CopyFields(*this, *copy, CloneMap{});
    // Awake comes last so that it sees the copied fields, not the defaults.
    copy->Awake();
    return copy;
}

void StateMachineBehaviours::Add(const TypeInfo& type, Factory f) {
    // A second type registered under the same name replaces the first.
    Registry()[type.name] = {&type, f};
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviours::Create(const std::string& typeName) {
    auto it = Registry().find(typeName);
    return it == Registry().end() ? nullptr : it->second.factory();
}

const TypeInfo* StateMachineBehaviours::Find(const std::string& typeName) {
    auto it = Registry().find(typeName);
    return it == Registry().end() ? nullptr : it->second.type;
}

void FieldCodec<std::shared_ptr<StateMachineBehaviour>>::Read(const Json& j,
                                                              std::shared_ptr<StateMachineBehaviour>& out,
                                                              LoadContext& ctx) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        ctx.Fail("expected a behaviour {\"type\": name, fields...}");
    std::string type = j["type"].get<std::string>();
    auto b = StateMachineBehaviours::Create(type);
    // The next line dereferences b, so this relies on Fail not returning.
    if (!b) ctx.Fail("unknown state behaviour \"" + type + "\"");
    b->GetType().ReadFields(*b, j, ctx, {"type"});
    out = std::move(b);
}

}  // namespace engine
