#pragma once
// Scene and prefab files. A file is a tree of objects:
//
//   { "name": "Oven", "tag": "Untagged", "active": true,
//     "position": [x, y, z], "rotation": [ex, ey, ez] or ez, "scale": [x, y, z] or s,
//     "rect": { "anchorMin": [0,0], "anchorMax": [1,1], "pivot": [.5,.5],
//               "anchoredPosition": [0,0], "sizeDelta": [100,100] },
//     "components": [ { "type": "SpriteRenderer", "enabled": true, "sprite": "sprites/oven" } ],
//     "children": [ ... ] }
//
// A prefab instance names its file and may change what it holds:
//
//   { "prefab": "prefabs/table", "name": "Table1", "position": [2, 1],
//     "overrides": { "Seat/Chair": { "SpriteRenderer": { "flipX": true } } },
//     "components": [ ...added... ], "children": [ ...added... ] }
//
// A scene file is { "objects": [ ... ] }; a prefab file is one object.
// References to objects are paths: in a scene they start with a root object's
// name, in a prefab they are relative to the prefab's root ("." is the root).
// Any error refuses the whole file with one message naming the file, the
// object path, the field and the reason.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"

namespace engine {

class Scene;

// A prefab file's template tree; it never enters a scene itself.
class Prefab : public Asset {
  public:
    GameObject& root() const { return *root_; }
    static std::vector<std::string> Extensions() { return {".json"}; }
    static std::shared_ptr<Prefab> LoadAsset(const std::filesystem::path& file, std::string& error);

  private:
    friend class SceneLoader;
    std::unique_ptr<GameObject> root_;
};

class SceneLoader {
  public:
    static bool LoadScene(const std::filesystem::path& file, Scene& scene, std::string& error);
    static std::unique_ptr<GameObject> LoadPrefabTree(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
