#pragma once
// Marks a working object of the level (an oven, a coffee machine, an
// ingredient box, a decoration). Its parts start together when the level
// clock starts: the components of the object itself, then those of each
// direct child in order.
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "game/objects/ObjectDelegates.h"

namespace game {

class InteractableObject : public engine::Component {
    THC_COMPONENT(InteractableObject, engine::Component)
  public:
    // The object's kind; heart outputs give award progress under it and the
    // level counts its objects by it.
    std::string Name;
    // Hooks kept for level scripts; the game itself neither fills nor calls them.
    std::vector<BoolDelegate> InteractionAllowedChecks;
    std::vector<VoidDelegate> HandleInteractionDelegates;
    std::vector<VoidDelegate> CancelInteractionDelegates;
    std::vector<FloatDelegate> StageProgress;

    void OnLevelStart();

    static void Reflect(engine::TypeBuilder<InteractableObject>& t) {
        t.Field("Name", &InteractableObject::Name);
    }
};

}  // namespace game
