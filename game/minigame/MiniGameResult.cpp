/*
 * Presents and stores the outcome of a finished card game. Show sets the title, opens the panel
 * and stores improved percentages at once, then starts a routine that only animates the stars. The
 * stored result therefore does not depend on the animation running to its end.
 */
#include "game/minigame/MiniGameResult.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/common/CurrentGame.h"
#include "game/progress/ProfileManager.h"
#include "game/text/TextReplaceController.h"
#include "game/widgets/Panel.h"

namespace game {

int MiniGameResult::StarValue(float fill) {
    // A fill of 0.456 gives 45, 1.2 is cut to 100, and a negative fill such as -1 gives 0.
    return std::max(0, static_cast<int>(std::floor(std::min(fill, 1.f) * 100)));
}

void MiniGameResult::Show(std::span<const float> starsFill) {
    const int level = CurrentGame::LevelNumber;
    if (title) title->text = TextReplaceController::GetLevelName(level);
    if (auto* panel = GetComponent<Panel>())
        panel->Open();
    else
        gameObject()->SetActive(true);

    // Starts at zero, so a span with fewer than three entries leaves the remaining stars empty.
    std::array<float, StarsCount> fill{};
    for (int i = 0; i < StarsCount && i < static_cast<int>(starsFill.size()); ++i) {
        fill[i] = starsFill[i];
        const int value = StarValue(fill[i]);
        if (ProfileManager::GetStarValue(i, level) < value) ProfileManager::SetStarValue(i, level, value);
    }
    // An earlier run must end first, or two routines would write to the same star images.
    animation_.Stop();
    animation_ = StartRoutine(StarsAnimation(fill));
}

engine::Routine MiniGameResult::StarsAnimation(std::array<float, StarsCount> starsFill) {
    engine::GameObject* stars = gameObject()->FindChild("Stars");
    if (!stars || stars->childCount() < StarsCount) {
        engine::Log::Warning(gameObject()->name() + " MiniGameResult needs a child Stars with three stars");
        co_return;
    }
    co_await engine::Seconds(1);
    for (int i = 0; i < StarsCount; ++i) {
        engine::GameObject* star = stars->GetChild(i);
        engine::GameObject* silverObject = star->FindChild("SilverStar");
        engine::Ref<engine::Image> silver =
            silverObject ? silverObject->GetComponent<engine::Image>() : nullptr;
        const float target = std::clamp(starsFill[i], 0.f, 1.f);
        for (float f = 0; f < target; f += FillSpeed * engine::Time::deltaTime()) {
            if (silver) silver->fillAmount = f;
            co_await engine::NextFrame();
        }
        // The steps depend on the frame time, so the last one drawn lies below the target; this
        // sets the exact value.
        if (silver) silver->fillAmount = target;
        if (starsFill[i] >= 1) {
            if (engine::GameObject* gold = star->FindChild("GoldStar")) gold->SetActive(true);
            co_await engine::Seconds(0.5);
        }
    }
}

}  // namespace game

THC_REGISTER_COMPONENT(game::MiniGameResult)
