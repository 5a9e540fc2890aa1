/*
 * Draws a frame in passes over one device: layout, then each screen camera's world and canvases,
 * then the overlay canvases. The passes share list_, so its contents must reach the device before
 * the next pass refills it. Counts from the passes add up in stats_, which DrawFrame alone resets.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/InterfaceLayer.h"
#include "engine/render/Renderer.h"

namespace engine {

void FrameRenderer::DrawFrame(DrawDevice& device) {
    stats_ = {};
    // Interface rectangles follow this frame's changes and window size.
    if (InterfaceLayer* layer = InterfaceLayer::Current()) layer->Layout();
    Camera::AllCameras(cameras_);
    bool cleared = false;
    for (Camera* camera : cameras_) {
        // Cameras with a target texture do not draw to the screen, and skipping them here leaves
        // the clear to the first one that does.
        if (camera->targetTexture) continue;
        DrawCamera(device, *camera, !cleared);
        cleared = true;
    }
    // With no screen camera the device would still hold old pixels under the overlay, so it is
    // cleared to black.
    if (!cleared) device.Clear(Color::Black());
    DrawCanvases(device, nullptr);
}

void FrameRenderer::DrawCamera(DrawDevice& device, const Camera& camera, bool clear) {
    if (clear) device.Clear(camera.backgroundColor);
    CameraView view = CameraView::Of(camera, device.width(), device.height());
    list_.Clear();
    for (Renderer* r : Renderer::All())
        if (r->isActiveAndEnabled() && camera.Sees(r->transform().position().z)) r->AddDrawing(list_, view);
    list_.SortForBatching();
    stats_.commands += static_cast<int>(list_.commands().size());
    stats_.textureSwitches += list_.TextureSwitches();
    device.Draw(list_);
    DrawCanvases(device, &camera);
}

void FrameRenderer::DrawCanvases(DrawDevice& device, const Camera* camera) {
    InterfaceLayer* layer = InterfaceLayer::Current();
    if (!layer) return;
    // The layer clears and refills the same list for each canvas, so the sink counts and draws it
    // at once instead of keeping it.
    struct ToDevice final : InterfaceLayer::Sink {
        DrawDevice& device;
        FrameStats& stats;
        ToDevice(DrawDevice& d, FrameStats& s) : device(d), stats(s) {}
        void Take(const DrawList& list) override {
            stats.commands += static_cast<int>(list.commands().size());
            stats.textureSwitches += list.TextureSwitches();
            device.Draw(list);
        }
    } sink(device, stats_);
    layer->Draw(camera, list_, sink);
}

}  // namespace engine
