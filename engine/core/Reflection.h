/*
 * Turns a class's Reflect function into a table of type-erased functions that can read, copy and
 * hash its members. TypeOf builds the TypeInfo on first use and passes a TypeBuilder to Reflect;
 * each Field call picks the FieldCodec for the member's type and stores closures over the member
 * pointer. Registration then makes the TypeInfo available by name. References take two steps:
 * reading one only queues a lookup in LoadContext::pending, and those lookups must run after the
 * objects they name exist and while the context and the fields are still alive.
 */
#pragma once
// Data fields of components and data assets, registered once beside each
// class, so that scene and prefab files can set them, Instantiate can copy
// them and the state checksum can hash them.
//
//   class Oven : public engine::Component {
//       THC_COMPONENT(Oven, engine::Component)
//   public:
//       float cookTime = 5;
//       engine::Ref<engine::GameObject> door;
//       static void Reflect(engine::TypeBuilder<Oven>& t) {
//           t.Field("cookTime", &Oven::cookTime).Field("door", &Oven::door);
//       }
//   };
//   THC_REGISTER_COMPONENT(Oven)   // in the .cpp
//
// Enumerations are read by name once their names are listed with THC_ENUM.
//
// Operations that controls may call from scene data (BoundEvent.h) are listed
// the same way: t.Method("Open", &Oven::Open). They take no argument or one
// int, float, bool or string.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class Asset;
class ScriptableObject;
using Json = nlohmann::json;

// A load or check failure; the message names file, object, field and reason.
class DataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A running 64-bit hash in the manner of FNV-1a: each byte is xored in and the result multiplied.
// The order of the calls is part of the result.
struct Hasher {
    uint64_t h = 1469598103934665603ULL;
    void Bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
    }
    // Hashes the bytes of v in memory, so it suits types without padding or pointers. Values that
    // compare equal can still differ here, as 0 and -0 do.
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Text(const std::string& s) {
        // The length goes in first, so that "ab" followed by "c" does not hash like "a" followed
        // by "bc".
        Value(s.size());
        Bytes(s.data(), s.size());
    }
};

// Old object -> copy, for references inside an instantiated tree.
class CloneMap {
  public:
    // Neither object is owned; both must outlive the use of the map.
    void Add(const Object* from, Object* to) { map_[from] = to; }
    template <class T>
    T* Map(T* p) const {
        if (!p) return p;
        auto it = map_.find(static_cast<const Object*>(p));
        // A pointer to something outside the copied tree comes back unchanged, so the copy goes on
        // referring to the same outside object. The cast relies on a copy having the same type as
        // its original.
        return it == map_.end() ? p : static_cast<T*>(it->second);
    }

  private:
    std::unordered_map<const Object*, Object*> map_;
};

// What a loader knows while it reads one file.
struct LoadContext {
    std::string file;            // as shown in messages, relative to the assets folder
    GameObject* root = nullptr;  // prefab files: references resolve from here
    Scene* scene = nullptr;      // scene files: references start with a root's name
    // The object and field being read, kept up to date during the load so that Fail can name them.
    std::string objectPath;
    std::string field;
    std::vector<std::function<void()>> pending;  // references, resolved at the end

    // Throws DataError and never returns, which is why callers go on without a return after it.
    [[noreturn]] void Fail(const std::string& reason) const;
    GameObject* ResolvePath(const std::string& path) const;
};

// Has no general definition, so registering a field of an enumeration without listed names does
// not compile.
template <class E>
struct EnumTraits;  // specialised by THC_ENUM

// The kind of an operation's one argument, or None.
enum class CallArgKind : uint8_t { None, Int, Float, Bool, String };

// Has one slot for each kind. CallArgAs picks the slot by the method's parameter type and does not
// look at kind, so whoever fills this must set the slot that matches MethodInfo::parameter.
struct CallArgument {
    CallArgKind kind = CallArgKind::None;
    int i = 0;
    float f = 0;
    bool b = false;
    std::string s;
};

// The void pointer given to invoke must point to the type that registered the method, which
// FindMethod reports as owner.
struct MethodInfo {
    std::string name;
    CallArgKind parameter = CallArgKind::None;
    // (own-type object, argument of the parameter's kind)
    std::function<void(void*, const CallArgument&)> invoke;
};

// The three functions take pointers to the type that registered the field, as returned by self and
// selfConst. They cannot check this, so a pointer to another type is undefined behaviour.
struct FieldInfo {
    std::string name;
    std::function<void(void*, const Json&, LoadContext&)> read;
    std::function<void(const void*, void*, const CloneMap&)> copy;
    std::function<void(const void*, Hasher&)> hash;
};

// Holds what one class registered itself. Inherited fields and methods are reached through base
// and are not repeated here.
struct TypeInfo {
    std::string name;
    // Null at the end of the chain, where the class has no reflected parent.
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Own-type pointer of an object (for components and data assets).
    void* (*self)(Object*) = nullptr;
    const void* (*selfConst)(const Object*) = nullptr;
    // Stays null for abstract classes and for types that are not components; CreateComponent then
    // returns null.
    std::unique_ptr<Component> (*createComponent)() = nullptr;
    std::shared_ptr<ScriptableObject> (*createAsset)() = nullptr;

    const FieldInfo* FindField(const std::string& n) const;
    // Looks through the base types too; owner is the type that registered it.
    const MethodInfo* FindMethod(const std::string& n, const TypeInfo** owner) const;
    bool IsA(const TypeInfo& other) const;
    std::unique_ptr<Component> CreateComponent() const;
    // Reads every key of j except the listed ones; an unknown key is an error.
    void ReadFields(Object& obj, const Json& j, LoadContext& ctx,
                    std::initializer_list<const char*> skip = {}) const;
    // For plain structures, which have no Object to convert from: obj must already point to the
    // structure itself.
    void ReadStructFields(void* obj, const Json& j, LoadContext& ctx) const;
    void CopyFields(const Object& src, Object& dst, const CloneMap& map) const;
    void HashFields(const Object& obj, Hasher& h) const;
};

// Declared early because the registry and the codecs use it before its definition further down.
template <class T>
const TypeInfo& TypeOf();

class TypeRegistry {
  public:
    static const TypeInfo* FindComponent(const std::string& name);
    static const TypeInfo* FindAsset(const std::string& name);
    static std::vector<std::string> ComponentNames();
    template <class T>
    static const TypeInfo& RegisterComponent() {
        const TypeInfo& t = TypeOf<T>();
        // The key is the class name as written in its macro, without a namespace. A second class
        // of the same name replaces the first. The stored pointer stays good because TypeOf never
        // frees its TypeInfo.
        Components()[t.name] = &t;
        return t;
    }
    template <class T>
    static const TypeInfo& RegisterAsset() {
        const TypeInfo& t = TypeOf<T>();
        AssetTypes()[t.name] = &t;
        return t;
    }

  private:
    static std::map<std::string, const TypeInfo*>& Components();
    static std::map<std::string, const TypeInfo*>& AssetTypes();
};

// ---- Field codecs ----------------------------------------------------------

template <class T, class = void>
struct FieldCodec;

// True for classes that carry a type name, as THC_OBJECT_TYPE and THC_STRUCT give them.
template <class T>
concept Reflected = requires(T& t) {
    T::kTypeName;
};

namespace detail {
std::string JsonKind(const Json& j);

// The condition of the static_assert depends on V, so it fails only when an unsupported type is
// really used and not whenever the template is parsed.
template <class V>
constexpr CallArgKind CallArgKindOf() {
    if constexpr (std::is_same_v<V, int>)
        return CallArgKind::Int;
    else if constexpr (std::is_same_v<V, float>)
        return CallArgKind::Float;
    else if constexpr (std::is_same_v<V, bool>)
        return CallArgKind::Bool;
    else if constexpr (std::is_same_v<V, std::string>)
        return CallArgKind::String;
    else
        static_assert(sizeof(V) == 0, "an operation called from data takes an int, float, bool or string");
}

// Returns a reference into the argument, which must outlive the call. Types other than the four
// supported ones would fall through to the string, but CallArgKindOf has already rejected them in
// TypeBuilder::Method.
template <class V>
const V& CallArgAs(const CallArgument& a) {
    if constexpr (std::is_same_v<V, int>)
        return a.i;
    else if constexpr (std::is_same_v<V, float>)
        return a.f;
    else if constexpr (std::is_same_v<V, bool>)
        return a.b;
    else
        return a.s;
}
template <class T>
void ReadNumbers(const Json& j, LoadContext& ctx, float* out, size_t n, const char* what) {
    if (j.is_number() && n == 1) {
        out[0] = j.get<float>();
        return;
    }
    // Lists of 2 to n numbers are accepted and shorter ones leave the remaining entries alone, so
    // callers fill out beforehand: [1, 2] read with n = 3 keeps the caller's out[2].
    if (!j.is_array() || j.size() < 2 || j.size() > n)
        ctx.Fail(std::string("expected ") + what + ", got " + JsonKind(j));
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) ctx.Fail(std::string("expected ") + what + ", got " + JsonKind(j));
        out[i] = j[i].get<float>();
    }
}
}  // namespace detail

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static void Read(const Json& j, T& out, LoadContext& ctx) {
        // Tested before the integers because bool also counts as an integral type; otherwise true
        // and false would be refused and numbers demanded.
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) ctx.Fail("expected true or false, got " + detail::JsonKind(j));
            out = j.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            // A number written with a fraction is refused here, even 5.0, because the parser
            // stores it as floating point.
            if (!j.is_number_integer()) ctx.Fail("expected a whole number, got " + detail::JsonKind(j));
            out = j.get<T>();
        } else {
            // Whole numbers are fine too: 5 is read as 5.0.
            if (!j.is_number()) ctx.Fail("expected a number, got " + detail::JsonKind(j));
            out = j.get<T>();
        }
    }
    static void Copy(const T& s, T& d, const CloneMap&) { d = s; }
    static void Hash(const T& v, Hasher& h) { h.Value(v); }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& out, LoadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a text, got " + detail::JsonKind(j));
        out = j.get<std::string>();
    }
    static void Copy(const std::string& s, std::string& d, const CloneMap&) { d = s; }
    // Hashes the characters. The bytes of the string object itself would include pointers, which
    // differ from run to run.
    static void Hash(const std::string& v, Hasher& h) { h.Text(v); }
};

template <>
struct FieldCodec<Vec2> {
    static void Read(const Json& j, Vec2& out, LoadContext& ctx) {
        float v[2] = {0, 0};
        // ReadNumbers would let some other shapes through, so the exact length is checked first.
        if (!j.is_array() || j.size() != 2) ctx.Fail("expected [x, y], got " + detail::JsonKind(j));
        detail::ReadNumbers<float>(j, ctx, v, 2, "[x, y]");
        out = {v[0], v[1]};
    }
    static void Copy(const Vec2& s, Vec2& d, const CloneMap&) { d = s; }
    static void Hash(const Vec2& v, Hasher& h) { h.Value(v); }
};

template <>
struct FieldCodec<Vec3> {
    static void Read(const Json& j, Vec3& out, LoadContext& ctx) {
        // The zeros supply the missing z: [3, 4] becomes (3, 4, 0).
        float v[3] = {0, 0, 0};
        detail::ReadNumbers<float>(j, ctx, v, 3, "[x, y] or [x, y, z]");
        if (j.is_number()) ctx.Fail("expected [x, y] or [x, y, z], got a number");
        out = {v[0], v[1], v[2]};
    }
    static void Copy(const Vec3& s, Vec3& d, const CloneMap&) { d = s; }
    static void Hash(const Vec3& v, Hasher& h) { h.Value(v); }
};

template <>
struct FieldCodec<Color> {
    static void Read(const Json& j, Color& out, LoadContext& ctx);
    static void Copy(const Color& s, Color& d, const CloneMap&) { d = s; }
    static void Hash(const Color& v, Hasher& h) { h.Value(v); }
};

template <>
struct FieldCodec<Rect> {
    static void Read(const Json& j, Rect& out, LoadContext& ctx) {
        // All four numbers are required; there is no default for a missing width or height.
        if (!j.is_array() || j.size() != 4)
            ctx.Fail("expected [x, y, width, height], got " + detail::JsonKind(j));
        float v[4];
        for (size_t i = 0; i < 4; ++i) {
            if (!j[i].is_number()) ctx.Fail("expected [x, y, width, height]");
            v[i] = j[i].get<float>();
        }
        out = {v[0], v[1], v[2], v[3]};
    }
    static void Copy(const Rect& s, Rect& d, const CloneMap&) { d = s; }
    static void Hash(const Rect& v, Hasher& h) { h.Value(v); }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    // Takes a whole number, one name, or a list of names combined as flags.
    static void Read(const Json& j, E& out, LoadContext& ctx) {
        using U = std::underlying_type_t<E>;
        if (j.is_number_integer()) {
            // The number is not compared with the listed values, so a combination of flags can be
            // given as one number.
            out = static_cast<E>(j.get<U>());
            return;
        }
        // Searches the names in the order they were listed. On a miss the message lists them all,
        // so the data can be corrected without looking at the code.
        auto byName = [&](const std::string& n) -> U {
            for (auto& [name, value] : EnumTraits<E>::values)
                if (n == name) return static_cast<U>(value);
            std::string names;
            for (auto& [name, value] : EnumTraits<E>::values)
                names += std::string(names.empty() ? "" : ", ") + name;
            ctx.Fail("unknown value \"" + n + "\" (expected one of " + names + ")");
        };
        if (j.is_string()) {
            out = static_cast<E>(byName(j.get<std::string>()));
        } else if (j.is_array()) {  // flags
            // An empty list means no flags at all, that is 0.
            U v = 0;
            for (auto& e : j) {
                if (!e.is_string()) ctx.Fail("expected names of flags");
                // Flags of 1 and 4 combine to 5. The cast is needed because | widens small
                // underlying types to int.
                v = static_cast<U>(v | byName(e.get<std::string>()));
            }
            out = static_cast<E>(v);
        } else {
            ctx.Fail("expected a name, got " + detail::JsonKind(j));
        }
    }
    static void Copy(const E& s, E& d, const CloneMap&) { d = s; }
    static void Hash(const E& v, Hasher& h) { h.Value(v); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list, got " + detail::JsonKind(j));
        // Emptied first so that the resize builds every element afresh; kept elements would show
        // old values wherever the new data leaves a field out.
        out.clear();
        // Brought to full size before any element is read. A Ref inside an element queues its own
        // address for later, and growing the list afterwards would move the elements and leave
        // that address dangling.
        out.resize(j.size());
        // Kept because each element changes ctx.field. The third element of "steps" is reported as
        // "steps[2]".
        std::string field = ctx.field;
        for (size_t i = 0; i < j.size(); ++i) {
            ctx.field = field + "[" + std::to_string(i) + "]";
            FieldCodec<T>::Read(j[i], out[i], ctx);
        }
        ctx.field = field;
    }
    static void Copy(const std::vector<T>& s, std::vector<T>& d, const CloneMap& m) {
        d.resize(s.size());
        // Copies element by element through the codec instead of assigning the whole list, so that
        // references inside the elements are mapped to their copies.
        for (size_t i = 0; i < s.size(); ++i) FieldCodec<T>::Copy(s[i], d[i], m);
    }
    static void Hash(const std::vector<T>& v, Hasher& h) {
        // The size marks where the list ends: {1, 2} then {3} hashes differently from {1} then {2,
        // 3}.
        h.Value(v.size());
        for (auto& e : v) FieldCodec<T>::Hash(e, h);
    }
};

template <class T>
struct FieldCodec<std::map<std::string, T>> {
    static void Read(const Json& j, std::map<std::string, T>& out, LoadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected a map, got " + detail::JsonKind(j));
        out.clear();
        std::string field = ctx.field;
        for (auto& [k, v] : j.items()) {
            ctx.field = field + "." + k;
            // out[k] creates the entry with default values and reads into it in place. Entries of
            // a std::map do not move when others are added, so addresses queued by references stay
            // good.
            FieldCodec<T>::Read(v, out[k], ctx);
        }
        ctx.field = field;
    }
    static void Copy(const std::map<std::string, T>& s, std::map<std::string, T>& d, const CloneMap& m) {
        // Removes keys that the source does not have.
        d.clear();
        for (auto& [k, v] : s) FieldCodec<T>::Copy(v, d[k], m);
    }
    static void Hash(const std::map<std::string, T>& v, Hasher& h) {
        // Runs in key order, so the hash does not depend on the order in which the entries were
        // added.
        for (auto& [k, e] : v) {
            h.Text(k);
            FieldCodec<T>::Hash(e, h);
        }
    }
};

// References to objects or components of the same file, by path.
template <class T>
struct FieldCodec<Ref<T>> {
    // Only records what to look up, since the object named may come later in the same file. Until
    // the pending lookups run, the field keeps its former value; null is applied at once.
    static void Read(const Json& j, Ref<T>& out, LoadContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) ctx.Fail("expected the path of an object, got " + detail::JsonKind(j));
        std::string path = j.get<std::string>();
        // Copied now because the context will have moved on to other objects by the time the
        // lookup runs.
        std::string objectPath = ctx.objectPath, field = ctx.field;
        Ref<T>* target = &out;
        // Holds the address of the field and a reference to the context, so neither may move or be
        // destroyed before the lookups have run.
        ctx.pending.push_back([target, path, objectPath, field, &ctx] {
            // Puts the recorded place back, so that a failure names the field holding the
            // reference and not the last one loaded.
            ctx.objectPath = objectPath;
            ctx.field = field;
            GameObject* o = ctx.ResolvePath(path);
            if (!o) ctx.Fail("no object at path \"" + path + "\"");
            if constexpr (std::is_same_v<T, GameObject>) {
                *target = o;
            } else {
                // The path names an object; the component is then fetched from it by the type of
                // the reference.
                T* c = ResolveComponent(o);
                if (!c) ctx.Fail("object \"" + path + "\" has no component of the referenced type");
                *target = c;
            }
        });
    }
    static T* ResolveComponent(GameObject* o) { return o->GetComponent<T>(); }
    // A reference into the copied tree is turned to the copy, and one that leads outside keeps its
    // target. A handle whose target is gone becomes null.
    static void Copy(const Ref<T>& s, Ref<T>& d, const CloneMap& m) { d = m.Map(s.get()); }
    static void Hash(const Ref<T>& v, Hasher& h) {
        const T* p = v.get();
        // Hashes presence and name but not the address, which would change from run to run. Two
        // targets with the same name therefore hash alike.
        h.Value(p != nullptr);
        if (p) h.Text(static_cast<const Object*>(p)->name());
    }
};

// References to assets by path (relative to the assets folder).
template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static void Read(const Json& j, std::shared_ptr<T>& out, LoadContext& ctx);
    // Copies the pointer, so original and copy share one asset.
    static void Copy(const std::shared_ptr<T>& s, std::shared_ptr<T>& d, const CloneMap&) { d = s; }
    static void Hash(const std::shared_ptr<T>& v, Hasher& h);
};

// Plain data structures with their own Reflect (lists of tasks, steps, ...).
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_class_v<T> && Reflected<T> && !std::is_base_of_v<Object, T>>> {
    static void Read(const Json& j, T& out, LoadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected an object, got " + detail::JsonKind(j));
        // Reads over the values already in out, so a key left out of the data keeps its default.
        TypeOf<T>().ReadStructFields(&out, j, ctx);
    }
    static void Copy(const T& s, T& d, const CloneMap& m) {
        for (auto& f : TypeOf<T>().fields) f.copy(&s, &d, m);
    }
    static void Hash(const T& v, Hasher& h) {
        for (auto& f : TypeOf<T>().fields) f.hash(&v, h);
    }
};

// ---- Type builder ----------------------------------------------------------

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}
    // Stores three closures over the member pointer. The codec is chosen at compile time from the
    // member's type, so a type without a codec is rejected where the field is registered. Names
    // are not checked for duplicates; a search finds the one registered first.
    template <class F>
    TypeBuilder& Field(const char* name, F T::*member) {
        FieldInfo f;
        f.name = name;
        // o was cast to void from T, so it must be cast back to T before the member pointer is
        // applied.
        f.read = [member](void* o, const Json& j, LoadContext& ctx) {
            FieldCodec<F>::Read(j, static_cast<T*>(o)->*member, ctx);
        };
        f.copy = [member](const void* s, void* d, const CloneMap& m) {
            FieldCodec<F>::Copy(static_cast<const T*>(s)->*member, static_cast<T*>(d)->*member, m);
        };
        f.hash = [member](const void* o, Hasher& h) {
            FieldCodec<F>::Hash(static_cast<const T*>(o)->*member, h);
        };
        info_.fields.push_back(std::move(f));
        // Returned so that calls can be chained.
        return *this;
    }
    // An operation scene data may call (from a control's event).
    template <class C, class R, class... P>
    requires std::is_base_of_v<C, T> TypeBuilder& Method(const char* name, R (C::*fn)(P...)) {
        static_assert(sizeof...(P) <= 1, "an operation called from data takes at most one argument");
        MethodInfo m;
        m.name = name;
        // Reference and const are stripped first, so a parameter of const std::string& counts as a
        // string. Without a parameter the kind stays None.
        if constexpr (sizeof...(P) == 1) m.parameter = detail::CallArgKindOf<std::remove_cvref_t<P>...>();
        // fn may belong to a base class C, but o points to T and is cast to that first. With no
        // parameter the pack expands to nothing and a goes unused. A return value is dropped.
        m.invoke = [fn](void* o, [[maybe_unused]] const CallArgument& a) {
            (static_cast<T*>(o)->*fn)(detail::CallArgAs<std::remove_cvref_t<P>>(a)...);
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }

  private:
    // Refers to the TypeInfo being filled, so the builder is only good while TypeOf is building
    // it.
    TypeInfo& info_;
};

template <class T>
const TypeInfo& TypeOf() {
    // Runs once, on the first call for T. The TypeInfo is never deleted, because base links and
    // the registry keep plain pointers to it. The codecs ask for TypeOf only when a field is read,
    // copied or hashed, so a structure may hold a list of its own type without the initialisation
    // re-entering itself.
    static const TypeInfo* info = [] {
        auto* ti = new TypeInfo;
        ti->name = T::kTypeName;
        // Plain structures that declare no Super skip this and keep a null base. A Super that is
        // not reflected also ends the chain.
        if constexpr (requires { typename T::Super; }) {
            if constexpr (Reflected<typename T::Super>) ti->base = &TypeOf<typename T::Super>();
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            // The cast goes through T because an Object pointer and a T pointer may hold different
            // addresses when T has several bases. A void pointer cannot be adjusted later.
            ti->self = [](Object* o) -> void* { return static_cast<T*>(o); };
            ti->selfConst = [](const Object* o) -> const void* { return static_cast<const T*>(o); };
        }
        // Abstract classes can still be registered and used as a base, but get no factory since
        // they cannot be constructed.
        if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T>)
            ti->createComponent = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        if constexpr (std::is_base_of_v<ScriptableObject, T> && !std::is_abstract_v<T>)
            ti->createAsset = []() -> std::shared_ptr<ScriptableObject> { return std::make_shared<T>(); };
        TypeBuilder<T> b(*ti);
        // A class without its own Reflect may inherit one that takes the builder of its base. That
        // does not accept a TypeBuilder of T, so the call is skipped and the base's fields are not
        // registered a second time.
        if constexpr (requires(TypeBuilder<T> & tb) { T::Reflect(tb); }) T::Reflect(b);
        return ti;
    }();
    return *info;
}

}  // namespace engine

// Two steps are needed: the outer macro expands its arguments before the inner one joins them.
// Joined directly, __COUNTER__ would be pasted as a word instead of its number, and two
// registrations in one source file would get the same name.
#define THC_CONCAT_INNER(a, b) a##b
#define THC_CONCAT(a, b) THC_CONCAT_INNER(a, b)

// Inside the class body of a reflected object type (components, state
// behaviours): its type name and its type information.
#define THC_OBJECT_TYPE(Type, BaseType)                  \
  public:                                                \
    using Super = BaseType;                              \
    using Self = Type;                                   \
    static constexpr const char* kTypeName = #Type;      \
    static const ::engine::TypeInfo& StaticType() {      \
        return ::engine::TypeOf<Type>();                 \
    }                                                    \
    const ::engine::TypeInfo& GetType() const override { \
        return StaticType();                             \
    }                                                    \
                                                         \
  private:

// Inside a component's class body: also which frame hooks it declares.
#define THC_COMPONENT(Type, BaseType)                                                    \
    THC_OBJECT_TYPE(Type, BaseType)                                                      \
  public:                                                                                \
    uint8_t frameHooks() const override {                                                \
        return static_cast<uint8_t>(                                                     \
            (::engine::OwnFrameHook(&Type::FixedUpdate) << ::engine::kFixedUpdateHook) | \
            (::engine::OwnFrameHook(&Type::Update) << ::engine::kUpdateHook) |           \
            (::engine::OwnFrameHook(&Type::LateUpdate) << ::engine::kLateUpdateHook));   \
    }                                                                                    \
                                                                                         \
  private:

// In the component's .cpp, at namespace scope: makes the type known by name.
#define THC_REGISTER_COMPONENT(Type)                                                           \
    [[maybe_unused]] static const ::engine::TypeInfo& THC_CONCAT(thcRegistered, __COUNTER__) = \
        ::engine::TypeRegistry::RegisterComponent<Type>();

// Inside a plain data structure read from files.
#define THC_STRUCT(Type) \
  public:                \
    static constexpr const char* kTypeName = #Type;

// Enumeration names: THC_ENUM(game::WorkerType, {"CLICK", game::WorkerType::CLICK}, ...)
#define THC_ENUM(Type, ...)                                                     \
    template <>                                                                 \
    struct engine::EnumTraits<Type> {                                           \
        static constexpr std::pair<const char*, Type> values[] = {__VA_ARGS__}; \
    };
