#pragma once
// The money earned in a level: a bar that grows toward the third star, a
// number that counts up, and three markers for the star thresholds.
#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "game/common/DifficultyNames.h"

namespace engine {
class Text;
}

namespace game {

class MoneyBar : public engine::Component {
    THC_COMPONENT(MoneyBar, engine::Component)
  public:
    // The most the shown amount rises per fixed step.
    static constexpr int ShowMoneyStep = 4;
    // Room kept between two star markers that would otherwise touch.
    static constexpr float kMarkerGap = 6;

    float EasyOffset = -150;
    float HardOffset = 80;
    // Money needed for star 1, 2 and 3, ascending.
    std::vector<float> StarLevels{700, 900, 1100};
    int MaxMoney = 0;
    float BarMaxSize = 0;
    int MoneyCount = 0;
    // Starts below 0 so the first display step shows 0.
    int ShowMoneyCount = -1;
    engine::Ref<engine::GameObject> Bar;
    std::vector<engine::Ref<engine::GameObject>> Stars;

    void AddMoney(int add) { MoneyCount += add; }
    int GetMoneyCount() const { return MoneyCount; }
    // Takes the offsets and the thresholds of the level's configured bar and
    // lays the bar and its markers out again for them.
    void CopySettingsFrom(MoneyBar& source);
    // Percent toward each star; the fourth slot is left 0 for the heart score.
    std::array<int, 4> GetStarsProgres() const;

    // Adds the offset of the current profile's difficulty to every threshold,
    // once in the bar's life.
    void AplyDifficultyOffset();
    void AplyDifficultyOffset(DIFFICULTY_NAMES difficulty);
    static void ResolvThreeStarColision(engine::RectTransform& RTB0, engine::RectTransform& RTB1,
                                        engine::RectTransform& RTB2);
    static void ResolvTwoStarColision(engine::RectTransform& a, engine::RectTransform& b, float coef);

    static void Reflect(engine::TypeBuilder<MoneyBar>& t) {
        t.Field("EasyOffset", &MoneyBar::EasyOffset)
            .Field("HardOffset", &MoneyBar::HardOffset)
            .Field("StarLevels", &MoneyBar::StarLevels)
            .Field("MoneyCount", &MoneyBar::MoneyCount)
            .Field("ShowMoneyCount", &MoneyBar::ShowMoneyCount)
            .Field("Bar", &MoneyBar::Bar)
            .Field("Stars", &MoneyBar::Stars);
    }

  protected:
    void Awake() override;
    void FixedUpdate() override { DisplayStep(); }

  private:
    // MaxMoney from the third threshold, the markers at their thresholds,
    // then apart where they overlap.
    void Layout();
    void DisplayStep();
    void Redraw();
    bool offsetApplied_ = false;
    engine::Text* number_ = nullptr;
};

}  // namespace game
