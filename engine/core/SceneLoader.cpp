/*
 * Builds trees of game objects from JSON, as the roots of a scene or as the single root of a
 * prefab. ReadObject reads one object and recurses through ReadChildren; for a prefab instance it
 * clones the loaded prefab and lays the instance's own fields and overrides on the clone. One
 * LoadContext per file carries the object path and field that tell where a failure lies. ctx.Fail
 * does not return: it ends the whole read, and the two SceneLoader entry points turn the DataError
 * into an error text. Work queued in ctx.pending runs only after the file's whole tree is read.
 */
#include "engine/core/SceneLoader.h"

#include <set>

#include "engine/core/App.h"
#include "engine/core/Files.h"
#include "engine/core/JsonText.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// How deep children may nest in one file. The deepest shipped tree is a
// handful of levels; the limit keeps a runaway file from exhausting the stack.
constexpr int kMaxDepth = 64;

// Prefabs being loaded, to refuse a prefab that contains itself.
std::set<std::string>& LoadingPrefabs() {
    // One set serves all nested loads, so an inner load sees the files that the outer ones are
    // still reading.
    static std::set<std::string> s;
    return s;
}

Json ParseFile(const std::filesystem::path& file, LoadContext& ctx) {
    auto text = ReadFile(file);
    if (!text) ctx.Fail("cannot be read");
    Json j = ParseJsonText(*text);
    if (j.is_discarded()) {
        // Parse again with exceptions on for the position of the fault.
        try {
            // The last two arguments turn exceptions on and let comments pass.
            Json again = Json::parse(*text, nullptr, true, true);
            (void)again;
        } catch (const Json::exception& e) {
            // A syntax fault, or a number beyond the range of a double.
            ctx.Fail(std::string("is not valid JSON: ") + e.what());
        }
        // Reached if the second parse accepts the text after all; the file is still refused,
        // because j holds no value.
        ctx.Fail("is not valid JSON");
    }
    return j;
}

// Names the field in ctx while the codec runs, so a failure inside it points there, then puts the
// caller's field name back. On a failure the name is not restored, which is harmless as the read
// ends.
template <class T>
T ReadValue(const Json& j, LoadContext& ctx, const char* field) {
    std::string saved = ctx.field;
    ctx.field = field;
    T v{};
    FieldCodec<T>::Read(j, v, ctx);
    ctx.field = saved;
    return v;
}

// A single number scales all axes alike: 2 gives (2, 2, 2). A value with two entries gets z = 1,
// so [2, 3] gives (2, 3, 1) and depth is left unscaled.
Vec3 ReadScale(const Json& j, LoadContext& ctx) {
    if (j.is_number()) {
        float s = j.get<float>();
        return {s, s, s};
    }
    Vec3 v = ReadValue<Vec3>(j, ctx, "scale");
    if (j.size() == 2) v.z = 1;
    return v;
}

// Sets only what the JSON names. A prefab instance therefore keeps the prefab's value for each
// absent key. ReadObject passes the whole object here, ApplyOverrides just the "transform" part.
void ReadTransform(const Json& j, GameObject& obj, LoadContext& ctx) {
    Transform& t = obj.transform();
    if (j.contains("position")) t.SetLocalPosition(ReadValue<Vec3>(j["position"], ctx, "position"));
    if (j.contains("rotation")) {
        // A plain number turns the object about the z axis; anything else is read as three Euler
        // angles.
        const Json& r = j["rotation"];
        if (r.is_number())
            t.SetLocalRotation(Quat::AngleAxis(r.get<float>(), {0, 0, 1}));
        else
            t.SetLocalRotation(Quat::Euler(ReadValue<Vec3>(r, ctx, "rotation")));
    }
    if (j.contains("scale")) t.SetLocalScale(ReadScale(j["scale"], ctx));
    if (j.contains("rect")) {
        const Json& r = j["rect"];
        if (!r.is_object()) {
            ctx.field = "rect";
            ctx.Fail("expected an object");
        }
        // Must come before rectTransform() is dereferenced, since the object may not have a rect
        // transform yet, as with a prefab that was made without one.
        obj.MakeRectTransform();
        RectTransform& rt = *obj.rectTransform();
        for (auto& [key, value] : r.items()) {
            std::string f = "rect." + key;
            if (key == "anchorMin")
                rt.SetAnchorMin(ReadValue<Vec2>(value, ctx, f.c_str()));
            else if (key == "anchorMax")
                rt.SetAnchorMax(ReadValue<Vec2>(value, ctx, f.c_str()));
            else if (key == "anchors") {  // one point for both
                const Vec2 anchor = ReadValue<Vec2>(value, ctx, f.c_str());
                rt.SetAnchors(anchor, anchor);
            } else if (key == "pivot")
                rt.SetPivot(ReadValue<Vec2>(value, ctx, f.c_str()));
            else if (key == "anchoredPosition")
                rt.SetAnchoredPosition(ReadValue<Vec2>(value, ctx, f.c_str()));
            else if (key == "sizeDelta")
                rt.SetSizeDelta(ReadValue<Vec2>(value, ctx, f.c_str()));
            else {
                ctx.field = f;
                ctx.Fail("unknown field of a rect transform");
            }
        }
    }
}

// Adds to the components the object already has, so on a prefab instance the list extends the
// cloned ones and replaces none of them.
void ReadComponents(const Json& list, GameObject& obj, LoadContext& ctx) {
    if (!list.is_array()) {
        ctx.field = "components";
        ctx.Fail("expected a list");
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& c = list[i];
        // Names the entry by its index until its own fields are read: a third component without a
        // type is reported at "components[2]".
        ctx.field = "components[" + std::to_string(i) + "]";
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            ctx.Fail("a component needs a \"type\"");
        std::string typeName = c["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::FindComponent(typeName);
        if (!type) ctx.Fail("unknown component type \"" + typeName + "\"");
        auto comp = type->CreateComponent();
        if (!comp) ctx.Fail("component type \"" + typeName + "\" cannot be created");
        Component* raw = obj.AddComponent(std::move(comp));
        if (c.contains("enabled")) raw->SetEnabled(ReadValue<bool>(c["enabled"], ctx, "enabled"));
        ctx.field.clear();
        // The keys given last are those already dealt with here.
        type->ReadFields(*raw, c, ctx, {"type", "enabled"});
    }
    ctx.field.clear();
}

// While a tree is read, ctx.objectPath holds the path of the object being
// read: each object adds its name on entry and takes it off again on the way
// out, so a path is built once however deep the tree.
std::unique_ptr<GameObject> ReadObject(const Json& j, LoadContext& ctx, int depth);

// The root of a file has depth 0. An object at depth 63 may still have children, at depth 64; one
// at depth 64 may only have an empty list. Each prefab file starts its own count at 0.
void ReadChildren(const Json& list, GameObject& obj, LoadContext& ctx, int depth) {
    if (!list.is_array()) {
        ctx.field = "children";
        ctx.Fail("expected a list");
    }
    if (!list.empty() && depth >= kMaxDepth) {
        ctx.field = "children";
        ctx.Fail("children nest deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    // A child is read with its whole subtree before it is attached.
    for (auto& c : list) obj.AttachChild(ReadObject(c, ctx, depth + 1));
}

// Each key is a path below the instance, and its value maps component types to fields. Runs before
// the instance's own components and children are added, so only what came with the prefab can be
// overridden.
void ApplyOverrides(const Json& overrides, GameObject& obj, LoadContext& ctx) {
    if (!overrides.is_object()) {
        ctx.field = "overrides";
        ctx.Fail("expected an object of paths");
    }
    const size_t pathLength = ctx.objectPath.size();
    for (auto& [subPath, byType] : overrides.items()) {
        GameObject* target = obj.Find(subPath);
        // Cuts off the previous target's suffix. With the instance at "Level/Tank" (10
        // characters), the key "Turret" gives "Level/Tank/Turret", and the next key starts again
        // from the first 10.
        ctx.objectPath.resize(pathLength);
        if (!subPath.empty() && subPath != ".") ctx.objectPath += "/" + subPath;
        ctx.field = "overrides";
        if (!target) ctx.Fail("the prefab has no object \"" + subPath + "\"");
        if (!byType.is_object()) ctx.Fail("expected an object of component types");
        for (auto& [typeName, fields] : byType.items()) {
            ctx.field.clear();
            // "active" and "transform" are taken as keywords before the type lookup, so a
            // component type of either name could not be overridden here.
            if (typeName == "active") {
                target->SetActive(ReadValue<bool>(fields, ctx, "active"));
                continue;
            }
            if (typeName == "transform") {
                ReadTransform(fields, *target, ctx);
                continue;
            }
            const TypeInfo* type = TypeRegistry::FindComponent(typeName);
            if (!type) ctx.Fail("unknown component type \"" + typeName + "\"");
            Component* comp = nullptr;
            // The first component that passes IsA is taken; if the object has two that match, the
            // second cannot be reached by an override.
            for (auto& c : target->components())
                if (c->GetType().IsA(*type)) {
                    comp = c.get();
                    break;
                }
            if (!comp) ctx.Fail("the prefab's object has no " + typeName);
            if (!fields.is_object()) ctx.Fail("expected an object of fields");
            if (fields.contains("enabled"))
                comp->SetEnabled(ReadValue<bool>(fields["enabled"], ctx, "enabled"));
            type->ReadFields(*comp, fields, ctx, {"enabled"});
        }
    }
    ctx.objectPath.resize(pathLength);
    ctx.field.clear();
}

// Adds an object's name to the path of its parent, which is `parentLength`
// long.
void EnterObject(LoadContext& ctx, size_t parentLength, const std::string& name) {
    // Cutting back to the parent first makes a repeated call replace the name rather than append
    // another. For the parent "Level" (length 5), "Door" gives "Level/Door"; with length 0 the
    // path is just "Door".
    ctx.objectPath.resize(parentLength);
    if (parentLength > 0) ctx.objectPath += '/';
    ctx.objectPath += name;
}

// Order matters: the object's own fields come first, then overrides, then added components, then
// children. An override of a value that the instance also sets directly is thus applied later.
// ctx.objectPath is back at the parent's length on return.
std::unique_ptr<GameObject> ReadObject(const Json& j, LoadContext& ctx, int depth) {
    ctx.field.clear();
    const size_t parentLength = ctx.objectPath.size();
    if (!j.is_object()) ctx.Fail("expected an object");
    static const std::set<std::string> keys = {"name",       "tag",      "active", "layer",
                                               "position",   "rotation", "scale",  "rect",
                                               "components", "children", "prefab", "overrides"};
    // A name that is missing or not a string counts as empty: an instance then takes its prefab's
    // name, another object "GameObject".
    std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
    std::unique_ptr<GameObject> obj;
    if (j.contains("prefab")) {
        std::string prefabPath = ReadValue<std::string>(j["prefab"], ctx, "prefab");
        std::string error;
        auto prefab = Assets::Load<Prefab>(prefabPath, error);
        // Entered before the result is checked, so a failed prefab load is reported at this
        // object. If the name is still empty, the second EnterObject below replaces it with the
        // final one.
        EnterObject(ctx, parentLength, name);
        if (!prefab) {
            ctx.field = "prefab";
            ctx.Fail(error);
        }
        // The fields and overrides below change this clone, not the prefab's own tree.
        obj = GameObject::Clone(prefab->root());
        if (name.empty()) name = obj->name();
    } else {
        if (name.empty()) name = "GameObject";
        obj = std::make_unique<GameObject>(name, j.contains("rect"));
    }
    obj->SetName(name);
    EnterObject(ctx, parentLength, name);
    for (auto& [key, value] : j.items())
        if (!keys.count(key)) {
            ctx.field = key;
            ctx.Fail("unknown field of an object");
        }
    if (j.contains("tag")) obj->SetTag(ReadValue<std::string>(j["tag"], ctx, "tag"));
    if (j.contains("layer")) obj->layer = ReadValue<int>(j["layer"], ctx, "layer");
    if (j.contains("active")) obj->SetActive(ReadValue<bool>(j["active"], ctx, "active"));
    ReadTransform(j, *obj, ctx);
    if (j.contains("overrides")) {
        if (!j.contains("prefab")) {
            ctx.field = "overrides";
            ctx.Fail("only a prefab instance has overrides");
        }
        ApplyOverrides(j["overrides"], *obj, ctx);
    }
    if (j.contains("components")) ReadComponents(j["components"], *obj, ctx);
    if (j.contains("children")) ReadChildren(j["children"], *obj, ctx, depth);
    ctx.objectPath.resize(parentLength);
    return obj;
}

// Runs work put off during reading, when objects that come later in the file exist too.
void ResolvePending(LoadContext& ctx) {
    for (auto& p : ctx.pending) p();
    ctx.pending.clear();
}

}  // namespace

// On failure it returns false with the reason in error, and roots added before the fault stay in
// the scene: a fault in the third object leaves two. The pending work is then not run.
bool SceneLoader::LoadScene(const std::filesystem::path& file, Scene& scene, std::string& error) {
    LoadContext ctx;
    ctx.file = Assets::Relative(file);
    ctx.scene = &scene;
    try {
        Json j = ParseFile(file, ctx);
        if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
            ctx.Fail("a scene needs a list \"objects\"");
        for (auto& [key, value] : j.items())
            if (key != "objects" && key != "name") {
                ctx.field = key;
                ctx.Fail("unknown field of a scene");
            }
        const Json& objects = j["objects"];
        for (size_t i = 0; i < objects.size(); ++i) {
            // Checked here because ReadObject clears ctx.field, which would lose the index.
            if (!objects[i].is_object()) {
                ctx.field = "objects[" + std::to_string(i) + "]";
                ctx.Fail("expected an object");
            }
            scene.AddRoot(ReadObject(objects[i], ctx, 0));
        }
        ResolvePending(ctx);
        return true;
    } catch (const DataError& e) {
        error = e.what();
        return false;
    }
}

std::unique_ptr<GameObject> SceneLoader::LoadPrefabTree(const std::filesystem::path& file,
                                                        std::string& error) {
    LoadContext ctx;
    ctx.file = Assets::Relative(file);
    // If prefab A holds B and B holds A, the inner load of A finds its file in the set and fails.
    // It returns without erasing, as the entry belongs to the outer load.
    if (!LoadingPrefabs().insert(ctx.file).second) {
        error = ctx.file + ": the prefab contains itself";
        return nullptr;
    }
    std::unique_ptr<GameObject> root;
    try {
        Json j = ParseFile(file, ctx);
        root = ReadObject(j, ctx, 0);
        // Paths inside a prefab are relative to its root.
        ctx.root = root.get();
        ResolvePending(ctx);
    } catch (const DataError& e) {
        error = e.what();
        // Pending work can fail after the tree is built; the reset makes the result null then as
        // well.
        root.reset();
    }
    // Done after success and a DataError alike, so the same prefab can be loaded again later.
    LoadingPrefabs().erase(ctx.file);
    return root;
}

// Returns null with error filled in when the tree cannot be read; otherwise the new Prefab owns
// the tree.
std::shared_ptr<Prefab> Prefab::LoadAsset(const std::filesystem::path& file, std::string& error) {
    auto tree = SceneLoader::LoadPrefabTree(file, error);
    if (!tree) return nullptr;
    auto p = std::make_shared<Prefab>();
    p->root_ = std::move(tree);
    return p;
}

}  // namespace engine
