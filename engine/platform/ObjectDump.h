#pragma once
// An object's subtree as JSON, for tests and reviewers to check a screen
// without its pixels: for each object its name, whether it is active in the
// hierarchy, its components by type with what they show (the text of texts
// and input fields, the sprite and fill of images, the sprite of sprite
// renderers, whether controls are interactable, the state of toggles, the
// value of sliders and drop-downs), and its children.
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class GameObject;

nlohmann::ordered_json DumpObject(const GameObject& obj);
// {"dump":PATH,"object":{…}}, or {"dump":PATH,"missing":true}.
nlohmann::ordered_json DumpPath(const std::string& path);

}  // namespace engine
