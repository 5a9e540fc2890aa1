#include "game/publisher/MvController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/common/LevelNumbers.h"

namespace mvsdkInterface {

void MvController::ResetHooks() {
    ButonsEventHandler = std::make_shared<VoidButonsEventHandler>();
    EventHandler = std::make_shared<VoidEventHandler>();
    LevelEventsIntreface = std::make_shared<VoidLevelEventsIntreface>();
}

void MvController::Initialize(std::shared_ptr<IGameEventHandler> handler, std::function<void()> onAccepted) {
    if (Instance) return;
    GameEventHandler = std::move(handler);
    auto* obj = engine::GameObject::Create("MvController");
    Instance = obj->AddComponent<MvController>();
    engine::SceneManager::DontDestroyOnLoad(obj);
    // The working hooks, the analytics client and the publisher's library are
    // installed here with the publisher services; their consent flow is what
    // calls onAccepted back.
    (void)onAccepted;
}

mvsdk::LevelType MvController::TypeOfLevel(int n) {
    switch (game::LevelNumbers::KindOf(n)) {
        case game::LevelNumbers::LevelKind::Story:
            return mvsdk::LevelType::Story;
        case game::LevelNumbers::LevelKind::Challenge:
            return mvsdk::LevelType::Challenge;
        default:
            return mvsdk::LevelType::Bonus;
    }
}

mvsdk::Level MvController::LevelBy(int n) {
    mvsdk::Level level;
    level.chapter = GameEventHandler ? static_cast<unsigned>(GameEventHandler->GetSettingIndex(n)) : 0u;
    level.number = static_cast<unsigned>(n);
    level.type = TypeOfLevel(n);
    return level;
}

mvsdk::Level MvController::LastLevel() {
    return LevelBy(GameEventHandler ? GameEventHandler->GetCurrentLevelNumber() : 0);
}

}  // namespace mvsdkInterface

THC_REGISTER_COMPONENT(mvsdkInterface::MvController)
