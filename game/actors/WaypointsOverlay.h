#pragma once
// Draws the level's waypoint graph over the scene in debug builds: every edge
// as a thin line and every waypoint as a small square coloured by its tag
// (homes green, expensive red, portals violet, other tags orange).
#include "engine/render/Renderer.h"

namespace game {

class WaypointsOverlay : public engine::Renderer {
    THC_COMPONENT(WaypointsOverlay, engine::Renderer)
  public:
    void AddDrawing(engine::DrawList& list, const engine::CameraView& view) override;
};

}  // namespace game
