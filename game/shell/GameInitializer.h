#pragma once
// The start-up hook: runs once before the first scene is loaded and creates
// the long-lived managers in their fixed order.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "game/shell/CLogoScene.h"

namespace game {

class GameInitializer {
  public:
    static void OnBeforeSceneLoadRuntimeMethod();
    // Puts the game's class-wide state back as a new process has it: the
    // level and menu numbers, the screen shape, the last level's result and
    // the registries that scenes fill. The start-up hook runs it first, so a
    // second run in one process (a test, a tool) starts like the first.
    static void ResetClassWideState();
    // The scene the game starts with.
    static const char* FirstScene() { return CLogoScene::kSceneName; }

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
