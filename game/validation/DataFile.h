#pragma once
// One scene or prefab file as the game loads it, ready to be checked: the
// objects the engine's scene loader built from it (a prefab placed once as an
// instance), found by component type, inactive ones included.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "game/validation/Problem.h"

namespace game::validation {

class DataFile {
  public:
    // Loads the file through the game's own loaders. A scene is a file with
    // "objects"; animation clips, controllers and data assets that sit among
    // the scenes are loaded as what they are and have nothing more to check
    // (null without a problem); anything else is a prefab. Null, with the
    // loader's message in `problems`, when a loader refuses the file.
    static std::unique_ptr<DataFile> Load(const std::filesystem::path& file, Problems& problems);

    // As shown in messages: relative to the assets folder.
    const std::string& name() const { return name_; }
    const std::vector<engine::GameObject*>& roots() const { return roots_; }
    // A file is a level when it holds a level controller.
    bool IsLevel() const;
    // The number of a level scene named "level_" followed by the number.
    std::optional<int> LevelNumber() const;

    template <class T>
    std::vector<T*> All() const {
        return engine::ComponentsInScene<T>(*scene_, true);
    }

    void Report(Problems& problems, const engine::GameObject* object, std::string field,
                std::string message) const;
    // "Root/Child/Grandchild".
    static std::string PathOf(const engine::GameObject* object);

  private:
    std::string name_;
    std::unique_ptr<engine::Scene> scene_;
    std::vector<engine::GameObject*> roots_;
};

using Check = void (*)(const DataFile& file, Problems& problems);

}  // namespace game::validation
