#pragma once
// What the level's objects ask of the level that runs them: which resources
// the level can produce, the hearts and the income texts, and the working
// effect of stations that have none of their own. The level controller
// implements it and answers Current() while a level runs.
#include <string>

#include "engine/core/Math.h"
#include "game/common/Resource.h"

namespace engine {
class ParticleBurst;
}

namespace game {

class ILevelServices {
  public:
    virtual ~ILevelServices() = default;
    // Producers register what they make while they start.
    virtual void AddExistResourse(const Resource& resourse) = 0;
    virtual bool IsExistResourse(const Resource& resourse) const = 0;
    // One heart more, shown at the position.
    virtual void AddBonus(const std::string& text, engine::Vec3 position) = 0;
    virtual void ShowIncom(const std::string& leftText, const std::string& mainText, bool isHart,
                           engine::Vec3 pos) = 0;
    // Null when the level has none.
    virtual engine::ParticleBurst* DefaultWorkFx() const = 0;

    // The running level; null outside a level. The level fills this in.
    static inline ILevelServices* (*current)() = nullptr;
    static ILevelServices* Current() { return current ? current() : nullptr; }
};

}  // namespace game
