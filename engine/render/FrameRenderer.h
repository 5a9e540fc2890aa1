#pragma once
// Turns the scene into drawing: every camera that draws to the screen, in
// depth order, clears to its background colour (the first one) and draws its
// world renderers sorted by layer, order and depth and then batched by
// texture, then the camera-space canvases that belong to it; the overlay
// canvases come last, over everything. The canvases come through the
// interface layer (InterfaceLayer.h).
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class RenderTexture;

// Where a frame is drawn: a window's renderer or an offscreen surface.
class DrawDevice {
  public:
    virtual ~DrawDevice() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Clear(Color color) = 0;
    virtual void Draw(const DrawList& list) = 0;
};

struct FrameStats {
    int commands = 0;
    int textureSwitches = 0;
};

class FrameRenderer {
  public:
    // The whole frame for the screen.
    void DrawFrame(DrawDevice& device);
    // One camera's world and camera-space canvases; clears first if asked.
    void DrawCamera(DrawDevice& device, const Camera& camera, bool clear);
    const FrameStats& stats() const { return stats_; }

  private:
    void DrawCanvases(DrawDevice& device, const Camera* camera);
    DrawList list_;
    std::vector<Camera*> cameras_;
    FrameStats stats_;
};

// Draws what the camera sees into the texture at once (offscreen, whatever
// backend shows the screen).
void RenderCameraToTexture(const Camera& camera, RenderTexture& target);

}  // namespace engine
