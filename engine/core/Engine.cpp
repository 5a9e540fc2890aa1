/*
 * Runs the frame, scene changes and teardown, and hashes the game state. A component enabled for
 * the first time waits in startList_ until RunStart calls its Start, then joins updaters_ and one
 * list per frame hook it declares. Leaving only empties its slots, so stored indexes hold until
 * Step compacts the lists at the frame's end. Queued destruction marks its targets at once but
 * frees them in ProcessDestroyQueue, whereas a scene change destroys the old scene directly.
 * Engine::Get works only between construction and the end of the destructor.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>

#include "engine/core/App.h"
#include "engine/core/Assets.h"
#include "engine/core/AssetsLocation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Created on first use and shared by all engines, so builders can be registered before an engine
// exists and outlive it.
std::map<std::string, SceneManager::Builder>& Builders() {
    static std::map<std::string, SceneManager::Builder> b;
    return b;
}
constexpr double kMaxDelta = 1.0 / 3.0;
}  // namespace

Engine::Engine(const EngineOptions& options) {
    assert(!current_ && "only one engine at a time");
    current_ = this;
    Time::s_ = Time::State{};
    Random::InitState(options.seed);
    Input::Reset();
    App::ResetQuit();
    // Each engine starts from its own folders: an earlier run's choice does not linger.
    App::SetDataRootOverride(options.dataDir);
    App::SetAssetsPath(options.assetsDir.empty() ? DefaultAssetsPath() : options.assetsDir);
    Prefs::Reload();
    active_ = std::make_unique<Scene>("");
    active_->loaded_ = true;
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    persistent_->loaded_ = true;
}

// A component that throws while the game shuts down is a fault to stop at,
// as a destructor does.
Engine::~Engine() {  // NOLINT(bugprone-exception-escape)
    // Tear down like a quit: every active component hears of it first, then
    // every object gets OnDisable and OnDestroy.
    for (Component* c : std::vector<Component*>(updaters_))
        if (c && !c->destroying_) c->OnApplicationQuit();
    for (Scene* s : {active_.get(), persistent_.get()})
        for (GameObject* root : s->GetRootGameObjects()) DestroyNow(root);
    routines_.Clear();
    modules_.clear();
    // Saved after the quit and destroy hooks, so that preferences they change are still written.
    Prefs::Save();
    Assets::Clear();
    // Cleared last, because the teardown above runs component hooks that may call Engine::Get.
    current_ = nullptr;
}

Engine& Engine::Get() {
    assert(current_ && "no engine");
    return *current_;
}

bool Engine::FramesShown() const {
    return std::any_of(modules_.begin(), modules_.end(), [](auto& m) { return m->ShowsFrames(); });
}

std::vector<Scene*> Engine::scenes() const {
    return {active_.get(), persistent_.get()};
}

void Engine::Step(double realDelta) {
    // 1. Time
    phase_ = FramePhase::Time;
    auto& t = Time::s_;
    t.frame += 1;
    // A two-second stall counts as a third of a second of game time and a negative delta as zero,
    // while realTime below adds realDelta unclamped.
    t.unscaledDelta = static_cast<float>(std::min(std::max(realDelta, 0.0), kMaxDelta));
    t.delta = t.unscaledDelta * t.scale;
    t.time += t.delta;
    t.realTime += realDelta;

    // 2. Input
    phase_ = FramePhase::Input;
    for (auto& m : modules_) m->OnInput();
    for (const InputEvent& e : Input::BeginFrame())
        if (e.type == InputEvent::Type::Focus) DispatchFocus(e.focused);

    // 3. Scene activation
    phase_ = FramePhase::SceneActivation;
    ActivatePendingScene();

    // 4. Start
    phase_ = FramePhase::Start;
    RunStart();

    // 5. Fixed steps
    phase_ = FramePhase::Fixed;
    fixedAccumulator_ += t.delta;
    if (t.fixedDelta > 0) {
        t.inFixed = true;
        float saved = t.delta;
        // Fixed steps see the fixed length as their delta; the frame's own is restored afterwards.
        // With fixedDelta 0.02 and 0.05 accumulated, two steps run and 0.01 carries over to the
        // next frame. The small tolerance lets a step run when rounding leaves the sum just short.
        t.delta = t.fixedDelta;
        while (fixedAccumulator_ >= t.fixedDelta - 1e-9) {
            fixedAccumulator_ -= t.fixedDelta;
            t.fixedTime += t.fixedDelta;
            ForEachUpdater(kFixedUpdateHook, &Component::FixedUpdate);
        }
        t.delta = saved;
        t.inFixed = false;
    }

    // 6. Pointer events
    phase_ = FramePhase::Pointer;
    for (auto& m : modules_) m->OnPointerEvents();

    // 7. Update, 8. Routines, 9. LateUpdate
    phase_ = FramePhase::Update;
    // Done before the pass, since inserting into the list during it would shift its indexes. A
    // wake from a fixed step or pointer event thus takes effect this frame, one from Update itself
    // in the next.
    RejoinWokenUpdaters();
    ForEachUpdater(kUpdateHook, &Component::Update);
    phase_ = FramePhase::Routines;
    routines_.Run(false);
    phase_ = FramePhase::LateUpdate;
    ForEachUpdater(kLateUpdateHook, &Component::LateUpdate);

    // 10. Render
    phase_ = FramePhase::Render;
    for (auto& m : modules_) m->OnRender();

    // 11. End of frame
    phase_ = FramePhase::EndOfFrame;
    routines_.Run(true);

    // 12. Destruction
    phase_ = FramePhase::Destruction;
    ProcessDestroyQueue();
    // The long list of every updater is swept once half of it is holes; the
    // short hook lists, walked every frame, at once.
    if (updaterHoles_ > 0 && updaterHoles_ * 2 >= updaters_.size()) {
        // Erasing shifts the remaining entries, so every stored index is rewritten; LeaveUpdaters
        // uses it to find the slot to empty. With 100 slots the sweep waits for the 50th hole.
        std::erase(updaters_, nullptr);
        for (size_t i = 0; i < updaters_.size(); ++i) updaters_[i]->updateIndex_ = static_cast<int>(i);
        updaterHoles_ = 0;
    }
    for (int h = 0; h < kFrameHookCount; ++h) {
        if (!(hooksDirty_ & (1 << h))) continue;
        auto& list = hookLists_[h];
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i) list[i]->hookIndex_[h] = static_cast<int>(i);
    }
    hooksDirty_ = 0;
    phase_ = FramePhase::Time;
}

void Engine::RunStart() {
    // Components started here may create others; those start in this pass too.
    for (int guard = 0; guard < 64 && !startList_.empty(); ++guard) {
        std::vector<Component*> list;
        // The swap leaves an empty startList_ to collect components enabled by the Start calls
        // below; the outer loop picks them up. After 64 rounds whatever is left waits for the next
        // frame.
        list.swap(startList_);
        for (Component* c : list) {
            c->inStartList_ = false;
            if (c->started_ || !c->enableCalled_ || c->destroying_) continue;
            c->started_ = true;
            c->Start();
            // A Start that disables and re-enables its own component has already joined through
            // ComponentEnabled, as started_ was set beforehand; the index check prevents a second
            // entry.
            if (c->enableCalled_ && c->updateIndex_ < 0 && !c->destroying_) JoinUpdaters(c);
        }
    }
}

void Engine::ForEachUpdater(FrameHook which, void (Component::*hook)()) {
    // Components added during the pass wait for the next one.
    const auto& list = hookLists_[which];
    const size_t n = list.size();
    // Walks by index up to the size taken at the start, because a hook that enables a component
    // can grow the vector and move its storage.
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c && !c->destroying_ && !c->owner_->destroying_) (c->*hook)();
    }
}

size_t Engine::updatingComponentCount() const {
    return static_cast<size_t>(
        std::count_if(updaters_.begin(), updaters_.end(), [](Component* c) { return c; }));
}

void Engine::ComponentEnabled(Component* c) {
    // Only a component that has not started goes through the start list; one enabled again joins
    // the updaters directly, at the end and with a new join order.
    if (!c->started_) {
        if (!c->inStartList_) {
            c->inStartList_ = true;
            startList_.push_back(c);
        }
    } else if (c->updateIndex_ < 0) {
        JoinUpdaters(c);
    }
}

void Engine::ComponentDisabled(Component* c) {
    if (c->updateIndex_ >= 0) LeaveUpdaters(c);
    if (c->inStartList_) {
        std::erase(startList_, c);
        c->inStartList_ = false;
    }
}

void Engine::JoinUpdaters(Component* c) {
    c->updateIndex_ = static_cast<int>(updaters_.size());
    c->joinOrder_ = ++joins_;
    updaters_.push_back(c);
    const uint8_t hooks = c->frameHooks();
    for (int h = 0; h < kFrameHookCount; ++h) {
        if (!(hooks & (1 << h))) continue;
        // A sleeping component still joins its other hook lists; its Update index stays -1 until
        // it is woken.
        if (h == kUpdateHook && c->updateAsleep_) continue;
        c->hookIndex_[h] = static_cast<int>(hookLists_[h].size());
        hookLists_[h].push_back(c);
    }
}

void Engine::LeaveUpdaters(Component* c) {
    // Emptied slots are removed at the frame's end, so that a pass in
    // progress keeps its place.
    updaters_[static_cast<size_t>(c->updateIndex_)] = nullptr;
    c->updateIndex_ = -1;
    for (int h = 0; h < kFrameHookCount; ++h) {
        if (c->hookIndex_[h] < 0) continue;
        hookLists_[h][static_cast<size_t>(c->hookIndex_[h])] = nullptr;
        c->hookIndex_[h] = -1;
        hooksDirty_ |= 1 << h;
    }
    ++updaterHoles_;
    // Withdraws a wake not yet carried out, so that RejoinWokenUpdaters does not insert a
    // component that has left.
    if (c->wakePending_) {
        std::erase(woken_, c);
        c->wakePending_ = false;
    }
}

void Engine::SleepUpdate(Component* c) {
    if (c->wakePending_) {
        std::erase(woken_, c);
        c->wakePending_ = false;
    }
    int& at = c->hookIndex_[kUpdateHook];
    // Negative when the component is not in the Update list, for instance while disabled. Its
    // updateAsleep_ flag then does the work when it joins again.
    if (at < 0) return;
    hookLists_[kUpdateHook][static_cast<size_t>(at)] = nullptr;
    at = -1;
    hooksDirty_ |= 1 << kUpdateHook;
}

void Engine::WakeUpdate(Component* c) {
    // One that is not among the updaters joins them whole when enabled.
    if (c->updateIndex_ < 0 || c->wakePending_ || !(c->frameHooks() & (1 << kUpdateHook))) return;
    c->wakePending_ = true;
    woken_.push_back(c);
}

void Engine::RejoinWokenUpdaters() {
    auto& list = hookLists_[kUpdateHook];
    for (Component* c : woken_) {
        c->wakePending_ = false;
        // The list is in the order of joining (apart from emptied slots):
        // the woken one goes before the first that joined after it.
        auto at = std::find_if(list.begin(), list.end(),
                               [c](Component* o) { return o && o->joinOrder_ > c->joinOrder_; });
        // With join orders 1, 2, 5 in the list, a woken 3 goes in at index 2 and 5 moves to index
        // 3. Everything from the insertion point on gets its new index, empty slots aside.
        for (auto it = list.insert(at, c); it != list.end(); ++it)
            if (*it) (*it)->hookIndex_[kUpdateHook] = static_cast<int>(it - list.begin());
    }
    woken_.clear();
}

void Engine::DispatchFocus(bool focused) {
    for (Component* c : std::vector<Component*>(updaters_))
        if (c && !c->destroying_) c->OnApplicationFocus(focused);
}

void Engine::QueueDestroy(GameObject* obj) {
    if (!obj || obj->destroying_) return;
    // The whole subtree stops receiving hooks now and goes at the frame's end.
    std::vector<GameObject*> stack{obj};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroying_ = true;
        for (GameObject* c : o->children()) stack.push_back(c);
    }
    // Only the top object is queued, since DestroyNow takes the whole subtree with it.
    destroyObjects_.emplace_back(obj);
}

void Engine::QueueDestroy(Component* c) {
    if (!c || c->destroying_) return;
    c->destroying_ = true;
    destroyComponents_.emplace_back(c);
}

void Engine::ProcessDestroyQueue() {
    // Destroying can queue more (OnDestroy destroying others): loop until quiet.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The queue is moved out first, so that hooks can queue more without disturbing the loop;
        // the next round handles those. Entries already destroyed by another one give null and are
        // skipped.
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& r : comps)
            if (Component* c = r.get()) DestroyNow(c);
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& r : objs)
            if (GameObject* o = r.get()) DestroyNow(o);
    }
}

void Engine::DestroyNow(Component* c) {
    GameObject* owner = c->owner_;
    c->destroying_ = true;
    // Clearing the flag before the hook ensures OnDisable runs once, and not at all for a
    // component that was never enabled in the world.
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
    ComponentDisabled(c);
    c->routineEpoch_++;
    if (c->awoken_) c->OnDestroy();
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    // The list holds the component, so c must not be used after this.
    if (it != list.end()) list.erase(it);
}

void Engine::DestroyNow(GameObject* obj) {
    obj->destroying_ = true;
    // Leave the active hierarchy first (OnDisable everywhere), then OnDestroy
    // for every component below, deepest last.
    bool wasInWorld = obj->inWorld_;
    // wasInWorld has to be read before this call, which takes the tree out of the world; the loop
    // below needs the earlier state to decide on OnDestroy.
    obj->SetInWorld(false, obj->scene_);
    std::vector<GameObject*> stack{obj};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroying_ = true;
        for (auto& c : o->components_) {
            c->destroying_ = true;
            ComponentDisabled(c.get());
            c->routineEpoch_++;
            if (c->awoken_ && wasInWorld) c->OnDestroy();
        }
        // An object's components are handled before its children, and later siblings before
        // earlier ones: a root with children A and B goes root, B, A, then what is below A.
        for (GameObject* ch : o->children()) stack.push_back(ch);
    }
    if (obj->parent_) {
        obj->parent_->DetachChild(obj);  // frees it
    } else if (Scene* s = obj->scene_) {
        auto& roots = s->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [obj](auto& p) { return p.get() == obj; });
        if (it != roots.end()) roots.erase(it);
    }
}

void Engine::RequestSceneLoad(const std::string& name, std::shared_ptr<AsyncOperation> op) {
    op->scene_ = name;
    // There is a single slot, so a newer request replaces one still waiting.
    pendingLoad_ = std::move(op);
}

std::unique_ptr<Scene> Engine::BuildScene(const std::string& name, std::string& error) {
    lastBuild_ = {name, Time::frameCount(), 0};
    struct Timed {  // however the build ends
        double& seconds;
        std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
        ~Timed() {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        }
    } timed{lastBuild_.seconds};
    auto scene = std::make_unique<Scene>(name);
    auto& builders = Builders();
    // A registered builder takes precedence over a scene file of the same name.
    if (auto it = builders.find(name); it != builders.end()) {
        it->second(*scene);
        return scene;
    }
    auto path = App::assetsPath() / "scenes" / (name + ".json");
    if (!std::filesystem::exists(path)) {
        error = "Unknown scene '" + name + "' (no " + path.string() + ")";
        return nullptr;
    }
    if (!SceneLoader::LoadScene(path, *scene, error)) return nullptr;
    return scene;
}

void Engine::ActivatePendingScene() {
    if (!pendingLoad_) return;
    // This second reference keeps the operation alive after pendingLoad_ is reset.
    auto op = pendingLoad_;
    if (!op->built_ && !op->failed_) {
        std::string error;
        op->built_ = BuildScene(op->scene_, error);
        if (!op->built_) {
            op->failed_ = true;
            op->done_ = true;
            op->progress_ = 1;
            lastLoadError_ = error;
            Log::Error(error);
            pendingLoad_.reset();
            return;
        }
        op->progress_ = 0.9f;
        // A background load is built in one frame, counts from 0 to 1 and returns; the next frame
        // finds 1 and goes on. An immediate load skips the count and activates in the frame it is
        // built.
        op->framesWaited_ = 0;
    }
    // A background load shows its progress for at least one frame.
    if (!op->immediate_ && op->framesWaited_++ < 1) return;
    // While activation is held back the built scene stays in the operation at progress 0.9, and
    // this is asked again every frame.
    if (!op->allowSceneActivation) return;
    // Emptied before the switch, so that a load requested by a hook or listener during it is kept
    // for the next frame.
    pendingLoad_.reset();
    ReplaceActiveScene(std::move(op->built_));
    op->progress_ = 1;
    op->done_ = true;
}

void Engine::ReplaceActiveScene(std::unique_ptr<Scene> next) {
    // The old scene goes at once: OnDisable and OnDestroy for all of it.
    for (GameObject* root : active_->GetRootGameObjects()) DestroyNow(root);
    active_ = std::move(next);
    active_->loaded_ = true;
    lastLoadError_.clear();
    for (GameObject* root : active_->GetRootGameObjects()) root->SetInWorld(true, active_.get());
    for (auto& m : modules_) m->OnSceneLoaded();
    // A copy, so that the reference passed to listeners stays valid even if one of them replaces
    // the active scene.
    std::string name = active_->name();
    sceneLoaded.Invoke(name);
}

bool Engine::LoadSceneNow(const std::string& name) {
    std::string error;
    // The new scene is built completely before the old one is touched; on failure the current
    // scene stays active.
    auto scene = BuildScene(name, error);
    if (!scene) {
        lastLoadError_ = error;
        Log::Error(error);
        return false;
    }
    ReplaceActiveScene(std::move(scene));
    return true;
}

// ---- SceneManager ---------------------------------------------------------

void SceneManager::LoadScene(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->immediate_ = true;  // a plain load needs no progress frame
    Engine::Get().RequestSceneLoad(name, op);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    Engine::Get().RequestSceneLoad(name, op);
    return op;
}

const std::string& SceneManager::ActiveSceneName() {
    return Engine::Get().activeScene()->name();
}
Scene* SceneManager::ActiveScene() {
    return Engine::Get().activeScene();
}
bool SceneManager::Exists(const std::string& name) {
    return Builders().count(name) || std::filesystem::exists(App::assetsPath() / "scenes" / (name + ".json"));
}
void SceneManager::RegisterBuilder(const std::string& name, Builder b) {
    // Registering an empty builder removes the name, after which a scene file of that name is used
    // again.
    if (!b) {
        Builders().erase(name);
        return;
    }
    Builders()[name] = std::move(b);
}
Event<const std::string&>& SceneManager::sceneLoaded() {
    return Engine::Get().sceneLoaded;
}

void SceneManager::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // The whole tree moves, even when obj is a child deep within it.
    GameObject* root = obj->root();
    Engine& e = Engine::Get();
    Scene* from = root->scene_;
    if (from == e.persistentScene()) return;
    std::unique_ptr<GameObject> owned;
    if (from) {
        auto& roots = from->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [root](auto& p) { return p.get() == root; });
        if (it == roots.end()) return;
        // Ownership is taken out before the slot is erased; erasing first would destroy the
        // object.
        owned = std::move(*it);
        roots.erase(it);
    }
    if (!owned) return;
    GameObject* raw = e.persistentScene()->AddRoot(std::move(owned));
    // Passes the current world state unchanged, so that only the scene differs.
    raw->SetInWorld(raw->inWorld_, e.persistentScene());
}

}  // namespace engine

namespace engine {

uint64_t Engine::StateChecksum() const {
    Hasher h;
    h.Value(Time::frameCount());
    h.Value(Time::time());
    h.Value(Random::Game().State());
    h.Text(active_->name());
    std::vector<const GameObject*> stack;
    for (Scene* s : scenes()) {
        auto roots = s->GetRootGameObjects();
        // Pushed in reverse so that the stack yields roots, and children below, in their natural
        // order, each parent before its children. Reordering siblings that differ therefore
        // changes the hash.
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
        while (!stack.empty()) {
            const GameObject* o = stack.back();
            stack.pop_back();
            h.Text(o->name());
            h.Value(o->activeSelf());
            const Transform& t = o->transform();
            h.Value(t.localPosition());
            h.Value(t.localRotation());
            h.Value(t.localScale());
            for (auto& c : o->components()) {
                const TypeInfo& type = c->GetType();
                // The type's name goes in rather than its address, which need not be the same in
                // another run.
                h.Text(type.name);
                h.Value(c->enabled());
                type.HashFields(*c, h);
            }
            auto& kids = o->children();
            for (auto k = kids.rbegin(); k != kids.rend(); ++k) stack.push_back(*k);
        }
    }
    return h.h;
}

}  // namespace engine
