/*
 * Turns the call lists of scene data into PersistentCall records, then invokes, copies and hashes
 * them. Reading has two stages: ReadCall checks shape, method and argument kind at once, but
 * leaves finding the target to a closure queued in ctx.pending. Until that closure has run, the
 * call has no target and Invoke does nothing. The lines after a failed check rely on ctx.Fail not
 * returning.
 */
#include "engine/core/BoundEvent.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {

const char* KindName(CallArgKind k) {
    switch (k) {
        case CallArgKind::Int:
            return "a whole number";
        case CallArgKind::Float:
            return "a number";
        case CallArgKind::Bool:
            return "true or false";
        case CallArgKind::String:
            return "a text";
        case CallArgKind::None:
            break;
    }
    return "nothing";
}

void ReadArgument(const Json& j, CallArgKind kind, CallArgument& out, LoadContext& ctx) {
    out.kind = kind;
    switch (kind) {
        case CallArgKind::Int:
            FieldCodec<int>::Read(j, out.i, ctx);
            break;
        case CallArgKind::Float:
            FieldCodec<float>::Read(j, out.f, ctx);
            break;
        case CallArgKind::Bool:
            FieldCodec<bool>::Read(j, out.b, ctx);
            break;
        case CallArgKind::String:
            FieldCodec<std::string>::Read(j, out.s, ctx);
            break;
        case CallArgKind::None:
            break;
    }
}

void ReadCall(const Json& j, PersistentCall& call, LoadContext& ctx, CallArgKind eventKind) {
    if (!j.is_object())
        ctx.Fail("expected a call {\"target\", \"method\", \"argument\"}, got " + detail::JsonKind(j));
    for (auto& [key, value] : j.items())
        if (key != "target" && key != "method" && key != "argument")
            ctx.Fail("unknown key \"" + key + "\" of a call");
    if (!j.contains("target") || !j["target"].is_string())
        ctx.Fail("a call needs the path of its \"target\"");
    if (!j.contains("method") || !j["method"].is_string())
        ctx.Fail("a call needs a \"method\" \"Component.Operation\"");
    const std::string path = j["target"].get<std::string>();
    const std::string method = j["method"].get<std::string>();
    // The first dot splits the name: "InGameMenu.ShowSimplePanel" gives the type InGameMenu and
    // the operation ShowSimplePanel. A further dot would stay in the operation's name.
    const size_t dot = method.find('.');
    if (dot == std::string::npos) ctx.Fail("the method \"" + method + "\" is not \"Component.Operation\"");
    const std::string typeName = method.substr(0, dot), operation = method.substr(dot + 1);
    const TypeInfo* type = TypeRegistry::FindComponent(typeName);
    if (!type) ctx.Fail("unknown component type \"" + typeName + "\"");
    call.method = type->FindMethod(operation, &call.owner);
    if (!call.method) ctx.Fail(typeName + " has no operation \"" + operation + "\" to call");
    const CallArgKind wanted = call.method->parameter;
    if (j.contains("argument")) {
        if (wanted == CallArgKind::None) ctx.Fail(method + " takes no argument");
        call.fixed = true;
        const std::string field = ctx.field;
        ctx.field += ".argument";
        ReadArgument(j["argument"], wanted, call.argument, ctx);
        // Without an argument the kinds must match exactly, with no conversion: an operation that
        // takes a Float is refused on an event that passes an Int.
        ctx.field = field;
    } else if (wanted != CallArgKind::None && wanted != eventKind) {
        ctx.Fail(method + " takes " + KindName(wanted) + " but the event passes " + KindName(eventKind) +
                 ": give it an \"argument\"");
    }
    std::string objectPath = ctx.objectPath, field = ctx.field;
    // The closure keeps this raw address and a reference to ctx, so neither the call nor the
    // context may move or go away before the pending list has run.
    PersistentCall* target = &call;
    ctx.pending.push_back([target, type, path, typeName, objectPath, field, &ctx] {
        ctx.objectPath = objectPath;
        ctx.field = field;
        GameObject* o = ctx.ResolvePath(path);
        if (!o) ctx.Fail("no object at path \"" + path + "\" to call");
        // IsA also accepts classes derived from the named type; the first match in the object's
        // component order becomes the target.
        for (auto& c : o->components())
            if (c->GetType().IsA(*type)) {
                target->target = c.get();
                return;
            }
        ctx.Fail("object \"" + path + "\" has no " + typeName);
    });
}

}  // namespace

void PersistentCall::Invoke(const CallArgument* eventValue) const {
    Component* c = target.get();
    if (!c || !method) return;
    // A fixed argument wins over the event's value; the call's own argument also serves when no
    // event value is given.
    const CallArgument& a = fixed || !eventValue ? argument : *eventValue;
    method->invoke(owner->self(c), a);
}

void detail::ReadCalls(const Json& j, std::vector<PersistentCall>& out, LoadContext& ctx,
                       CallArgKind eventKind) {
    if (!j.is_array()) ctx.Fail("expected a list of calls, got " + JsonKind(j));
    out.clear();
    // Sized once, before any call is read: growing the vector later would move elements whose
    // addresses the pending closures hold.
    out.resize(j.size());
    const std::string field = ctx.field;
    for (size_t i = 0; i < j.size(); ++i) {
        // Names the element in error messages, as in "onClick[0]"; the plain field name is put
        // back after the loop.
        ctx.field = field + "[" + std::to_string(i) + "]";
        ReadCall(j[i], out[i], ctx, eventKind);
    }
    ctx.field = field;
}

void detail::CopyCalls(const std::vector<PersistentCall>& s, std::vector<PersistentCall>& d,
                       const CloneMap& m) {
    d = s;
    // The assignment above left the targets pointing into the original tree, so each is replaced
    // through the clone map.
    for (size_t i = 0; i < s.size(); ++i) d[i].target = m.Map(s[i].target.get());
}

void detail::HashCalls(const std::vector<PersistentCall>& calls, Hasher& h) {
    h.Value(calls.size());
    for (auto& c : calls) {
        const Component* t = c.target.get();
        // Hashes the target by its object's name, since an address would differ between runs. A
        // target that is gone counts as an empty text.
        h.Text(t ? t->gameObject()->name() : std::string());
        h.Text(c.method ? c.method->name : std::string());
        h.Value(c.fixed);
        h.Value(c.argument.i);
        h.Value(c.argument.f);
        h.Value(c.argument.b);
        h.Text(c.argument.s);
    }
}

}  // namespace engine
