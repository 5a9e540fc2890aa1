#include "game/shell/GameInitializer.h"

#include "engine/core/Log.h"
#include "game/shell/AndroidLogger.h"
#include "game/shell/GameController.h"

namespace game {

void GameInitializer::OnBeforeSceneLoadRuntimeMethod() {
    // 1. The publisher layer's main-thread dispatcher comes first once it exists.
    engine::Log::Info("OnAfterSceneLoadRuntimeMethod");
    AddObject<AndroidLogger>();
    // 4. The common settings of the profile store are read here.
    GameController::Initialize();
    // 6. Debug builds open an on-screen log console here, then log "On".
    // 7. The profile manager with the last player's profile.
    // 8. The text dictionary in the stored or the device's language.
    // 9. The scene changer.
    // 10. The sound manager with "SoundManagerConfig".
    // 11. The screen controller.
    // 12. The award controller.
    engine::Log::Info("OnAfterSceneLoadRuntimeMethodEnd");
}

}  // namespace game
