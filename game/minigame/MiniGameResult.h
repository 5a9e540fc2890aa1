#pragma once
// The card game's result panel: the level's title and three stars filling
// up one after the other. Showing it stores the stars for the current level
// like an ordinary level's, keeping only a better result; the heart is never
// set by the card game, and no upgrade money is paid.
//
// The panel's object has a child "Stars" with three star children; each has
// an image "SilverStar" whose fill shows the progress and an object
// "GoldStar" shown when the star is won.
#include <array>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace game {

class MiniGameResult : public engine::Component {
    THC_COMPONENT(MiniGameResult, engine::Component)
  public:
    static constexpr int StarsCount = 3;
    // Fill per second of a star's silver image.
    static constexpr float FillSpeed = 2.0f;

    engine::Ref<engine::Text> title;

    // Opens the panel with each star's progress (0 to 1; entries past the
    // third are ignored) and stores the better stars.
    void Show(std::span<const float> starsFill);
    // The percent stored for a progress: whole percent, at most 100.
    static int StarValue(float fill);

    static void Reflect(engine::TypeBuilder<MiniGameResult>& t) { t.Field("title", &MiniGameResult::title); }

  private:
    engine::Routine StarsAnimation(std::array<float, StarsCount> starsFill);
    engine::RoutineHandle animation_;
};

}  // namespace game
