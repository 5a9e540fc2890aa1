/*
 * Turns an OBJ file into triangles grouped by material. The loader walks the faces, checks and
 * converts their corners, finds or creates the part for the face's material and appends three
 * vertices to it. A corner without a valid position, a picture that fails to load or a file
 * without faces fails the whole load with a message. The z mirror applied to positions must also
 * be applied to normals, or the lighting would disagree with the shape.
 */
#include "engine/render/Mesh.h"

#include <tiny_obj_loader.h>

#include <map>

namespace engine {

size_t Mesh::triangleCount() const {
    size_t n = 0;
    for (const Part& p : parts_) n += p.vertices.size() / 3;
    return n;
}

std::shared_ptr<Mesh> Mesh::LoadAsset(const std::filesystem::path& file, std::string& error) {
    tinyobj::ObjReaderConfig config;
    config.triangulate = true;
    // Material files are looked for beside the model, not in the working directory.
    config.mtl_search_path = file.parent_path().string();
    tinyobj::ObjReader reader;
    if (!reader.ParseFromFile(file.string(), config)) {
        error = Assets::Relative(file) + ": " + (reader.Error().empty() ? "cannot be read" : reader.Error());
        return nullptr;
    }
    const tinyobj::attrib_t& attrib = reader.GetAttrib();
    const auto& materials = reader.GetMaterials();
    auto mesh = std::make_shared<Mesh>();
    // One part per material used, in the order of first use; -1 is "none".
    std::map<int, size_t> partOf;
    auto part = [&](int material) -> Part& {
        // The size is taken before the new part is added, so it is that part's index: the first
        // material gets 0, the next 1. Indices are stored rather than pointers because parts_
        // moves its elements as it grows.
        auto [it, fresh] = partOf.try_emplace(material, mesh->parts_.size());
        if (fresh) {
            Part& p = mesh->parts_.emplace_back();
            // An id outside the material list, -1 included, keeps the part's defaults: white and
            // no picture.
            if (material >= 0 && material < static_cast<int>(materials.size())) {
                const tinyobj::material_t& m = materials[static_cast<size_t>(material)];
                p.material = m.name;
                p.diffuse = {m.diffuse[0], m.diffuse[1], m.diffuse[2], m.dissolve};
                if (!m.diffuse_texname.empty()) {
                    // The extension is dropped because the picture is loaded as an asset name:
                    // "skin.png" beside "models/a.obj" becomes "models/skin".
                    const std::filesystem::path picture =
                        (file.parent_path() / m.diffuse_texname).lexically_normal().replace_extension();
                    std::string pictureError;
                    p.texture = Assets::Load<Sprite>(Assets::Relative(picture), pictureError);
                    if (!p.texture) {
                        error = Assets::Relative(file) + ": material " + m.name + ": " + pictureError;
                        return p;
                    }
                }
            }
        }
        return mesh->parts_[it->second];
    };
    // Fills one vertex from its OBJ indices. Only a missing or out-of-range position is a failure;
    // a bad normal or texture coordinate leaves the default. Position index 2 reads the floats 6,
    // 7 and 8.
    const auto corner = [&](const tinyobj::index_t& i, MeshVertex& v) {
        if (i.vertex_index < 0) return false;
        const size_t p = static_cast<size_t>(i.vertex_index) * 3;
        if (p + 2 >= attrib.vertices.size()) return false;
        v.position = {attrib.vertices[p], attrib.vertices[p + 1], -attrib.vertices[p + 2]};
        if (i.normal_index >= 0) {
            const size_t n = static_cast<size_t>(i.normal_index) * 3;
            if (n + 2 < attrib.normals.size())
                v.normal = {attrib.normals[n], attrib.normals[n + 1], -attrib.normals[n + 2]};
        }
        if (i.texcoord_index >= 0) {
            const size_t t = static_cast<size_t>(i.texcoord_index) * 2;
            // OBJ measures v from the bottom and the engine from the top, so 0.25 becomes 0.75.
            if (t + 1 < attrib.texcoords.size()) v.uv = {attrib.texcoords[t], 1 - attrib.texcoords[t + 1]};
        }
        return true;
    };
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        const auto& indices = shape.mesh.indices;
        for (size_t f = 0; f < shape.mesh.num_face_vertices.size(); ++f) {
            // Face f owns the indices 3f to 3f + 2, which holds only while the faces are
            // triangles.
            if (shape.mesh.num_face_vertices[f] != 3 || 3 * f + 2 >= indices.size()) continue;
            const int material = f < shape.mesh.material_ids.size() ? shape.mesh.material_ids[f] : -1;
            MeshVertex tri[3];
            bool ok = true;
            for (int k = 0; k < 3; ++k) ok = ok && corner(indices[3 * f + static_cast<size_t>(k)], tri[k]);
            if (!ok) {
                error = Assets::Relative(file) + ": shape " + shape.name + " names a vertex it does not have";
                return nullptr;
            }
            // The reference is good only until the next call of part, which may move the parts, so
            // it is fetched again for each face.
            Part& p = part(material);
            // The lambda reports a failed picture through error alone, so callers must pass error
            // in empty.
            if (!error.empty()) return nullptr;
            // Faces without normals light by their own plane (outward for
            // faces wound counter-clockwise as seen from outside).
            if (tri[0].normal == Vec3{} && tri[1].normal == Vec3{} && tri[2].normal == Vec3{}) {
                // The stored z is already mirrored, which turns the cross product inward, hence
                // the -1. Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1), flipped to (0,0,-1),
                // toward the viewer.
                const Vec3 n =
                    Vec3::Cross(tri[1].position - tri[0].position, tri[2].position - tri[0].position);
                for (auto& v : tri) v.normal = n.Normalized() * -1.f;
            }
            p.vertices.insert(p.vertices.end(), tri, tri + 3);
        }
    }
    if (mesh->parts_.empty()) {
        error = Assets::Relative(file) + ": no faces";
        return nullptr;
    }
    return mesh;
}

}  // namespace engine
