#pragma once
// A still of what a camera sees, blurred, for the background of a panel: the
// camera draws once into a texture (a fraction of the screen's size is
// plenty for a blur, and far cheaper), which is then blurred in two
// separable passes, across the rows into a second texture of the same size
// and down the columns back into the first.
#include "engine/render/RenderTexture.h"

namespace engine {

class Camera;

// radius: pixels of the target to each side that the blur takes in.
void RenderBlurredStill(const Camera& camera, RenderTexture& target, RenderTexture& temp, int radius);

}  // namespace engine
