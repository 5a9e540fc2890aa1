#pragma once
// A control's event whose listeners may also be set in scene data: a list of
// calls, each naming an object of the same tree by path, one of its
// component types and an operation that type registered with Method:
//
//   "onClick": [ { "target": "Interface/Menu", "method": "InGameMenu.ShowSimplePanel",
//                  "argument": "Restart" } ]
//
// "argument" is fixed in the data. Without it an operation that takes the
// event's own value (the toggle's on state, the slider's value, the typed
// text, the chosen option) gets that value; one that takes nothing is called
// as it is. A bad call refuses the file like any other bad field. The calls
// are part of the control's data: Instantiate copies them with targets
// pointing into the copy, and Clear() removes only listeners added in code.
// Calls from data run first, then the listeners added in code.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Reflection.h"

namespace engine {

struct PersistentCall {
    Ref<Component> target;
    const TypeInfo* owner = nullptr;  // the type that registered the operation
    const MethodInfo* method = nullptr;
    bool fixed = false;  // the argument comes from the data, not from the event
    CallArgument argument;

    // Does nothing once the target is gone.
    void Invoke(const CallArgument* eventValue) const;
};

namespace detail {
void ReadCalls(const Json& j, std::vector<PersistentCall>& out, LoadContext& ctx, CallArgKind eventKind);
void CopyCalls(const std::vector<PersistentCall>& s, std::vector<PersistentCall>& d, const CloneMap& m);
void HashCalls(const std::vector<PersistentCall>& calls, Hasher& h);

template <class... Args>
constexpr CallArgKind EventArgKind() {
    if constexpr (sizeof...(Args) == 0)
        return CallArgKind::None;
    else
        return CallArgKindOf<std::remove_cvref_t<Args>...>();
}
}  // namespace detail

template <class... Args>
class BoundEvent : public Event<Args...> {
    static_assert(sizeof...(Args) <= 1, "a bound event passes at most one value");

  public:
    std::vector<PersistentCall> calls;

    void Invoke(Args... args) {
        if (!calls.empty()) {
            CallArgument value;
            value.kind = detail::EventArgKind<Args...>();
            if constexpr (sizeof...(Args) == 1) SetValue(value, args...);
            for (size_t i = 0; i < calls.size(); ++i) calls[i].Invoke(&value);
        }
        Event<Args...>::Invoke(args...);
    }

  private:
    template <class V>
    static void SetValue(CallArgument& a, const V& v) {
        if constexpr (std::is_same_v<V, int>)
            a.i = v;
        else if constexpr (std::is_same_v<V, float>)
            a.f = v;
        else if constexpr (std::is_same_v<V, bool>)
            a.b = v;
        else
            a.s = v;
    }
};

template <class... Args>
struct FieldCodec<BoundEvent<Args...>> {
    static void Read(const Json& j, BoundEvent<Args...>& out, LoadContext& ctx) {
        detail::ReadCalls(j, out.calls, ctx, detail::EventArgKind<Args...>());
    }
    static void Copy(const BoundEvent<Args...>& s, BoundEvent<Args...>& d, const CloneMap& m) {
        detail::CopyCalls(s.calls, d.calls, m);
    }
    static void Hash(const BoundEvent<Args...>& v, Hasher& h) { detail::HashCalls(v.calls, h); }
};

}  // namespace engine
