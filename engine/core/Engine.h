#pragma once
// The engine context: the loaded scenes, the lists of components that receive
// the per-frame hooks, the routines and the plugged-in modules (rendering,
// interface, audio). One engine exists at a time; the static services (Time,
// Random, Input, SceneManager) act on it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;
class GameObject;

// A plug-in that takes part in the frame (see FrameOrder.h).
class EngineModule {
  public:
    virtual ~EngineModule() = default;
    virtual void OnInput() {}          // before the input phase applies events
    virtual void OnPointerEvents() {}  // pointer phase
    virtual void OnRender() {}         // render phase
    virtual void OnSceneLoaded() {}
    // The frames it draws are seen: shown in a window or captured as
    // pictures. Runs that only play (simulation, balance, replays) have no
    // such module, and what only a viewer would see can be left undrawn.
    virtual bool ShowsFrames() const { return false; }
};

struct EngineOptions {
    uint64_t seed = 1;
    std::filesystem::path dataDir;    // empty: the platform's folder
    std::filesystem::path assetsDir;  // empty: the shipped assets
};

class Engine {
  public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* TryGet() { return current_; }

    // Runs one frame whose real duration was realDelta seconds.
    void Step(double realDelta);
    // Loads a scene at once (outside a frame), for tools and tests. Returns
    // false and logs when it cannot be loaded.
    bool LoadSceneNow(const std::string& name);
    // The message of the last failed scene load, empty when none failed.
    const std::string& lastLoadError() const { return lastLoadError_; }
    // The last scene built (read and its objects made), in which frame and
    // how many wall seconds it took: the window reports how long scenes open.
    struct SceneBuild {
        std::string scene;
        int64_t frame = -1;
        double seconds = 0;
    };
    const SceneBuild& lastBuild() const { return lastBuild_; }

    void AddModule(std::shared_ptr<EngineModule> m) { modules_.push_back(std::move(m)); }
    template <class T>
    T* GetModule() const {
        for (auto& m : modules_)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    // Some module shows or captures the frames.
    bool FramesShown() const;

    RoutineScheduler& routines() { return routines_; }
    Scene* activeScene() const { return active_.get(); }
    Scene* persistentScene() const { return persistent_.get(); }
    // Every loaded scene: the active one, then the persistent one.
    std::vector<Scene*> scenes() const;
    FramePhase phase() const { return phase_; }
    // A hash of the game state: every object's name, activity and transform,
    // every component's data fields, the random generator and the clock.
    uint64_t StateChecksum() const;
    size_t updatingComponentCount() const;

    // Used by objects and components.
    void ComponentEnabled(Component* c);
    void ComponentDisabled(Component* c);
    void SleepUpdate(Component* c);
    void WakeUpdate(Component* c);
    void QueueDestroy(GameObject* obj);
    void QueueDestroy(Component* c);
    void RequestSceneLoad(const std::string& name, std::shared_ptr<AsyncOperation> op);
    Event<const std::string&> sceneLoaded;

  private:
    void RunStart();
    void ForEachUpdater(FrameHook which, void (Component::*hook)());
    void ActivatePendingScene();
    std::unique_ptr<Scene> BuildScene(const std::string& name, std::string& error);
    void ReplaceActiveScene(std::unique_ptr<Scene> next);
    void DestroyNow(GameObject* obj);
    void DestroyNow(Component* c);
    void JoinUpdaters(Component* c);
    void LeaveUpdaters(Component* c);
    void RejoinWokenUpdaters();
    void ProcessDestroyQueue();
    void DispatchFocus(bool focused);

    static inline Engine* current_ = nullptr;
    std::unique_ptr<Scene> active_, persistent_;
    std::vector<std::shared_ptr<EngineModule>> modules_;
    RoutineScheduler routines_;
    // Started, enabled components; and of those, the ones with each frame hook.
    std::vector<Component*> startList_, updaters_;
    std::array<std::vector<Component*>, kFrameHookCount> hookLists_;
    // Emptied slots, compacted at the frame's end.
    size_t updaterHoles_ = 0;
    uint8_t hooksDirty_ = 0;  // bit per frame hook with some
    // Numbers the joins, which the hook lists keep in order; and the woken
    // components that go back to the Update list at its next pass.
    uint64_t joins_ = 0;
    std::vector<Component*> woken_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::shared_ptr<AsyncOperation> pendingLoad_;
    std::string lastLoadError_;
    SceneBuild lastBuild_;
    double fixedAccumulator_ = 0;
    FramePhase phase_ = FramePhase::Time;

    friend class SceneManager;
};

}  // namespace engine
