// The interface's canvases as the layer the renderer draws over the world:
// laid out before drawing, then each root canvas in draw order, the ones a
// camera draws after that camera's world and the overlay ones last. Set when
// the engine starts.
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/InterfaceLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine::ui {
namespace {

class CanvasLayer final : public InterfaceLayer {
  public:
    CanvasLayer() { SetCurrent(this); }
    CanvasLayer(const CanvasLayer&) = delete;
    CanvasLayer& operator=(const CanvasLayer&) = delete;
    ~CanvasLayer() override {
        if (Current() == this) SetCurrent(nullptr);
    }

    void Layout() override { LayoutAll(); }

    void Draw(const Camera* camera, DrawList& list, Sink& sink) override {
        // The list is borrowed for the call, so that a canvas drawn while
        // another draw is under way could not disturb the outer one.
        std::vector<Canvas*> canvases = std::exchange(canvases_, {});
        Canvas::AllInDrawOrder(canvases);
        for (Canvas* canvas : canvases) {
            if (canvas->drawingCamera() != camera) continue;
            list.Clear();
            canvas->Draw(list);
            sink.Take(list);
        }
        canvases_ = std::move(canvases);
    }

  private:
    std::vector<Canvas*> canvases_;
};

CanvasLayer canvasLayer;

}  // namespace
}  // namespace engine::ui
