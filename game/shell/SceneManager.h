#pragma once
// The scene changer: the one long-lived object through which every scene
// change goes. A move either replaces the scene at once or shows the loading
// scene, which loads the target in the background and lets it in when its
// bar is full.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"

namespace game {

class SceneManager : public engine::Component {
    THC_COMPONENT(SceneManager, engine::Component)
  public:
    static inline engine::Ref<SceneManager> Instance;
    // The scene to load after the loading scene; "" when none.
    std::string next_scene;
    // The background load of next_scene, held back until ActivateScene.
    std::shared_ptr<engine::AsyncOperation> async;

    // "MapScene" opens the main menu on the map page of the current level;
    // "MainMenuScene" opens the plain menu. A move that is not immediate goes
    // through "LoadingScene" and, for a level, notes its number at once.
    void MoveToScene(std::string name, bool immediately);
    // Starts the background load of next_scene; nothing when there is none.
    void StartLoading();
    // -1 with no load pending, 1 once it is done, else the load's progress.
    float GetLoadProgress() const;
    // Lets the held-back load replace the loading scene.
    void ActivateScene();

    static void Reflect(engine::TypeBuilder<SceneManager>&) {}

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine Load();
    // Notes the level number of a level scene; other names change nothing.
    static void NoteLevel(const std::string& name, size_t start);
};

}  // namespace game
