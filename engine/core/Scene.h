#pragma once
// Scenes and the scene manager. A scene is a list of root objects, loaded by
// name from "scenes/NAME.json" under the assets folder, or from a builder
// registered in code.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;

class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& name() const { return name_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    bool isLoaded() const { return loaded_; }
    // Takes a root object into the scene; it enters the world when the scene is.
    GameObject* AddRoot(std::unique_ptr<GameObject> obj);

  private:
    friend class Engine;
    friend class GameObject;
    friend class SceneManager;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool loaded_ = false;
};

// A background load; the scene is built and waits until activation is allowed.
class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    bool failed() const { return failed_; }

  private:
    friend class Engine;
    friend class SceneManager;
    std::string scene_;
    std::unique_ptr<Scene> built_;
    float progress_ = 0;
    bool done_ = false, failed_ = false, immediate_ = false;
    int framesWaited_ = 0;
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;
    // Replaces the active scene at the start of the next frame.
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const std::string& ActiveSceneName();
    static Scene* ActiveScene();
    // True when a file or a builder for this scene exists.
    static bool Exists(const std::string& name);
    // Scenes made in code (tests, tools); a builder wins over a file. An
    // empty builder takes the name's builder away again.
    static void RegisterBuilder(const std::string& name, Builder b);
    // Raised after a scene has been activated, with its name.
    static Event<const std::string&>& sceneLoaded();
    // Keeps the object (a root) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* obj);
};

}  // namespace engine
