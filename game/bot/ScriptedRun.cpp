/*
 * Adds the event system to the engine, calls the game's start-up method directly and, when asked,
 * installs the automatic closers, which a caller can also install without the rest.
 */
#include "game/bot/ScriptedRun.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "game/dialog/DialogAutoTap.h"
#include "game/progress/ShopAutoClose.h"
#include "game/shell/GameInitializer.h"

namespace game {

void PrepareScriptedRun(engine::Engine& engine, bool closeShops) {
    engine.AddModule(std::make_shared<engine::EventSystem>());
    GameInitializer::OnBeforeSceneLoadRuntimeMethod();
    if (closeShops) CloseShopsAndDialogsByThemselves();
}

void CloseShopsAndDialogsByThemselves() {
    ShopAutoClose::Install();
    DialogAutoTap::Install();
}

}  // namespace game
