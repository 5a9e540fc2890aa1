#pragma once
// The start-up hook: runs once before the first scene is loaded and creates
// the long-lived managers in their fixed order.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"

namespace game {

class GameInitializer {
  public:
    static void OnBeforeSceneLoadRuntimeMethod();

    // A new object named after the component class (without namespace),
    // kept alive across scene loads, carrying a new T.
    template <class T>
    static T* AddObject() {
        engine::GameObject* obj = engine::GameObject::Create(engine::TypeOf<T>().name);
        T* c = obj->AddComponent<T>();
        engine::SceneManager::DontDestroyOnLoad(obj);
        return c;
    }
};

}  // namespace game
