/*
 * Walks the registered type information to find, read, copy and hash the fields of an object, and
 * keeps the tables that turn a type's name into that information. Each walk starts at the object's
 * own type and follows the base links. Reading keeps the current field path in the LoadContext, so
 * that a failure deep inside nested data can name the exact place. Errors leave by exception
 * through LoadContext::Fail.
 */
#include "engine/core/Reflection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Leaves out the parts that are empty. With all of them set, the message reads like: file: object
// "Kitchen/Oven", field "cookTime": reason.
void LoadContext::Fail(const std::string& reason) const {
    std::string msg = file;
    if (!objectPath.empty()) msg += ": object \"" + objectPath + "\"";
    if (!field.empty()) msg += ", field \"" + field + "\"";
    msg += ": " + reason;
    throw DataError(msg);
}

// In a prefab the whole path is looked up below the root. In a scene the first part picks the root
// object: "Kitchen/Oven/Door" finds the root "Kitchen" and asks it for "Oven/Door". The first root
// with that name decides, even if the rest of the path is not found under it.
GameObject* LoadContext::ResolvePath(const std::string& path) const {
    if (root) return root->Find(path);
    if (!scene) return nullptr;
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (GameObject* r : scene->GetRootGameObjects())
        if (r->name() == first) return slash == std::string::npos ? r : r->Find(path.substr(slash + 1));
    return nullptr;
}

// Lists and objects are only summarised, to keep messages short; numbers are printed as they are.
std::string detail::JsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return j.get<bool>() ? "true" : "false";
        case Json::value_t::string:
            return "the text \"" + j.get<std::string>() + "\"";
        case Json::value_t::array:
            return "a list of " + std::to_string(j.size());
        case Json::value_t::object:
            return "an object";
        default:
            return j.dump();
    }
}

void FieldCodec<Color>::Read(const Json& j, Color& out, LoadContext& ctx) {
    if (j.is_string()) {
        if (!Color::FromHex(j.get<std::string>().c_str(), out))
            ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + detail::JsonKind(j));
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        ctx.Fail("expected a colour \"#rrggbb\" or [r, g, b, a], got " + detail::JsonKind(j));
    // Alpha starts at 1, so [1, 0.5, 0] gives an opaque colour.
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) ctx.Fail("expected a colour [r, g, b, a] of numbers");
        v[i] = j[i].get<float>();
    }
    out = {v[0], v[1], v[2], v[3]};
}

// The own type is searched before its bases, so a field registered again in a derived type hides
// the one of the same name below it.
const FieldInfo* TypeInfo::FindField(const std::string& n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& n, const TypeInfo** owner) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& m : t->methods)
            if (m.name == n) {
                // The caller needs the owner because invoke casts its void pointer to the type
                // that registered the method. It is left untouched when nothing is found.
                if (owner) *owner = t;
                return &m;
            }
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Comparing addresses is enough, since TypeOf builds one TypeInfo for each type.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

std::unique_ptr<Component> TypeInfo::CreateComponent() const {
    return createComponent ? createComponent() : nullptr;
}

namespace {
// Shared by objects and plain structures. selfOf supplies the pointer matching the type that
// registered a field, because the field's read function casts the void pointer back to exactly
// that type.
void ReadInto(const TypeInfo& type, const std::function<void*(const TypeInfo&)>& selfOf, const Json& j,
              LoadContext& ctx, std::initializer_list<const char*> skip) {
    // The path of the enclosing value: with "steps[2]" here, the key "time" is reported as
    // "steps[2].time".
    std::string saved = ctx.field;
    for (auto& [key, value] : j.items()) {
        bool skipped = false;
        for (const char* s : skip) skipped = skipped || key == s;
        if (skipped) continue;
        const TypeInfo* owner = nullptr;
        const FieldInfo* field = nullptr;
        for (const TypeInfo* t = &type; t && !field; t = t->base)
            for (auto& f : t->fields)
                if (f.name == key) {
                    field = &f;
                    owner = t;
                    break;
                }
        // The field's name after its parent's, in the same string each time.
        ctx.field.assign(saved);
        if (!saved.empty()) ctx.field += '.';
        ctx.field += key;
        if (!field) ctx.Fail("unknown field of " + type.name);
        field->read(selfOf(*owner), value, ctx);
    }
    // Hands the caller its own path back, so that later messages do not name the last key read
    // here.
    ctx.field = saved;
}
}  // namespace

void TypeInfo::ReadFields(Object& obj, const Json& j, LoadContext& ctx,
                          std::initializer_list<const char*> skip) const {
    ReadInto(
        *this, [&obj](const TypeInfo& t) { return t.self(&obj); }, j, ctx, skip);
}

void TypeInfo::ReadStructFields(void* obj, const Json& j, LoadContext& ctx) const {
    ReadInto(*this, [obj](const TypeInfo&) { return obj; }, j, ctx, {});
}

void TypeInfo::CopyFields(const Object& src, Object& dst, const CloneMap& map) const {
    // Both objects must be of this type or derived from it, as the pointer conversions are not
    // checked.
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields) f.copy(t->selfConst(&src), t->self(&dst), map);
}

void TypeInfo::HashFields(const Object& obj, Hasher& h) const {
    // Own fields come first, then those of the bases, each in order of registration. Changing that
    // order changes the hash.
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields) f.hash(t->selfConst(&obj), h);
}

std::map<std::string, const TypeInfo*>& TypeRegistry::Components() {
    // Created on first use, so registrations that run during static initialisation find the map
    // ready whatever order the source files are initialised in.
    static std::map<std::string, const TypeInfo*> m;
    return m;
}
std::map<std::string, const TypeInfo*>& TypeRegistry::AssetTypes() {
    static std::map<std::string, const TypeInfo*> m;
    return m;
}
const TypeInfo* TypeRegistry::FindComponent(const std::string& name) {
    auto it = Components().find(name);
    return it == Components().end() ? nullptr : it->second;
}
const TypeInfo* TypeRegistry::FindAsset(const std::string& name) {
    auto it = AssetTypes().find(name);
    return it == AssetTypes().end() ? nullptr : it->second;
}
std::vector<std::string> TypeRegistry::ComponentNames() {
    std::vector<std::string> out;
    // The map is ordered by key, so the names come out sorted.
    for (auto& [n, t] : Components()) out.push_back(n);
    return out;
}

}  // namespace engine
