#pragma once
// SDL's keyboard, mouse, touch and text events as the engine's input events.
// Pointer positions turn into pixels from the lower-left corner of the
// drawing area, y up.
#include <vector>

#include "engine/core/Input.h"

union SDL_Event;

namespace engine {

// Appends the events the SDL event stands for; pixel sizes are the window's
// drawing area (which may differ from its size in screen points).
void TranslateSdlEvent(const SDL_Event& e, int windowWidth, int windowHeight, int pixelWidth, int pixelHeight,
                       std::vector<InputEvent>& out);

}  // namespace engine
