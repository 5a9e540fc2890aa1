/*
 * Closes a level: fills in the panel, stores the best star values, pays upgrade money and hands
 * the level's counts to the awards. Saving and paying happen at once in Show, while the star
 * animation runs on as a routine that only displays its own copy of the values, so stopping it
 * loses no result. SaveBestResult has to run before the money is shown, since it works out the
 * reward.
 */
#include "game/progress/CLevelResult.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "game/common/CurrentGame.h"
#include "game/progress/AwardController.h"
#include "game/progress/ProfileManager.h"
#include "game/text/TextReplaceController.h"
#include "game/widgets/Panel.h"

namespace game {

void CLevelResult::Show(int32_t result, const StarsFill& starsFill, bool isMoneyAdd) {
    const int level = CurrentGame::LevelNumber;
    if (title) title->text = TextReplaceController::GetLevelName(level);
    if (auto* panel = GetComponent<Panel>())
        panel->Open();
    else
        gameObject()->SetActive(true);
    if (result_text) result_text->text = std::to_string(result);

    // A second Show with the same values finds them already stored and earns 0.
    const int32_t reward = SaveBestResult(level, starsFill);

    // A second Show must not leave two animations filling the same stars.
    animation_.Stop();
    if (engine::GameObject* stars = gameObject()->FindChild("Stars")) {
        for (int i = 0; i < stars->childCount(); ++i)
            if (engine::GameObject* percent = stars->GetChild(i)->FindChild("Percent"))
                percent->SetActive(false);
        animation_ = StartRoutine(StarsAnimation(stars, starsFill));
    } else
        engine::Log::Warning(gameObject()->name() + " has no Stars");

    if (isMoneyAdd) {
        if (money_text) money_text->text = std::to_string(reward);
        ProfileManager::SetProperty("UpgradeMoney", ProfileManager::GetProperty("UpgradeMoney") + reward);
    }
    if (money_text && money_text->gameObject()->parent())
        money_text->gameObject()->parent()->SetActive(isMoneyAdd);
    if (no_star_line) no_star_line->SetActive(starsFill[0] < kWonPercent);
    // Counts the hidden lines, so it must follow the switching of lines above.
    FitToLines();
    // Runs after stars and money are set. It returns early without an award list, so the save
    // below is still needed.
    AwardController::AddResults();
    // What the level won goes to disk before the player can leave the panel:
    // a crash or a kill from here on loses none of it.
    ProfileManager::SaveProfile();
}

void CLevelResult::FitToLines() {
    engine::RectTransform* rect = gameObject()->rectTransform();
    engine::GameObject* lines = gameObject()->FindChild("Lines");
    const auto* grid = lines ? lines->GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (!rect || !grid) return;
    // Taken once, because later calls find the height already reduced.
    if (fullHeight_ < 0) fullHeight_ = rect->sizeDelta().y;
    int hidden = 0;
    for (int i = 0; i < lines->childCount(); ++i)
        if (!lines->GetChild(i)->activeSelf()) ++hidden;
    // With a full height of 400, rows of 40 and spacing of 10, two hidden lines give 400 - 2 * 50
    // = 300.
    rect->SetSizeDelta({rect->sizeDelta().x,
                        fullHeight_ - static_cast<float>(hidden) * (grid->cellSize.y + grid->spacing.y)});
}

int32_t CLevelResult::SaveBestResult(int32_t level, const StarsFill& starsFill) {
    int32_t reward = 0;
    for (int i = 0; i < StarsCount; ++i) {
        // Take 100, 60, 0 and 100 stored against 100, 100, 40 and 101 new: the first is skipped,
        // the second pays, the third is stored without pay and the heart pays, so the reward is
        // 200.
        if (ProfileManager::GetStarValue(i, level) >= starsFill[i]) continue;
        ProfileManager::SetStarValue(i, level, starsFill[i]);
        // A raise that ends at a won star pays, even over an earlier win
        // (a heart of 100 raised to 101 pays again).
        if (starsFill[i] >= kWonPercent) reward += kRewardPerStar;
    }
    return reward;
}

engine::Routine CLevelResult::StarsAnimation(engine::Ref<engine::GameObject> stars, StarsFill starsFill) {
    co_await engine::Seconds(1);
    for (int i = 0; i < StarsCount; ++i) {
        if (!stars || i >= stars->childCount()) {
            engine::Log::Warning(gameObject()->name() + " misses star " + std::to_string(i));
            co_return;
        }
        engine::GameObject* star = stars->GetChild(i);
        engine::GameObject* silverObject = star->FindChild("SilverStar");
        engine::Ref<engine::Image> silver =
            silverObject ? silverObject->GetComponent<engine::Image>() : nullptr;
        engine::GameObject* gold = star->FindChild("GoldStar");
        const bool won = starsFill[i] >= kWonPercent;
        // A negative progress (bad data) shows an empty star.
        const float target = won ? 1.0f : std::max(0.0f, starsFill[i] / 100.0f);
        float fill = 0;
        // At FillSpeed 2 a full star takes half a second and one at 60 percent about 0.3 seconds.
        while (fill < target) {
            if (silver) silver->fillAmount = fill;
            fill += FillSpeed * engine::Time::deltaTime();
            co_await engine::NextFrame();
        }
        // The loop draws only values below target, so the end value is set here, also for a target
        // of 0, where the loop does not run.
        if (silver) silver->fillAmount = target;
        if (gold) gold->SetActive(won);
        engine::GameObject* percentObject = star->FindChild("Percent");
        if (auto* percent = percentObject ? percentObject->GetComponent<engine::Text>() : nullptr;
            percent && !won && starsFill[i] > 0) {
            percent->text = std::to_string(starsFill[i]) + "%";
            percentObject->SetActive(true);
        }
        if (won) co_await engine::Seconds(0.5);
    }
}

}  // namespace game

THC_REGISTER_COMPONENT(game::CLevelResult)
