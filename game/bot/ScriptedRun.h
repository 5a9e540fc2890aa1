#pragma once
// What a headless run needs before its scene loads: injected clicks reach the
// interface and the world as a player's would, the game's long-lived managers
// start as at boot, and (unless a recording is replayed, which holds its own
// clicks) a shop in front of a level closes itself by its play button.
namespace engine {
class Engine;
}

namespace game {

void PrepareScriptedRun(engine::Engine& engine, bool closeShops);

}  // namespace game
