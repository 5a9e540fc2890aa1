#pragma once
// The floating "+30" that rises from where money or a heart was earned.
// Texts asked for at the same spot are queued half a second apart, in the
// order they were asked for, so they never overlap. A text near an edge of
// the screen or the side panel rises a little further in, whole.
#include <map>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace game {

class IncomeText : public engine::Component {
    THC_COMPONENT(IncomeText, engine::Component)
  public:
    // Position (compared exactly) -> game time at which the next text there may start.
    static inline std::map<std::pair<float, float>, double> LastTimes;

    // Shows one text rising from the world point pos, then removes the
    // object. leftText is the localised label, mainText the value; isHart
    // switches the heart icon on. A point with x below -50 shows nothing.
    engine::Routine Show(std::string leftText, std::string mainText, bool isHart, engine::Vec2 pos);

  private:
    // Where a world point of the level lies in this text's parent space
    // (the interface and the level may be seen by different cameras).
    engine::Vec3 ParentPointFor(engine::Vec2 world) const;
    // Moves the rise from start to end (parent points) just as far as it
    // takes to stay whole on the screen and off the side panel, as the
    // order bubbles do.
    void KeepPathInPlayArea(engine::Vec3& start, engine::Vec3& end);
    // Sets the local position so that the interface layout keeps it.
    void SetLocal(engine::Vec3 local);
};

}  // namespace game
