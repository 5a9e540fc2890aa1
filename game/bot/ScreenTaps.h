#pragma once
// Taps on the screen where an object is seen, through the same input path a
// player's mouse takes: world objects through the main camera, interface
// objects through their canvas.
namespace engine {
class GameObject;
}

namespace game::ScreenTaps {

// The middle of the object's click area; false when no camera shows it.
bool TapWorld(const engine::GameObject& obj);
// The middle of the interface object's rectangle; false outside a canvas.
bool TapInterface(const engine::GameObject& obj);

}  // namespace game::ScreenTaps
