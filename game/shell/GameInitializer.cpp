#include "game/shell/GameInitializer.h"

#include "engine/core/Log.h"
#include "game/actors/Worker.h"
#include "game/level/IncomeText.h"
#include "game/level/LevelController.h"
#include "game/level/visits/Client.h"
#include "game/objects/Inventory.h"
#include "game/progress/AwardController.h"
#include "game/progress/ProfileManager.h"
#include "game/publisher/Dispatcher.h"
#include "game/screen/CScreenResolutionController.h"
#include "game/screen/FocusPause.h"
#include "game/shell/AndroidLogger.h"
#include "game/shell/GameController.h"
#include "game/shell/SceneManager.h"
#include "game/sound/CSoundManager.h"
#include "game/text/TextReplaceController.h"

namespace game {

void GameInitializer::ResetClassWideState() {
    GameController::CurrentLevelNumber = 1;
    GameController::CurrentMenuNumber = 0;
    GameController::isSquareScreen = false;
    LevelController::LastOutcome.reset();
    IncomeText::LastTimes.clear();
    Inventory::IsRemovable = false;
    Worker::Workers.clear();
    Client::Clients.clear();
    Client::ClientTemplate = nullptr;
}

void GameInitializer::OnBeforeSceneLoadRuntimeMethod() {
    // A start without a game controller is a new start.
    if (!GameController::Instance) ResetClassWideState();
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
    // The settings panel stores the volumes as whole percents.
    CSoundManager::Initialize(engine::Assets::Load<SoundManagerConfig>("config/SoundManagerConfig"),
                              static_cast<float>(ProfileManager::GetCommonProperty("sound_volume")) / 100.f,
                              static_cast<float>(ProfileManager::GetCommonProperty("music_volume")) / 100.f);
    AddObject<CScreenResolutionController>();
    AddObject<FocusPause>();
    AddObject<AwardController>();
    engine::Log::Info("OnAfterSceneLoadRuntimeMethodEnd");
}

}  // namespace game
