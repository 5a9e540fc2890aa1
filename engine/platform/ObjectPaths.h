#pragma once
// Finding an object of the loaded scenes from outside the game, as scripts
// and inspection name them: a path from a root object ("Canvas/MapPanel"),
// or the name of exactly one object anywhere.
#include <string>

namespace engine {

class GameObject;

struct FoundObject {
    GameObject* object = nullptr;
    std::string error;  // why nothing was found, when object is null
};

FoundObject FindObject(const std::string& path);
// The object's full path from its root ("Canvas/MapPanel/Board").
std::string PathOf(const GameObject& obj);

}  // namespace engine
