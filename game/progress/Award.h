#pragma once
// An award as the game uses it while running: a copy of its data asset with
// the questions the controller and the list screen ask of it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/progress/AwardItem.h"

namespace game {

class Award {
  public:
    Award() = default;
    explicit Award(const AwardItem& item)
        : Key(item.Key), Resource(item.Resource), NeedCount(item.NeedCount), Image(item.Image) {}

    std::string Key;
    std::string Resource;
    int32_t NeedCount = 0;
    std::shared_ptr<engine::Sprite> Image;

    // The title in the current language.
    std::string Text() const;
    bool IsComplete(int32_t value) const { return value >= NeedCount; }
    // True only for the step that reaches the goal.
    bool IsComplited(int32_t oldValue, int32_t newValue) const {
        return newValue >= NeedCount && oldValue < NeedCount;
    }
};

}  // namespace game
