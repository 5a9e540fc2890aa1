#include "game/bot/BotPlayer.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneQuery.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerRaycast.h"
#include "game/actors/Worker.h"
#include "game/bot/ScreenTaps.h"
#include "game/level/LevelController.h"
#include "game/level/ObjectsTestPlayer.h"
#include "game/objects/Inventory.h"
#include "game/objects/Output.h"
#include "game/objects/ProcessTimer.h"
#include "game/objects/UseCounter.h"
#include "game/objects/WorkerController.h"

namespace game {

namespace {

// A worker may have a queue of jobs in front of a tap; after this long the
// bot no longer counts on it.
constexpr double kWorkerPatience = 30;
// Below this much patience a guest gets what is on the tray, even part of the order.
constexpr float kHurry = 25;
// Tray slots an expert keeps free when it makes a dish ahead of the orders.
constexpr size_t kKeepFree = 2;
// How often a novice forgets a guest for a while (and how long), and how
// often a novice's tap on an object goes to a wrong one.
constexpr float kNoviceForgets = 0.1f;
constexpr float kForgetMin = 8, kForgetMax = 20;
constexpr float kNoviceSlips = 0.08f;
// A tap takes effect in the next frame; until then the bot counts it as pending.
constexpr double kSettle = 0.2;
// How often the bot looks again when there was nothing to do.
constexpr double kLookAgain = 0.1;
// The masher's pace: a click every so many seconds, as a quick hand mashes.
constexpr float kMashGapMin = 0.3f, kMashGapMax = 0.6f;
// Draws for a point off the interface before the masher waits for the next click.
constexpr int kMashDraws = 8;

bool Holds(const std::optional<Order>& need, const Resource& r) {
    return r && need && std::find(need->begin(), need->end(), r) != need->end();
}

bool TakeOne(std::vector<Resource>& from, const Resource& r) {
    auto it = std::find(from.begin(), from.end(), r);
    if (it == from.end()) return false;
    from.erase(it);
    return true;
}

}  // namespace

BotPlayer::BotPlayer(BotKind kind, uint64_t seed)
    : kind_(kind), rng_(seed, 0x2545f4914f6cdd1dULL), cards_(kind, seed) {}

void BotPlayer::BeforeFrame() {
    now_ = engine::Time::time();
    LevelController* level = LevelController::Instance;
    if (!level) {
        // No café: perhaps a card table.
        cards_.BeforeFrame(now_);
        return;
    }
    if (level != level_.get()) Rescan(*level);
    if (!scenePlayersOff_) TurnOffScenePlayers();
    // The idle player and the masher play nothing of the level themselves,
    // but follow the tutorial's hints through its guest: the level's day
    // starts only after that guest.
    const bool tutorial = !Inventory::IsRemovable && interface_ && interface_->activeInHierarchy();
    if (kind_ == BotKind::Idle && !tutorial) return;
    if (kind_ == BotKind::Masher && !tutorial) {
        Mash(now_);
        return;
    }
    Watch(now_);
    if (now_ < nextTapAt_) return;
    if (Act(now_))
        nextTapAt_ = now_ + TapGap();
    else
        nextTapAt_ = now_ + kLookAgain;
}

void BotPlayer::Rescan(LevelController& level) {
    level_ = &level;
    interface_ = engine::Ref<engine::GameObject>(level.gameObject()->FindDescendant("InterfacePanel"));
    places_.clear();
    ordered_.clear();
    pending_.clear();
    scenePlayersOff_ = false;
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    if (!scene) return;
    kitchen_.Scan(*scene);
    for (ClientPlace* p : engine::ComponentsInScene<ClientPlace>(*scene, true)) places_.push_back({p});
}

void BotPlayer::TurnOffScenePlayers() {
    // A test level may carry its own auto-player; its key switches it off,
    // as a player at the keyboard would.
    scenePlayersOff_ = true;
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    if (!scene) return;
    const std::vector<ObjectsTestPlayer*> players = engine::ComponentsInScene<ObjectsTestPlayer>(*scene);
    if (std::any_of(players.begin(), players.end(), [](ObjectsTestPlayer* p) { return p->AutoPlay; })) {
        engine::Input::InjectKeyDown(engine::Key::P);
        engine::Input::InjectKeyUp(engine::Key::P);
    }
}

void BotPlayer::Mash(double now) {
    if (now < nextTapAt_ || !Inventory::IsRemovable) return;
    nextTapAt_ = now + rng_.Range(kMashGapMin, kMashGapMax);
    // The café itself, not its interface: a masher who hit the menu button
    // would only stand the level still, and the tray's slots throw goods away.
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    for (int draw = 0; draw < kMashDraws; ++draw) {
        const engine::Vec2 point{rng_.Range(0.f, width), rng_.Range(0.f, height)};
        if (engine::ui::Raycast(point).isInterface) continue;
        engine::Input::InjectClick(point);
        ++taps_;
        return;
    }
}

double BotPlayer::TapGap() const {
    return kind_ == BotKind::Expert ? 0.25 : 0.6;
}

void BotPlayer::Watch(double now) {
    for (PlaceWatch& w : places_) {
        const ClientPlace::State* state = w.place ? w.place->CurrentState.get() : nullptr;
        if (state == w.state) continue;
        w.state = state;
        w.tappedAt = -1;
        w.counted = false;
        w.noticeAt = now;
        if (kind_ == BotKind::Novice) {
            w.noticeAt = now + rng_.Range(1.f, 3.f);
            if (rng_.Value() < kNoviceForgets) w.noticeAt += rng_.Range(kForgetMin, kForgetMax);
        }
    }
}

bool BotPlayer::Waiting(const PlaceWatch& w) const {
    return w.place && w.place->gameObject()->activeInHierarchy() && w.place->NeedRes &&
           !w.place->NeedRes->empty() && now_ >= w.noticeAt;
}

bool BotPlayer::Queued(const IWorkerInteraction* job) {
    for (const auto& [type, worker] : Worker::Workers)
        if (worker)
            for (const Worker::Job& j : worker->targets)
                if (j.target == job) return true;
    return false;
}

bool BotPlayer::Busy(const engine::GameObject* obj) const {
    auto it = pending_.find(obj);
    if (it == pending_.end()) return false;
    const Pending& p = it->second;
    if (now_ < p.settles) return true;
    if (now_ >= p.until) return false;
    // A worker's job lasts while it is in the worker's queue.
    if (p.job) return Queued(p.job);
    // A flight ends when it lands on the object.
    if (auto* counter = obj->GetComponent<UseCounter>(); counter && counter->UseCount() != p.uses)
        return false;
    if (auto* timer = obj->GetComponent<ProcessTimer>();
        timer && (static_cast<int>(timer->State) != p.timerState || timer->IsPause != p.paused))
        return false;
    return true;
}

bool BotPlayer::TapPlace(PlaceWatch& w, double now) {
    if (!ScreenTaps::TapWorld(*w.place->gameObject())) return false;
    ++taps_;
    w.tappedAt = now;
    return true;
}

bool BotPlayer::TapObject(engine::GameObject* obj, double now) {
    if (!obj || !ScreenTaps::TapWorld(*obj)) return false;
    ++taps_;
    Pending p;
    if (auto* counter = obj->GetComponent<UseCounter>()) p.uses = counter->UseCount();
    if (auto* timer = obj->GetComponent<ProcessTimer>()) {
        // The tap pauses the ready dish's burn count.
        p.timerState = static_cast<int>(timer->State);
        p.paused = !timer->IsPause;
    }
    auto* controller = obj->GetComponent<WorkerController>();
    if (controller && controller->workerType != WorkerType::CLICK) {
        p.job = controller;
        p.until = now + kWorkerPatience;
    } else {
        p.until = now + std::max(0.3, (controller ? controller->PreWorkTime : 0) + 0.15);
    }
    p.settles = now + kSettle;
    pending_[obj] = p;
    for (const Station& s : kitchen_.stations())
        if (s.object.get() == obj)
            for (engine::GameObject* fed : kitchen_.Fed(s)) {
                Pending flight;
                flight.settles = now + kSettle;
                flight.until = p.until + Output::kFlightTime + 0.15;
                if (auto* counter = fed->GetComponent<UseCounter>()) flight.uses = counter->UseCount();
                if (auto* timer = fed->GetComponent<ProcessTimer>()) {
                    flight.timerState = static_cast<int>(timer->State);
                    flight.paused = timer->IsPause;
                }
                pending_[fed] = flight;
            }
    return true;
}

bool BotPlayer::ThrowAwayJunk(const std::vector<Resource>& unwanted) {
    Inventory* tray = Inventory::Instance;
    if (!tray || !Inventory::IsRemovable || unwanted.empty()) return false;
    for (const auto& slot : tray->inventoryObjects)
        if (slot.count > 0 && slot.base_image &&
            std::find(unwanted.begin(), unwanted.end(), slot.Shown()) != unwanted.end())
            if (ScreenTaps::TapInterface(*slot.base_image)) {
                ++taps_;
                return true;
            }
    return false;
}

bool BotPlayer::Act(double now) {
    Inventory* tray = Inventory::Instance;
    // The tray keeps its items while the tutorial's guests are served; they
    // are served like any other guest once the level is up.
    const bool open = Inventory::IsRemovable || (interface_ && interface_->activeInHierarchy());
    if (!tray || !open || !level_) return false;
    std::vector<Resource> onTray;
    for (const auto& slot : tray->inventoryObjects)
        if (slot.count > 0) onTray.push_back(slot.Shown());
    const bool trayFull = onTray.size() >= tray->inventoryObjects.size();
    const std::vector<Resource> trayItems = onTray;

    auto pendingTap = [&](const PlaceWatch& w) {
        return w.tappedAt >= 0 && now - w.tappedAt < kWorkerPatience &&
               (now - w.tappedAt < kSettle || Queued(w.place.get()));
    };
    // The worker on the way to a place takes what it waits for from the tray.
    for (const PlaceWatch& w : places_)
        if (Waiting(w) && pendingTap(w))
            for (const Resource& r : *w.place->NeedRes) TakeOne(onTray, r);

    // Payments and photos first: the payment chain bonus rewards collecting quickly.
    for (PlaceWatch& w : places_)
        if (Waiting(w) && !pendingTap(w) &&
            (Holds(w.place->NeedRes, level_->PayoffSprite) || Holds(w.place->NeedRes, level_->PhotoSprite)))
            return TapPlace(w, now);

    // Orders, the least patient guest first: deliver what the tray holds for
    // them, whole orders when there is time for it.
    std::vector<PlaceWatch*> orders;
    for (PlaceWatch& w : places_)
        if (Waiting(w) && !pendingTap(w) && !Holds(w.place->NeedRes, level_->PayoffSprite) &&
            !Holds(w.place->NeedRes, level_->PhotoSprite))
            orders.push_back(&w);
    for (PlaceWatch* w : orders)
        if (!w->counted) {
            w->counted = true;
            for (const Resource& r : *w->place->NeedRes) ++ordered_[r];
        }
    std::stable_sort(orders.begin(), orders.end(), [](const PlaceWatch* a, const PlaceWatch* b) {
        return a->place->AngryTime() < b->place->AngryTime();
    });
    std::vector<Resource> missing;
    for (PlaceWatch* w : orders) {
        size_t held = 0;
        for (const Resource& r : *w->place->NeedRes)
            if (TakeOne(onTray, r))
                ++held;
            else
                missing.push_back(r);
        if (held > 0 && (held == w->place->NeedRes->size() || w->place->AngryTime() < kHurry))
            return TapPlace(*w, now);
    }

    // Make what is missing, most urgent first; several dishes cook at once.
    const auto busy = [this](const engine::GameObject* obj) { return Busy(obj); };
    engine::GameObject* clear = nullptr;
    for (const Resource& item : missing) {
        KitchenStep step = kitchen_.Next(item, busy);
        if (step.kind == KitchenStep::Kind::Clear && !clear) clear = step.object;
        if (step.kind != KitchenStep::Kind::Click) continue;
        if (kind_ == BotKind::Novice && rng_.Value() < kNoviceSlips) {
            std::vector<const Station*> ready;
            for (const Station* s : kitchen_.TraySources())
                if (kitchen_.Ready(*s) && !Busy(s->object.get())) ready.push_back(s);
            if (!ready.empty())
                return TapObject(ready[rng_.Below(static_cast<uint32_t>(ready.size()))]->object.get(), now);
        }
        return TapObject(step.object, now);
    }
    // Chores that give hearts: flowers to water, passers-by to serve.
    for (const Station& s : kitchen_.stations())
        if (s.givesHearts && kitchen_.Ready(s) && !Busy(s.object.get()))
            return TapObject(s.object.get(), now);
    if (clear) return TapObject(clear, now);
    // An expert keeps a dish that guests here have ordered before ready on the
    // tray, from a machine that makes the next one by itself once it is taken.
    if (kind_ == BotKind::Expert && tray->inventoryObjects.size() - trayItems.size() > kKeepFree)
        for (const Station& s : kitchen_.stations()) {
            if (s.feedsOthers || s.givesHearts || !s.timer || !kitchen_.Ready(s) || Busy(s.object.get()))
                continue;
            const Resource lands = kitchen_.LandsAs(s.output->Resourse);
            if (ordered_.count(lands) &&
                std::find(trayItems.begin(), trayItems.end(), lands) == trayItems.end())
                return TapObject(s.object.get(), now);
        }
    // A full tray of things nobody waits for blocks everything else.
    if (trayFull) {
        std::vector<Resource> unwanted;
        for (const Resource& r : onTray)
            if (std::find(missing.begin(), missing.end(), r) == missing.end()) unwanted.push_back(r);
        for (const auto& [pair, result] : tray->Crafts)
            if (std::find(missing.begin(), missing.end(), result) != missing.end())
                std::erase(unwanted, pair.Current);
        return ThrowAwayJunk(unwanted);
    }
    return false;
}

}  // namespace game
