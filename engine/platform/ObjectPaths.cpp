/*
 * Turns a name or path given as text into an object of the loaded scenes, and an object back into
 * its path. A lookup first tries the root objects, matching the part before the first slash and
 * resolving the rest below each. A name without a slash then falls through to a search of whole
 * subtrees, where exactly one match counts.
 */
#include "engine/platform/ObjectPaths.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

void Collect(GameObject& obj, const std::string& name, std::vector<GameObject*>& out) {
    if (obj.name() == name) out.push_back(&obj);
    for (GameObject* child : obj.children()) Collect(*child, name, out);
}

}  // namespace

FoundObject FindObject(const std::string& path) {
    Engine* engine = Engine::TryGet();
    if (!engine) return {nullptr, "no game is running"};
    const size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (Scene* scene : engine->scenes())
        for (GameObject* root : scene->GetRootGameObjects()) {
            // Roots in different scenes may share a name, so a failed lookup below one goes on to
            // the next.
            if (root->name() != rootName) continue;
            GameObject* found = slash == std::string::npos ? root : root->Find(path.substr(slash + 1));
            if (found) return {found, ""};
        }
    if (slash != std::string::npos) return {nullptr, "no object at '" + path + "'"};
    std::vector<GameObject*> named;
    for (Scene* scene : engine->scenes())
        for (GameObject* root : scene->GetRootGameObjects()) Collect(*root, path, named);
    if (named.size() == 1) return {named.front(), ""};
    if (named.empty()) return {nullptr, "no object named '" + path + "'"};
    // Indexing two entries is fine here, since none and one have already returned.
    return {nullptr, std::to_string(named.size()) + " objects are named '" + path + "' (" +
                         PathOf(*named[0]) + ", " + PathOf(*named[1]) + (named.size() > 2 ? ", ..." : "") +
                         "): give a path"};
}

std::string PathOf(const GameObject& obj) {
    std::string path = obj.name();
    for (const GameObject* p = obj.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

}  // namespace engine
