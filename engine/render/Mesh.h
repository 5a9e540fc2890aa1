#pragma once
// A 3D model asset: a Wavefront OBJ file with its MTL materials, read with
// tinyobjloader. Faces are split into triangles and grouped by material; a
// material's diffuse picture (map_Kd, a path beside the MTL file) loads as a
// sprite asset. OBJ files are right-handed with the viewer on +z; the engine
// looks along +z (larger z is farther), so z is mirrored on loading and a
// model's front faces the camera.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;  // 0..1, top-left origin like every texture of the engine
};

class Mesh : public Asset {
  public:
    struct Part {
        std::string material;
        Color diffuse = Color::White();
        std::shared_ptr<Sprite> texture;   // null: the diffuse colour alone
        std::vector<MeshVertex> vertices;  // three per triangle
    };

    static std::vector<std::string> Extensions() { return {".obj"}; }
    static std::shared_ptr<Mesh> LoadAsset(const std::filesystem::path& file, std::string& error);

    const std::vector<Part>& parts() const { return parts_; }
    size_t triangleCount() const;

  private:
    std::vector<Part> parts_;
};

}  // namespace engine
