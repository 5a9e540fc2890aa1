#pragma once
// One level's button on the map, named "level_" and the level number (the
// level scene's name). Its children, by position: 0 and 1 show only while the
// button is open; 2 to 5 are the marks of stars 1 to 3 and the golden heart; a
// child "Index" shows the level's short name and a child "Lock" shows while the
// button is closed. Each mark pops in once per
// profile and difficulty, the first time it is shown, one after another.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace game {

class LevelButton : public engine::Component {
    THC_COMPONENT(LevelButton, engine::Component)
  public:
    // The cartoon scene shown before this level, until the player has seen it
    // or done the level; "" for none.
    std::string CartoonName;

    using ShowPanelFn = std::function<void(const std::string& buttonName, const std::string& cartoonName)>;

    // Sets the button up for level i from the profile: its short name, its
    // marks (animating the ones shown for the first time) and its click,
    // which calls ShowPanel. Returns the stars earned, 0 to 3.
    int InitButton(int32_t i, ShowPanelFn ShowPanel);
    void SetInteractable(bool isInteractable);

    // The stored flag remembering that mark k of level i has been shown.
    static std::string ShownKey(int k, int32_t i);
    // Seconds before the n-th newly shown mark of a button starts to pop in.
    static double ApearDelay(int n) { return 0.25 * n; }
    static constexpr double kApearSeconds = 0.35;

    static void Reflect(engine::TypeBuilder<LevelButton>& t) {
        t.Field("CartoonName", &LevelButton::CartoonName);
    }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    // The pop-in named "ApearAfter_{n}": waits ApearDelay(n), then grows the
    // mark from nothing with a small overshoot.
    engine::Routine ApearAfter(engine::GameObject* mark, int n);
    std::vector<std::pair<engine::Ref<engine::GameObject>, int>> pending_;
    bool clickBound_ = false;
    int32_t level_ = 0;
    ShowPanelFn showPanel_;
};

}  // namespace game
