// 3D meshes: OBJ files load with their materials (and say what is wrong with
// a bad one), and a mesh view draws the faces turned to the camera from
// back to front, through the offscreen renderer.
#include <fstream>

#include "RenderFixture.h"
#include "engine/render/MeshRenderer.h"
#include "support/ScratchDir.h"

using namespace engine;
using namespace rendertest;

namespace {

class MeshViewTest : public RenderFixture {
  protected:
    // An OBJ file with an MTL beside it, both in the scratch folder.
    std::shared_ptr<Mesh> Load(const std::string& obj, const std::string& mtl, std::string* error = nullptr) {
        std::ofstream(dir.path() / "m.obj", std::ios::trunc) << "mtllib m.mtl\n" << obj;
        std::ofstream(dir.path() / "m.mtl", std::ios::trunc) << mtl;
        std::string e;
        auto mesh = Mesh::LoadAsset(dir.path() / "m.obj", e);
        if (error) *error = e;
        return mesh;
    }
    // A square of side 2s at depth z (OBJ z, toward the viewer), facing the viewer.
    static std::string Square(float s, float z, int first, const char* material) {
        std::string o;
        for (auto [x, y] : {std::pair{-s, -s}, {s, -s}, {s, s}, {-s, s}})
            o += "v " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + "\n";
        for (const char* uv : {"0 0", "1 0", "1 1", "0 1"}) o += std::string("vt ") + uv + "\n";
        auto i = [&](int k) { return std::to_string(first + k) + "/" + std::to_string(first + k); };
        return o + "usemtl " + material + "\nf " + i(0) + " " + i(1) + " " + i(2) + " " + i(3) + "\n";
    }
    MeshView* View(std::shared_ptr<Mesh> mesh) {
        auto* figure = GameObject::Create("Figure");
        auto* view = figure->AddComponent<MeshView>();
        view->ambient = 1;          // flat colours, easy to probe
        view->cameraDistance = 60;  // mild perspective: near things a little larger
        auto* part = GameObject::Create("Part", figure);
        part->AddComponent<MeshRenderer>()->mesh = std::move(mesh);
        return view;
    }
    thc_test::ScratchDir dir{"mesh_view"};
    const std::string colours = "newmtl red\nKd 1 0 0\nnewmtl blue\nKd 0 0 1\n";
};

TEST_F(MeshViewTest, LoadsFacesByMaterialMirroringDepthAndTellsWhatIsWrong) {
    auto mesh = Load(Square(1, 2, 1, "red") + Square(1, 0, 5, "blue") + Square(1, 1, 1, "red"), colours);
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->parts().size(), 2u);
    EXPECT_EQ(mesh->parts()[0].material, "red");
    EXPECT_EQ(mesh->parts()[0].diffuse, (Color{1, 0, 0, 1}));
    EXPECT_EQ(mesh->parts()[0].vertices.size(), 12u) << "two squares of two triangles";
    EXPECT_EQ(mesh->triangleCount(), 6u);
    // The file's +z (toward its viewer) is the engine's -z (toward the camera).
    EXPECT_FLOAT_EQ(mesh->parts()[0].vertices[0].position.z, -2);
    EXPECT_FLOAT_EQ(mesh->parts()[0].vertices[0].normal.z, -1)
        << "a face without normals lights by its plane";

    std::string error;
    EXPECT_FALSE(Load("v 0 0 0\nv 1 0 0\nf 1 2 7\n", "", &error));
    EXPECT_NE(error.find("names a vertex it does not have"), std::string::npos) << error;
    EXPECT_FALSE(Load("v 0 0 0\n", "", &error));
    EXPECT_NE(error.find("no faces"), std::string::npos) << error;
    EXPECT_FALSE(Load(Square(1, 0, 1, "pic"), "newmtl pic\nmap_Kd no_such_picture.png\n", &error));
    EXPECT_NE(error.find("material pic"), std::string::npos) << error;
}

TEST_F(MeshViewTest, TheNearerFaceCoversTheFartherWhateverTheFileOrder) {
    MakeCamera();
    // The near blue square comes first in the file, the far red one after it.
    auto* view = View(Load(Square(10, 3, 1, "blue") + Square(20, -3, 5, "red"), colours));
    Render();
    EXPECT_EQ(At(32, 32), kBlue);
    EXPECT_EQ(At(32 + 15, 32), kRed) << "the far square shows round the near one";
    EXPECT_EQ(At(1, 1), kBlack);
    EXPECT_EQ(view->drawnTriangles(), 4u);
}

TEST_F(MeshViewTest, FacesTurnedAwayAreNotDrawnAndTurningShowsThem) {
    MakeCamera();
    // Wound clockwise as seen from the viewer: its back faces the camera.
    auto* view =
        View(Load("v -10 -10 0\nv -10 10 0\nv 10 10 0\nv 10 -10 0\nusemtl red\nf 1 2 3 4\n", colours));
    Render();
    EXPECT_EQ(At(32, 32), kBlack);
    EXPECT_EQ(view->drawnTriangles(), 0u);
    // The figure inside the view turns; the view's own object only places the picture.
    view->gameObject()->children()[0]->transform().SetLocalEulerAngles({0, 180, 0});
    Render();
    EXPECT_EQ(At(32, 32), kRed);
}

TEST_F(MeshViewTest, TheRenderersPropertyBlockTintsAndRetexturesItsMesh) {
    MakeCamera();
    auto* view = View(Load(Square(10, 0, 1, "red"), colours));
    auto* part = view->gameObject()->children()[0]->GetComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    block.SetColor({0.5f, 0.5f, 0.25f, 1});  // half blue: red stays red
    part->SetPropertyBlock(block);
    Render();
    EXPECT_EQ(At(32, 32), kRed);
    block.SetTexture(Solid(4, 4, kGreen));
    block.SetColor({0.5f, 0.5f, 0.5f, 1});
    part->SetPropertyBlock(block);
    Render();
    EXPECT_EQ(At(32, 32), kGreen) << "a texture replaces the material's colour";
}

}  // namespace
