/*
 * Shows a tip, then runs one routine that starts the load, waits for the publisher's check, fills
 * the bar frame by frame and finally activates the loaded scene. The scene changer supplies both
 * the target's name and the progress that sets the bar's speed.
 */
#include "game/shell/CLoadingScene.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/common/LevelNumbers.h"
#include "game/publisher/MvController.h"
#include "game/shell/SceneManager.h"
#include "game/text/TextReplaceController.h"

namespace game {

THC_REGISTER_COMPONENT(CLoadingScene)

void CLoadingScene::Start() {
    ShowTip();
    StartRoutine(Fill());
}

void CLoadingScene::ShowTip() {
    // The range below needs at least one tip to pick from.
    if (!tipText || tips.empty()) return;
    // The interface's own random source: a tip never shifts the game's draws.
    const int i = engine::Random::Cosmetic().Range(0, static_cast<int>(tips.size()));
    tipText->text = TextReplaceController::GetText(tips[static_cast<size_t>(i)]);
}

engine::GameObject* CLoadingScene::Marker() const {
    if (!progress || progress->gameObject()->childCount() == 0) return nullptr;
    return progress->gameObject()->GetChild(0);
}

engine::Routine CLoadingScene::Fill() {
    SceneManager* changer = SceneManager::Instance;
    if (!changer) {
        engine::Log::Error("LoadingScene without a scene changer");
        co_return;
    }
    const bool toLevel = LevelNumbers::IsLevelScene(changer->next_scene);
    // The bar advances on scaled time; if the previous scene left the clock stopped, it would
    // never fill.
    engine::Time::SetTimeScale(1);
    if (engine::GameObject* marker = Marker()) marker->SetActive(false);
    changer->StartLoading();
    // The publisher's check between levels ends before the bar can fill; the
    // load runs on meanwhile.
    co_await mvsdkInterface::MvController::LevelEventsIntreface->BetweenLevelsCheck();

    // Set 0.2 s back so the first division is not by almost nothing. With half loaded after 0.1 s,
    // the speed is 0.5 / 0.3, about 1.67 per second.
    const double startTime = engine::Time::time() - 0.2;
    float fill = 0;
    if (progress) progress->fillAmount = 0;
    while (fill < 1) {
        co_await engine::NextFrame();
        // The changer may have gone during the wait; the routine then ends without activating
        // anything.
        if (!SceneManager::Instance) co_return;
        const double elapsed = engine::Time::time() - startTime;
        // No load pending reads -1: the bar then waits rather than emptying.
        const float speed =
            std::max(0.0f, static_cast<float>(SceneManager::Instance->GetLoadProgress() / elapsed));
        amountSpeed = speed;
        // Speed is worked out afresh each frame but the fill only accumulates, so the bar never
        // moves back when the pace drops.
        fill += speed * engine::Time::deltaTime();
        if (progress) progress->fillAmount = std::min(fill, 1.0f);
    }
    if (progress) progress->fillAmount = 1;
    if (toLevel)
        if (engine::GameObject* marker = Marker()) marker->SetActive(true);
    SceneManager::Instance->ActivateScene();
}

}  // namespace game
