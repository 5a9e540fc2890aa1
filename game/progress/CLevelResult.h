#pragma once
// The panel that closes a level: the money earned, the three stars and the
// heart filling up one after the other, and the upgrade money won. Showing it
// is also where the level's best result goes into the profile: each star (and
// the heart) keeps its best percentage, and every raise to 100 or more pays
// 100 upgrade money. The profile is written at once, so nothing won is
// lost if the game stops before the next save.
//
// The panel's object has a child "Stars" with one child per star in order
// (the heart last); each of those has an image "SilverStar" whose fill shows
// the progress, an object "GoldStar" shown when the star is won and a text
// "Percent" that tells how far a star not won got. Below them a child
// "Lines" lays its lines out one under the other (a grid of one column): the
// money, the upgrade money (story levels only) and the line that says no
// star was won. The panel is as tall as the lines it shows: each hidden line
// takes its row out, so no level leaves a gap.
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/level/ILevelResult.h"

namespace game {

class CLevelResult : public engine::Component, public ILevelResult {
    THC_COMPONENT(CLevelResult, engine::Component)
  public:
    // Fill per second of a star's silver image.
    static constexpr float FillSpeed = 2.0f;
    // Percent: 100 or more wins the star.
    static constexpr int32_t kWonPercent = 100;
    static constexpr int32_t kRewardPerStar = 100;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> result_text;
    // Its parent object is the whole upgrade-money line.
    engine::Ref<engine::Text> money_text;
    // Shown when the level ends without its first star.
    engine::Ref<engine::GameObject> no_star_line;

    // Opens the panel for the current level with the money earned and the
    // four progress percentages (stars 0 to 2, then the heart). Upgrade money
    // is paid only when isMoneyAdd; the best stars are stored either way. The
    // profile is written before this returns.
    void Show(int32_t result, const StarsFill& starsFill, bool isMoneyAdd) override;

    // Raises the stored values of the level to the new ones where they are
    // higher; answers the upgrade money those raises earn.
    static int32_t SaveBestResult(int32_t level, const StarsFill& starsFill);

    static void Reflect(engine::TypeBuilder<CLevelResult>& t) {
        t.Field("title", &CLevelResult::title)
            .Field("result_text", &CLevelResult::result_text)
            .Field("money_text", &CLevelResult::money_text)
            .Field("no_star_line", &CLevelResult::no_star_line);
    }

  private:
    void FitToLines();
    engine::Routine StarsAnimation(engine::Ref<engine::GameObject> stars, StarsFill starsFill);
    engine::RoutineHandle animation_;
    // The panel's height with every line shown, read at the first Show.
    float fullHeight_ = -1;
};

}  // namespace game
