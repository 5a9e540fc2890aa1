#include "game/shell/GameInitializer.h"

#include "engine/core/Log.h"
#include "game/progress/ProfileManager.h"
#include "game/shell/AndroidLogger.h"
#include "game/shell/GameController.h"
#include "game/text/TextReplaceController.h"

namespace game {

void GameInitializer::OnBeforeSceneLoadRuntimeMethod() {
    // 1. The publisher layer's main-thread dispatcher comes first once it exists.
    engine::Log::Info("OnAfterSceneLoadRuntimeMethod");
    AddObject<AndroidLogger>();
    ProfileManager::InstansePlayerPrefs();
    GameController::Initialize();
    // 6. Debug builds open an on-screen log console here, then log "On".
    AddObject<ProfileManager>()->Initialize();
    TextReplaceController::Instance();
    // 9. The scene changer.
    // 10. The sound manager with "SoundManagerConfig".
    // 11. The screen controller.
    // 12. The award controller.
    engine::Log::Info("OnAfterSceneLoadRuntimeMethodEnd");
}

}  // namespace game
