#pragma once
// What the game reports to a driven run, watched after every frame: the
// result of each level played (the "level_complete" line, with the guests
// served and lost in the level's scene), and the game's panels opening and
// closing (a panel counts as open while it is active in the hierarchy).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/platform/EventStream.h"
#include "game/widgets/Panel.h"

namespace app {

class GameWatch {
  public:
    // bot: the name written in the result line ("none" without a bot).
    GameWatch(std::string bot, engine::EventStream* events) : bot_(std::move(bot)), events_(events) {}

    // After a frame: takes a new level result, and with an event stream
    // reports the panels that opened or closed.
    void AfterFrame();
    // The result lines taken so far, in order.
    const std::vector<nlohmann::ordered_json>& results() const { return results_; }

  private:
    struct Watched {
        engine::Ref<game::Panel> panel;
        std::string name;
        bool open = false;
    };
    void WatchPanels();
    void FindPanels();
    std::string bot_;
    engine::EventStream* events_;
    std::vector<nlohmann::ordered_json> results_;
    std::vector<Watched> panels_;
    uint64_t version_ = UINT64_MAX;  // no look yet
};

}  // namespace app
