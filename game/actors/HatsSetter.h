#pragma once
// Puts a hat on a worker by the level's setting, once per level: the hat's
// animator plays the setting's hat on its second layer. The first levels
// have no hat.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

class HatsSetter : public engine::Component {
    THC_COMPONENT(HatsSetter, engine::Component)
  public:
    void SetHat();
    // The hat of a setting; settings beyond the table wear none.
    static std::string_view HatFor(int settingIndex);
    static int HatIndex(int levelNumber, int settingIndex) { return levelNumber < 6 ? 6 : settingIndex; }
};

}  // namespace game
