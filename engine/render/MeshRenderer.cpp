/*
 * Draws a figure of several meshes without a depth buffer, by projecting, lighting and sorting its
 * triangles on the CPU. The first pass fills vertices_ and triangles_, where a triangle points at
 * its three vertices by index. The second sorts indices into order_, and the third copies
 * neighbours with the same texture into run_ and hands each run to the draw list. Sort keys carry
 * the back-to-front order on through the list's own sorting.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"

namespace engine {

void MeshView::AddDrawing(DrawList& list, const CameraView& view) {
    renderers_.clear();
    gameObject()->GetComponentsInChildren(renderers_);
    vertices_.clear();
    triangles_.clear();
    const Mat4& toView = transform().worldToLocal();
    const Mat4& toWorld = transform().localToWorld();
    const Vec3 light = lightDirection.Normalized();
    const float distance = cameraDistance;
    for (MeshRenderer* r : renderers_) {
        if (!r->enabled() || !r->mesh) continue;
        // Goes from mesh space to world and back into the view's space, so the view's own
        // transform cancels out here. It is applied later, to the flattened picture, through
        // toWorld.
        const Mat4 m = toView * r->transform().localToWorld();
        const MaterialPropertyBlock& block = r->propertyBlock();
        const Color tint = block.hasTint ? block.tint : MaterialPropertyBlock{}.tint;
        for (const Mesh::Part& part : r->mesh->parts()) {
            // A block that sets a null picture falls back to the part's own.
            const auto& picture = block.hasTexture && block.mainTexture ? block.mainTexture : part.texture;
            const Bitmap* texture = picture ? &picture->PixelsFor(1) : nullptr;
            Color base = texture ? Color::White() : part.diffuse;
            // Doubling makes the default tint of 0.5 neutral: 0.5 * 2 = 1. Alpha is not doubled,
            // as its default is already 1.
            base = {base.r * tint.r * 2, base.g * tint.g * 2, base.b * tint.b * 2, base.a * tint.a};
            const auto& vs = part.vertices;
            for (size_t i = 0; i + 2 < vs.size(); i += 3) {
                Vec3 q[3];
                Vec2 p[3];
                float depth = 0;
                bool behind = false;
                for (int k = 0; k < 3; ++k) {
                    q[k] = m.MultiplyPoint(vs[i + static_cast<size_t>(k)].position);
                    // Distance from the camera plane. With cameraDistance 6, a point at x = 1
                    // stays at 1 for z = 0, shrinks to 0.5 for z = 6 and grows to 2 for z = -3.
                    // One corner nearer than 0.05 drops the whole triangle, which keeps the
                    // division away from zero.
                    const float d = q[k].z + distance;
                    behind = behind || d < 0.05f;
                    // Perspective about the object's plane z = 0, which keeps its size.
                    p[k] = {q[k].x * distance / d, q[k].y * distance / d};
                    depth += d;
                }
                if (behind) continue;
                // Counter-clockwise on the screen (y up) faces the camera.
                const Vec2 e1 = p[1] - p[0], e2 = p[2] - p[0];
                // Twice the signed area: negative faces away, and zero is an edge-on triangle with
                // nothing to fill.
                if (e1.x * e2.y - e1.y * e2.x <= 0) continue;
                // Must run before the vertices are pushed, while the size is still the index of
                // the first one. Depth is the mean of the three corners.
                triangles_.push_back({depth / 3, texture, static_cast<uint32_t>(vertices_.size())});
                for (int k = 0; k < 3; ++k) {
                    const MeshVertex& v = vs[i + static_cast<size_t>(k)];
                    const float lit =
                        std::max(0.f, Vec3::Dot(m.MultiplyVector(v.normal).Normalized(), light));
                    // With ambient 0.55, an unlit face gets 0.55, a half-lit one 0.775 and a fully
                    // lit one 1.
                    const float shade = ambient + (1 - ambient) * lit;
                    const Color c{base.r * shade, base.g * shade, base.b * shade, base.a};
                    vertices_.push_back(
                        {view.ToPixels(toWorld.MultiplyPoint({p[k].x, p[k].y, 0})), v.uv, c.ToRGBA8()});
                }
            }
        }
    }
    // Back to front; equal depths keep the mesh's own order, so the picture
    // is the same from frame to frame.
    order_.resize(triangles_.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::stable_sort(order_.begin(), order_.end(),
                     [this](uint32_t a, uint32_t b) { return triangles_[a].depth > triangles_[b].depth; });
    // Runs of one texture become one mesh command each; their keys step
    // toward the camera so that sorting the list keeps them in this order.
    size_t runs = 0;
    // Runs are counted beforehand because the keys count down from the total.
    for (size_t i = 0; i < order_.size(); ++i)
        if (i == 0 || triangles_[order_[i]].texture != triangles_[order_[i - 1]].texture) ++runs;
    const int layer = SortingLayers::IndexOf(sortingLayerName);
    const float z = transform().position().z;
    size_t run = 0;
    for (size_t i = 0; i < order_.size(); ++i) {
        const Triangle& t = triangles_[order_[i]];
        run_.insert(run_.end(), vertices_.begin() + t.first, vertices_.begin() + t.first + 3);
        const bool last = i + 1 == order_.size() || triangles_[order_[i + 1]].texture != t.texture;
        if (!last) continue;
        // Larger z draws first, so three runs get z + 0.0003, z + 0.0002 and z + 0.0001, from the
        // farthest to the nearest.
        list.Mesh(t.texture, run_.data(), static_cast<int>(run_.size()),
                  DrawList::WorldKey(layer, sortingOrder, z + static_cast<float>(runs - run) * 1e-4f));
        run_.clear();
        ++run;
    }
}

}  // namespace engine

THC_REGISTER_COMPONENT(engine::MeshRenderer)
THC_REGISTER_COMPONENT(engine::MeshView)
