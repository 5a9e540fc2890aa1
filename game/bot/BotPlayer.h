#pragma once
// Plays a level by itself, through the same clicks a player makes. Before
// every frame it looks at the level (the guests' places and what they wait
// for, the tray, the working objects) and, when its hand is free, taps one
// object on the screen: a place that waits for its order or wants to pay, the
// next object on the way to a wanted item, a chore that gives hearts, or a
// tray slot holding something nobody wants. It never changes the game's state
// in any other way, and its own randomness comes from a generator of its own,
// so that it cannot shift the game's draws. On a card table, where there is
// no café, it plays the cards instead (CardPlayer). The masher looks at
// nothing: it clicks random points of the café at a human pace.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/bot/BotKind.h"
#include "game/bot/CardPlayer.h"
#include "game/bot/Kitchen.h"
#include "game/level/visits/ClientPlace.h"

namespace game {

class LevelController;

class BotPlayer {
  public:
    BotPlayer(BotKind kind, uint64_t seed);

    // Call before every engine step.
    void BeforeFrame();

    BotKind kind() const { return kind_; }
    // Taps made so far.
    int taps() const { return taps_ + cards_.taps(); }

  private:
    // What the bot remembers of one client place.
    struct PlaceWatch {
        engine::Ref<ClientPlace> place;
        const ClientPlace::State* state = nullptr;
        // When the bot takes notice of the current state (late for a novice,
        // much later when the novice forgets the guest for a while).
        double noticeAt = 0;
        // The last tap on the place; pending while the place is in a worker's queue.
        double tappedAt = -1;
        // Whether the current order went into the tally of what is ordered.
        bool counted = false;
    };
    // A tapped object: pending while its worker still has it queued, or
    // until what flies to it lands; never longer than `until`.
    struct Pending {
        double settles = 0;
        double until = 0;
        const IWorkerInteraction* job = nullptr;
        int32_t uses = 0;
        int timerState = 0;
        bool paused = false;
    };

    void Rescan(LevelController& level);
    void TurnOffScenePlayers();
    void Watch(double now);
    bool Act(double now);
    void Mash(double now);
    bool TapPlace(PlaceWatch& w, double now);
    bool TapObject(engine::GameObject* obj, double now);
    bool ThrowAwayJunk(const std::vector<Resource>& unwanted);
    bool Busy(const engine::GameObject* obj) const;
    static bool Queued(const IWorkerInteraction* job);
    bool Waiting(const PlaceWatch& w) const;
    double TapGap() const;

    BotKind kind_;
    engine::Pcg32 rng_;
    engine::Ref<LevelController> level_;
    // The level's interface panel: up once the screens in front of the level are gone.
    engine::Ref<engine::GameObject> interface_;
    Kitchen kitchen_;
    std::vector<PlaceWatch> places_;
    std::map<const engine::GameObject*, Pending> pending_;
    // How often each dish has been ordered in this level.
    std::map<Resource, int> ordered_;
    double nextTapAt_ = 0;
    double now_ = 0;
    int taps_ = 0;
    bool scenePlayersOff_ = false;
    CardPlayer cards_;
};

}  // namespace game
