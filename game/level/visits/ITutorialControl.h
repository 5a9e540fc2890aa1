#pragma once
// What the tutorial step of a visit asks of the level's tutorial: the next
// hint, please. The tutorial's controller in the level scene answers.
namespace game {

class ITutorialControl {
  public:
    virtual ~ITutorialControl() = default;
    virtual void ShowNextHint() = 0;
};

}  // namespace game
