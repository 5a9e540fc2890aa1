#pragma once
// Sizes and places a scene's orthographic camera so that the part of the art
// that matters (MinRect) is always seen whole, right of the level's
// interface strip, whatever the screen's shape. Sizes are in art pixels: one
// world unit holds 100 of them, and the camera's orthographic size is the
// visible height divided by 200. Both rectangles are centred where the
// camera stands when the scene starts; MinRect.y is how far the view may
// rise from there when it shows less than MaxRect's height.
//
// Where the screen allows, the view shows one art pixel per screen pixel (or
// the whole art, MaxRect, when the screen is smaller than that); Jackal pulls
// it from there toward the smallest view that still holds MinRect (1: all the
// way). The view never shows more than MaxRect's height.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace game {

class GameCameraScaler : public engine::Component {
    THC_COMPONENT(GameCameraScaler, engine::Component)
  public:
    engine::Rect MinRect{0, 0, 1280, 720};
    engine::Rect MaxRect{0, 0, 1280, 720};
    float Jackal = 0;
    // The interface strip's width, in art pixels per MaxRect.height of visible height.
    float UIwidth = 200;

    // What the camera shows on a screen of w x h pixels.
    struct View {
        float height = 0;      // visible height, art pixels
        float dx = 0, dy = 0;  // the camera's offset, art pixels
        float orthographicSize() const { return height / 200; }
    };
    View ViewFor(int w, int h, bool square) const;
    // Sizes and places the camera for the screen as it is now.
    void SetNewScale();

    static void Reflect(engine::TypeBuilder<GameCameraScaler>& t) {
        t.Field("MinRect", &GameCameraScaler::MinRect)
            .Field("MaxRect", &GameCameraScaler::MaxRect)
            .Field("Jackal", &GameCameraScaler::Jackal)
            .Field("UIwidth", &GameCameraScaler::UIwidth);
    }

  protected:
    void Awake() override;
    void Start() override { SetNewScale(); }
    // A window resized or switched to full screen is scaled again.
    void LateUpdate() override;

  private:
    engine::Vec3 origin_;
    int width_ = 0, height_ = 0;
};

}  // namespace game
