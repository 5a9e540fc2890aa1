#include "game/objects/InteractableObject.h"

#include "game/objects/IObjectComponent.h"

namespace game {

THC_REGISTER_COMPONENT(InteractableObject)

void InteractableObject::OnLevelStart() {
    // Only the object and its direct children: deeper parts belong to the
    // components that own them. Starting a part may add children (the flying
    // picture of an output), which do not start.
    const std::vector<engine::GameObject*> children = gameObject()->children();
    for (IObjectComponent* c : gameObject()->GetComponents<IObjectComponent>()) c->OnStartObject();
    for (engine::GameObject* child : children)
        for (IObjectComponent* c : child->GetComponents<IObjectComponent>()) c->OnStartObject();
}

}  // namespace game
