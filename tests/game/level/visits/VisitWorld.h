// A small level built in code for the visit tests: a waypoint graph with an
// entrance, a one-seat table A and a two-seat table B, a waiter and a
// brother, a level controller with a money bar, a client template and a few
// resources. Time runs in fixed steps of 1/60 s.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/actors/CWaypoints.h"
#include "game/actors/Worker.h"
#include "game/level/LevelController.h"
#include "game/level/MoneyBar.h"
#include "game/level/visits/Client.h"
#include "game/level/visits/ClientPlace.h"
#include "game/level/visits/ClientPlaceStates.h"

namespace game::testing {

// The looks of clients and seats: the parameters the game sets, and the
// seat's states stepping on with "Sit" and "Next".
std::shared_ptr<engine::AnimatorController> LookController();
std::shared_ptr<ClientAnimationSet> LookSet(int looks);

class VisitWorld {
  public:
    static constexpr double kStep = 1.0 / 60;

    explicit VisitWorld(uint64_t seed = 1);
    ~VisitWorld();

    // Runs whole frames for about this many seconds of game time.
    void Run(double seconds);
    // Runs frame by frame until pred holds or the time is up; answers pred.
    template <class F>
    bool RunUntil(F pred, double maxSeconds) {
        for (double t = 0; t < maxSeconds; t += kStep) {
            if (pred()) return true;
            engine.Step(kStep);
        }
        return pred();
    }
    int Money() const { return money->MoneyCount; }
    void PutOnTray(const Resource& r);
    int OnTray(const Resource& r) const;
    double Now() const;

    engine::Engine engine;
    LevelController* level = nullptr;
    MoneyBar* money = nullptr;
    Worker* waiter = nullptr;
    Worker* brother = nullptr;
    ClientPlace* tableA = nullptr;
    ClientPlace* tableB = nullptr;
    Resource coffee, cake, pie;
};

// The kind of each state of a script, for comparing scripts.
std::vector<std::string> Kinds(const ClientPlace::Script& script);

}  // namespace game::testing
