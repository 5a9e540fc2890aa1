#include "game/shell/GameInitializer.h"

#include "engine/core/Log.h"
#include "game/presentation/CSoundManager.h"
#include "game/progress/AwardController.h"
#include "game/progress/ProfileManager.h"
#include "game/publisher/Dispatcher.h"
#include "game/shell/AndroidLogger.h"
#include "game/shell/GameController.h"
#include "game/shell/SceneManager.h"
#include "game/text/TextReplaceController.h"

namespace game {

void GameInitializer::OnBeforeSceneLoadRuntimeMethod() {
    // The order is fixed: each manager may use the ones made before it.
    mvsdkInterface::Dispatcher::Initialize(AddObject<mvsdkInterface::Dispatcher>());
    engine::Log::Info("OnAfterSceneLoadRuntimeMethod");
    AddObject<AndroidLogger>();
    ProfileManager::InstansePlayerPrefs();
    GameController::Initialize();
    // Debug builds open their on-screen log console here and log "On".
    AddObject<ProfileManager>()->Initialize();
    TextReplaceController::Instance();
    AddObject<SceneManager>();
    CSoundManager::Initialize(engine::Assets::Load<SoundManagerConfig>("config/SoundManagerConfig"));
    // The screen controller goes here, before the award controller.
    AddObject<AwardController>();
    engine::Log::Info("OnAfterSceneLoadRuntimeMethodEnd");
}

}  // namespace game
