#pragma once
// A use counter whose count is a code of the ingredients lying on the object
// (a plate with bread and cheese). Only combinations with a picture are
// accepted; each shows its own picture, and the finished ones are products
// that clients can order.
#include <map>
#include <memory>
#include <vector>

#include "game/common/Resource.h"
#include "game/objects/UseCounter.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Output;

class FlagUseCounter : public UseCounter {
    THC_COMPONENT(FlagUseCounter, UseCounter)
  public:
    // The raw ingredients, one per finished picture (same index).
    std::vector<Resource> Resourses;
    std::vector<Resource> CraftSprites;
    std::vector<Resource> EndCraftSprites;
    // Code -> picture of every known combination; code 0 has no picture.
    std::map<int32_t, Resource> CountToCraftSprites;
    // Finished picture -> its raw ingredient (only with a second renderer).
    std::map<Resource, Resource> CraftSpritesToRawSprite;
    engine::Ref<engine::SpriteRenderer> AnimatedSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> SecondAnimatedSpriteRenderer;
    engine::Ref<Output> _output;

    bool IsReady() const override { return true; }
    bool AddUseCount(int32_t add) override;
    // The whole combination is taken at once.
    void Decreas() override;
    virtual void TrySetOutputResourse(Resource res, int32_t count);
    virtual void AddExistResourse();
    virtual bool TimerIsUnableToUse() const;
    virtual void TryToActivateTimer();

    // At level start: true asks to be handled again after the other counters
    // (none of the raw ingredients is known to the level yet).
    bool LevelStart(bool isFirstTime);

    // The picture on the first renderer, or none.
    Resource ShownSprite() const;
    bool IsEndCraftSprite(const Resource& s) const;

    static void Reflect(engine::TypeBuilder<FlagUseCounter>& t);

  protected:
    void Awake() override;
    void FillCountToCraftSprites();
    // Drops the finished pictures that need an ingredient the level lacks.
    void FindExistResourses();
    bool HasCode(int32_t code) const { return CountToCraftSprites.count(code) != 0; }
    Resource SpriteForCode(int32_t code) const;
};

}  // namespace game
