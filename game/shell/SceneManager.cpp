/*
 * Carries a scene change from the request to the activation of the new scene. An immediate move
 * loads the target directly; any other stores it in next_scene and loads LoadingScene, after which
 * StartLoading must run before ActivateScene has a load to release. The object outlives scene
 * changes, so next_scene and async carry over from one scene to the next.
 */
#include "game/shell/SceneManager.h"

#include "engine/core/Log.h"
#include "game/common/LevelNumbers.h"
#include "game/common/ShellHooks.h"
#include "game/shell/GameController.h"

namespace game {

THC_REGISTER_COMPONENT(SceneManager)

// The lower folders change scene through ShellHooks.
[[maybe_unused]] static const bool sceneManagerMovesScenes = [] {
    ShellHooks::moveToScene = [](const std::string& name, bool immediately) {
        // The false result tells the caller that no move was made.
        if (!SceneManager::Instance) return false;
        SceneManager::Instance->MoveToScene(name, immediately);
        return true;
    };
    return true;
}();

void SceneManager::Awake() {
    if (Instance && Instance.get() != this) {
        // A scene brought its own changer; the first one stays.
        engine::GameObject::Destroy(gameObject());
        return;
    }
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    Instance = this;
    // A level scene opened directly still knows which level it is.
    const std::string& active = engine::SceneManager::ActiveSceneName();
    if (LevelNumbers::IsLevelScene(active)) {
        size_t underscore = active.find('_');
        if (underscore != std::string::npos) NoteLevel(active, underscore + 1);
    }
}

void SceneManager::OnDestroy() {
    // A duplicate that Awake destroys must not clear the Instance of the changer that stays.
    if (Instance.get() == this) Instance = nullptr;
}

void SceneManager::NoteLevel(const std::string& name, size_t start) {
    int n = LevelNumbers::NumberIn(name, start);
    if (n < 0) {
        engine::Log::Warning(name + " has no level number");
        return;
    }
    GameController::CurrentLevelNumber = n;
}

void SceneManager::MoveToScene(std::string name, bool immediately) {
    engine::Log::Error("!!!!!!!!!!! MOVE TO SCENE !!!!!!!!!!!");
    if (name == "MapScene") {
        // Ten level numbers share a page, and pages count from 1 because 0 is the plain menu:
        // level 7 gives page 1, level 23 gives page 3.
        GameController::CurrentMenuNumber = GameController::CurrentLevelNumber / 10 + 1;
        name = "MainMenuScene";
    } else if (name == "MainMenuScene") {
        GameController::CurrentMenuNumber = 0;
    }
    if (immediately) {
        engine::SceneManager::LoadScene(name);
        // Forgets a target left by an earlier move, so a later StartLoading does not load it.
        next_scene.clear();
        return;
    }
    engine::SceneManager::LoadScene("LoadingScene");
    next_scene = name;
    // The level's number, after the letters of "level_".
    if (LevelNumbers::IsLevelScene(name)) NoteLevel(name, LevelNumbers::kScenePrefix.size());
}

void SceneManager::StartLoading() {
    if (next_scene.empty()) return;
    StartRoutine(Load());
}

engine::Routine SceneManager::Load() {
    engine::Log::Info("LOAD " + next_scene);
    async = engine::SceneManager::LoadSceneAsync(next_scene);
    // Without this the loaded scene could replace the loading scene before ActivateScene is
    // called.
    async->allowSceneActivation = false;
    co_await engine::Until([this] { return !async || async->isDone(); });
}

float SceneManager::GetLoadProgress() const {
    if (!async) return -1;
    if (async->isDone()) return 1;
    return async->progress();
}

void SceneManager::ActivateScene() {
    if (async) async->allowSceneActivation = true;
}

}  // namespace game
