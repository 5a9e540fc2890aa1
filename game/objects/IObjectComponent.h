#pragma once
// A part of a level object that has to be started with the level: the
// interactable object calls OnStartObject once, when the level clock starts.

namespace game {

class IObjectComponent {
  public:
    virtual ~IObjectComponent() = default;
    virtual void OnStartObject() = 0;
};

}  // namespace game
