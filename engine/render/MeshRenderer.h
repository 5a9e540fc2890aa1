#pragma once
// Textured 3D models drawn by the engine's 2D renderer. A MeshRenderer puts
// a mesh on its object; a MeshView draws every mesh renderer below its own
// object as one figure in perspective: each frame it carries the triangles
// into the view's space, drops those facing away, sorts the rest from back
// to front and hands them to the draw list as textured triangles (on SDL,
// SDL_RenderGeometry; offscreen, the same through the software renderer),
// so no depth buffer is needed and a headless run draws the same picture.
// The view's own object places and sizes the picture in the world; the
// objects below it pose the figure (a turn of the figure goes on a child).
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// What a renderer shows over its mesh's materials, without changing the
// shared mesh: a picture in place of the materials' own, and a tint (0.5
// grey keeps the colours; 1 doubles them).
struct MaterialPropertyBlock {
    std::shared_ptr<Sprite> mainTexture;
    Color tint{0.5f, 0.5f, 0.5f, 1};
    bool hasTexture = false, hasTint = false;
    void SetTexture(std::shared_ptr<Sprite> t) {
        mainTexture = std::move(t);
        hasTexture = true;
    }
    void SetColor(Color c) {
        tint = c;
        hasTint = true;
    }
    void Clear() { *this = {}; }
};

class MeshRenderer : public Component {
    THC_COMPONENT(MeshRenderer, Component)
  public:
    std::shared_ptr<Mesh> mesh;

    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    static void Reflect(TypeBuilder<MeshRenderer>& t) { t.Field("mesh", &MeshRenderer::mesh); }

  private:
    MaterialPropertyBlock block_;
};

class MeshView : public Renderer {
    THC_COMPONENT(MeshView, Renderer)
  public:
    // The camera sits this far in front of the object (world units of the
    // object's own space, along -z), looking at it.
    float cameraDistance = 6;
    // Toward the light, in the view's space; light falls on faces turned to it.
    Vec3 lightDirection{-0.45f, 0.6f, -0.65f};
    // The share of light every face gets.
    float ambient = 0.55f;

    void AddDrawing(DrawList& list, const CameraView& view) override;
    // Triangles drawn in the last frame.
    size_t drawnTriangles() const { return order_.size(); }

    static void Reflect(TypeBuilder<MeshView>& t) {
        t.Field("cameraDistance", &MeshView::cameraDistance)
            .Field("lightDirection", &MeshView::lightDirection)
            .Field("ambient", &MeshView::ambient);
    }

  private:
    struct Triangle {
        float depth;
        const Bitmap* texture;
        uint32_t first;  // in vertices_
    };
    // Kept between frames so that drawing allocates nothing once warm.
    std::vector<MeshRenderer*> renderers_;
    std::vector<DrawVertex> vertices_, run_;
    std::vector<Triangle> triangles_;
    std::vector<uint32_t> order_;
};

}  // namespace engine
