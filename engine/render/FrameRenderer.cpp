#include "engine/render/FrameRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {

void FrameRenderer::DrawFrame(DrawDevice& device) {
    stats_ = {};
    // Interface rectangles follow this frame's changes and window size.
    ui::LayoutAll();
    Camera::AllCameras(cameras_);
    bool cleared = false;
    for (Camera* camera : cameras_) {
        if (camera->targetTexture) continue;
        DrawCamera(device, *camera, !cleared);
        cleared = true;
    }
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
    Canvas::AllInDrawOrder(canvases_);
    for (Canvas* canvas : canvases_) {
        if (canvas->drawingCamera() != camera) continue;
        list_.Clear();
        canvas->Draw(list_);
        stats_.commands += static_cast<int>(list_.commands().size());
        stats_.textureSwitches += list_.TextureSwitches();
        device.Draw(list_);
    }
}

}  // namespace engine
