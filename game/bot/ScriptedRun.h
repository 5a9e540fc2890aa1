#pragma once
// What a headless run needs before its scene loads: injected clicks reach the
// interface and the world as a player's would, the game's long-lived managers
// start as at boot, and (with closeShops) a shop in front of a level closes
// itself by its play button and a level's opening dialog is tapped through.
// A replayed recording must close them the same way, so that the run's
// objects are the same as when it was recorded.
namespace engine {
class Engine;
}

namespace game {

void PrepareScriptedRun(engine::Engine& engine, bool closeShops);
// Only the shop's and the opening dialog's closing, for a bot that plays in
// the window (where the engine and the managers are the window's own).
void CloseShopsAndDialogsByThemselves();

}  // namespace game
