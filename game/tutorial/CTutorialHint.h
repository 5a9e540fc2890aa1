#pragma once
// One hint of a level's tutorial: a pointer and a short text, shown while it
// is the chain's current hint. Each hint knows the one after it and when it
// may give way: at once (the base hint, or once the tray holds NeedToEnd),
// when a watched object's use counter is empty (ObjectEmptyTutorialHint) or
// when it has reached a count (ObjectWatchingTutorialHint). The chain moves
// on only when the level's tutorial controller has a request pending.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "game/common/Resource.h"
#include "game/objects/UseCounter.h"

namespace game {

class CTutorialHint : public engine::Component {
    THC_COMPONENT(CTutorialHint, engine::Component)
  public:
    engine::Ref<CTutorialHint> NextHint;
    // When set, the hint stays while the level holds none of this resource.
    Resource NeedToEnd;
    // The chain's current hint; only the hint no other hint points to starts so.
    bool isActive = true;

    // Tries to end the current hint of the chain that starts here; true when
    // the request is used up (also at the end of a finished chain).
    bool GoNextHint();
    // Makes this hint the current one; the last hint of a chain hides itself
    // 10 seconds of game time later.
    void ChainStart();
    void ChainStartNext();
    void SelfShow(bool isOn);
    // The hint of the chain from `first` whose NextHint leads back to a hint
    // before it, or none when the chain ends.
    static CTutorialHint* LoopBack(CTutorialHint* first);

    static void Reflect(engine::TypeBuilder<CTutorialHint>& t) {
        t.Field("NextHint", &CTutorialHint::NextHint)
            .Field("NeedToEnd", &CTutorialHint::NeedToEnd)
            .Field("isActive", &CTutorialHint::isActive)
            .Method("ChainStart", &CTutorialHint::ChainStart)
            .Method("ChainStartNext", &CTutorialHint::ChainStartNext);
    }

  protected:
    void Awake() override;
    void Start() override;
    // Whether the current hint may give way now.
    virtual bool CanEnd() const;

  private:
    engine::Routine SelfHide();
};

// Gives way once the watched object has no uses left (a box emptied).
class ObjectEmptyTutorialHint : public CTutorialHint {
    THC_COMPONENT(ObjectEmptyTutorialHint, CTutorialHint)
  public:
    engine::Ref<UseCounter> InteractableObject;

    static void Reflect(engine::TypeBuilder<ObjectEmptyTutorialHint>& t) {
        t.Field("InteractableObject", &ObjectEmptyTutorialHint::InteractableObject);
    }

  protected:
    bool CanEnd() const override;
};

// Gives way once the watched object has been filled: any positive count, or
// exactly TargetCount when that is set.
class ObjectWatchingTutorialHint : public CTutorialHint {
    THC_COMPONENT(ObjectWatchingTutorialHint, CTutorialHint)
  public:
    engine::Ref<UseCounter> InteractableObject;
    int TargetCount = 0;

    static void Reflect(engine::TypeBuilder<ObjectWatchingTutorialHint>& t) {
        t.Field("InteractableObject", &ObjectWatchingTutorialHint::InteractableObject)
            .Field("TargetCount", &ObjectWatchingTutorialHint::TargetCount);
    }

  protected:
    bool CanEnd() const override;
};

}  // namespace game
