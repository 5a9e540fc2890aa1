#pragma once
// Draws a sprite at its object's transform: the sprite's pivot sits on the
// object's position, one world unit is pixelsPerUnit picture pixels.
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
    THC_COMPONENT(SpriteRenderer, Renderer)
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;

    void AddDrawing(DrawList& list, const CameraView& view) override;
    // The world rectangle the sprite covers (ignoring rotation).
    Rect bounds() const;

    static void Reflect(TypeBuilder<SpriteRenderer>& t) {
        t.Field("sprite", &SpriteRenderer::sprite)
            .Field("color", &SpriteRenderer::color)
            .Field("flipX", &SpriteRenderer::flipX)
            .Field("flipY", &SpriteRenderer::flipY);
    }
};

// Adds one sprite quad: `toPixels` maps the sprite's local space (world units
// around the pivot) to target pixels.
void AddSpriteQuad(DrawList& list, const Sprite& sprite, const Affine2& toPixels, Color color, bool flipX,
                   bool flipY, uint64_t key);

}  // namespace engine
