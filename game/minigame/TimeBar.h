#pragma once
// The card game's clock: a bar that runs down from the total time, with a
// star marker at each star's time. The time left when the last pair falls
// decides the stars. StarLevels holds, in seconds: the bound of the first
// star (the time left must stay above it), the time left needed for the
// second and for the third star, and the total time. The clock goes on below
// zero for a slow player; running out of time only costs stars.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace MiniGame {

class TimeBar : public engine::Component {
    THC_COMPONENT(TimeBar, engine::Component)
  public:
    static constexpr size_t kLevels = 4;
    // Height a lost star's marker takes while its width is 0.
    static constexpr float kLostMarkerHeight = 400;

    std::vector<float> StarLevels{0, 700, 900, 1100};
    float MaxTime = 0;
    float TimeLeft = 0;
    float BarMaxSize = 0;
    engine::Ref<engine::GameObject> Bar;
    // Marker i stands for star i, at StarLevels[i] along the bar.
    std::vector<engine::Ref<engine::GameObject>> Stars;

    // Why StarLevels cannot be played, if it cannot.
    std::optional<std::string> SetupFault() const;
    // For each level, how far the time left reaches into its interval (0 to 1).
    std::array<float, kLevels> GetStarsProgres() const;
    // Whole seconds left, never below 0.
    int GetScore() const;

    static void Reflect(engine::TypeBuilder<TimeBar>& t) {
        t.Field("StarLevels", &TimeBar::StarLevels)
            .Field("Bar", &TimeBar::Bar)
            .Field("Stars", &TimeBar::Stars);
    }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Redraw();
};

}  // namespace MiniGame
