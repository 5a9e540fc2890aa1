/*
 * Turns one asset file into a scene that the checks can query. Load sorts the file by its
 * top-level keys, runs the matching loader and turns a refusal into a problem; only scenes and
 * prefabs come back as a DataFile, with their roots listed. The checks then search it by component
 * type and send their findings through Report, which adds the file's name and the object's path.
 */
#include "game/validation/DataFile.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/SceneLoader.h"
#include "game/common/LevelNumbers.h"
#include "game/level/LevelController.h"

namespace game::validation {
namespace {

enum class Kind { Scene, Prefab, Clip, Controller, DataAsset };

// What a file holds, by its top-level keys; unreadable files go to the scene
// loader, which names the fault.
Kind KindOf(const std::filesystem::path& file) {
    auto text = engine::ReadFile(file);
    if (!text) return Kind::Scene;
    engine::Json j = engine::Json::parse(*text, nullptr, false, true);
    // The order of the tests decides: a file with "objects" is a scene whatever else it holds.
    // Text that does not parse is no object and ends here too.
    if (!j.is_object() || j.contains("objects")) return Kind::Scene;
    if (j.contains("layers")) return Kind::Controller;
    if (j.contains("curves")) return Kind::Clip;
    if (j.contains("type") && j["type"].is_string()) return Kind::DataAsset;
    // An object with none of the telling keys is left to the prefab loader, which then words any
    // refusal.
    return Kind::Prefab;
}

template <class T>
void LoadAsAsset(const std::string& name, Problems& problems) {
    std::string error;
    if (!engine::Assets::Load<T>(name, error)) problems.push_back(FromLoaderMessage(name, error));
}

}  // namespace

std::unique_ptr<DataFile> DataFile::Load(const std::filesystem::path& file, Problems& problems) {
    // The constructor is private to Load.
    auto data = std::unique_ptr<DataFile>(new DataFile);  // NOLINT(modernize-make-unique)
    // Set before the switch, because the problems added there carry this name.
    data->name_ = engine::Assets::Relative(file);
    data->scene_ = std::make_unique<engine::Scene>(file.stem().string());
    std::string error;
    switch (KindOf(file)) {
        case Kind::Clip:
            LoadAsAsset<engine::AnimationClip>(data->name_, problems);
            return nullptr;
        case Kind::Controller:
            LoadAsAsset<engine::AnimatorController>(data->name_, problems);
            return nullptr;
        case Kind::DataAsset:
            if (!engine::Assets::LoadData(file, nullptr, error))
                problems.push_back(FromLoaderMessage(data->name_, error));
            return nullptr;
        case Kind::Scene:
            if (!engine::SceneLoader::LoadScene(file, *data->scene_, error)) {
                problems.push_back(FromLoaderMessage(data->name_, error));
                return nullptr;
            }
            break;
        case Kind::Prefab: {
            auto tree = engine::SceneLoader::LoadPrefabTree(file, error);
            if (!tree) {
                problems.push_back(FromLoaderMessage(data->name_, error));
                return nullptr;
            }
            // Checked as a level holds it: one instance of the template.
            data->scene_->AddRoot(engine::GameObject::Clone(*tree));
            break;
        }
    }
    // Read only now, so that a prefab's clone is among the roots.
    data->roots_ = data->scene_->GetRootGameObjects();
    return data;
}

bool DataFile::IsLevel() const {
    return !All<LevelController>().empty();
}

std::optional<int> DataFile::LevelNumber() const {
    // A negative result means the name has no number: "scenes/level_12.json" gives 12, and 0 still
    // counts as a number.
    const int n = LevelNumbers::NumberOfScene(std::filesystem::path(name_).stem().string());
    return n >= 0 ? std::optional<int>(n) : std::nullopt;
}

void DataFile::Report(Problems& problems, const engine::GameObject* object, std::string field,
                      std::string message) const {
    problems.push_back({name_, PathOf(object), std::move(field), std::move(message)});
}

std::string DataFile::PathOf(const engine::GameObject* object) {
    // A problem about the whole file has no object and gets an empty path.
    if (!object) return "";
    std::string path = object->name();
    for (const engine::GameObject* p = object->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

}  // namespace game::validation
