// The model viewer: its figures in 3D on screen, the holders that dress
// their parts, the keys that turn them, and textures read again from disk
// when their file changed.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Screen.h"
#include "engine/render/sdlOffscreen.h"
#include "game/extras/Helper3D.h"
#include "support/ScratchDir.h"

using namespace game;

namespace {

// With false, (x, y) becomes (-y, x): (0, -1) goes to (1, 0) and then to (0, 1). With true the
// turn runs the other way, so (0, -1) goes to (-1, 0). Yaw 0 belongs to (0, -1), the direction in
// which an unturned figure shows its front.
TEST(ModelViewerRules, QuarterTurnsAndFacing) {
    EXPECT_EQ(Helper3D::NextDirection(false, {0, -1}), (engine::Vec2{1, 0}));
    EXPECT_EQ(Helper3D::NextDirection(false, {1, 0}), (engine::Vec2{0, 1}));
    EXPECT_EQ(Helper3D::NextDirection(true, {0, -1}), (engine::Vec2{-1, 0}));
    EXPECT_NEAR(FigureTurn::YawFor({0, -1}), 0, 1e-4);
    // Facing right puts the figure's front (-z) on +x.
    const engine::Vec3 front = engine::Quat::Euler(0, FigureTurn::YawFor({1, 0}), 0) * engine::Vec3{0, 0, -1};
    EXPECT_NEAR(front.x, 1, 1e-5);
    EXPECT_NEAR(front.z, 0, 1e-5);
}

TEST(PropertyBlockHolders, EachSubTreeIsDrivenByItsNearestHolderAndOffByNobody) {
    engine::Engine engine;
    auto tex = [](int w) { return engine::Sprite::Create(engine::Bitmap::Create(w, 1)); };
    auto* root = engine::GameObject::Create("Body");
    // The root stays off while the tree is put together. Switching it on at the end brings the
    // holders up with the whole hierarchy in place, so each can tell which renderers belong to a
    // nearer holder.
    root->SetActive(false);
    auto renderer = [](const char* name, engine::GameObject* parent) {
        return engine::GameObject::Create(name, parent)->AddComponent<engine::MeshRenderer>();
    };
    // The tree is Torso with Arm and Head below it, Face below Head, Tray below Arm and Cup below
    // Tray. Body's holder sits at the top, Head has its own, and Tray has the one that keeps its
    // sub-tree out.
    auto* torso = renderer("Torso", root);
    auto* arm = renderer("Arm", torso->gameObject());
    auto* head = engine::GameObject::Create("Head", torso->gameObject());
    auto* face = renderer("Face", head);
    auto* tray = renderer("Tray", arm->gameObject());
    auto* cup = renderer("Cup", tray->gameObject());
    auto* body = root->AddComponent<PropertyBlockHolder>();
    body->SetMainTex(tex(1));
    auto* headHolder = head->AddComponent<PropertyBlockHolder>();
    headHolder->SetMainTex(tex(2));
    tray->gameObject()->AddComponent<PropertyBlockHolderOff>();
    root->SetActive(true);

    EXPECT_EQ(body->Renderers.size(), 2u) << "torso and arm, not below the head or the tray";
    EXPECT_EQ(torso->propertyBlock().mainTexture, body->MainTex());
    EXPECT_EQ(arm->propertyBlock().mainTexture, body->MainTex());
    EXPECT_EQ(face->propertyBlock().mainTexture, headHolder->MainTex());
    EXPECT_FALSE(tray->propertyBlock().hasTexture);
    EXPECT_FALSE(cup->propertyBlock().hasTint);
    // The two are the head's holder and the tray's Off holder, which counts as a child although it
    // takes no texture or tint.
    EXPECT_EQ(body->GetAllChildHolders().size(), 2u);

    body->SetTintColor({1, 0, 0, 1});
    EXPECT_EQ(face->propertyBlock().tint, (engine::Color{1, 0, 0, 1})) << "a tint reaches the holders below";
    EXPECT_FALSE(cup->propertyBlock().hasTint) << "but not what keeps its own look";
    // Two children less the head's holder leaves one; adding null does not put an empty entry in
    // the list.
    body->RemoveChild(headHolder);
    body->AddChild(nullptr);
    EXPECT_EQ(body->ChildHolders.size(), 1u);
    // A shared texture stays with the holder's owner; a loaded one goes with the holder.
    EXPECT_FALSE(body->ownsTexture());
    // SetLoadedTexture, unlike SetMainTex, makes the holder the owner of what it is given.
    headHolder->SetLoadedTexture(tex(3));
    EXPECT_TRUE(headHolder->ownsTexture());
}

class ModelViewerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The size is set before the scene loads. This screen object is shared beyond the fixture,
        // so TearDown puts 1280 by 720 back.
        engine::Screen::headless().SetSize(kW, kH);
        engine::SceneManager::LoadScene("ModelViewer");
        // The steps let the requested scene come up and its components start before the viewer is
        // looked up. If it is not found, the fatal ASSERT in SetUp keeps the test body from
        // running with a null pointer.
        engine.Step(1.0 / 60);
        engine.Step(1.0 / 60);
        viewer = engine::GameObject::FindActive("Canvas")->GetComponent<Helper3D>();
        ASSERT_NE(viewer, nullptr);
    }
    void TearDown() override { engine::Screen::headless().SetSize(1280, 720); }
    // Static because the engine member is initialised with it while the fixture is still being
    // constructed, before SetUp.
    static engine::EngineOptions Options() {
        engine::EngineOptions o;
        o.assetsDir = THC_ASSETS_DIR;
        return o;
    }
    // Press and release each get a frame of their own, so one call is one complete key stroke and
    // its effect can be read on return.
    void Release(engine::Key k) {
        engine::Input::Inject({engine::InputEvent::Type::KeyDown, 0, k});
        engine.Step(1.0 / 60);
        engine::Input::Inject({engine::InputEvent::Type::KeyUp, 0, k});
        engine.Step(1.0 / 60);
    }
    // Also runs the frame that handles the event. Sending true twice in a row is fine: each one
    // makes the viewer look at the files again.
    void Focus(bool f) {
        engine::InputEvent e{engine::InputEvent::Type::Focus};
        e.focused = f;
        engine::Input::Inject(e);
        engine.Step(1.0 / 60);
    }
    // The screen drawn offscreen; pixels as 0xRRGGBB from the top-left.
    uint32_t Pixel(const engine::Bitmap& shot, int x, int y) {
        const uint8_t* p = shot.At(x, y);
        return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
    PropertyBlockHolder& Holder(int figure, size_t i) {
        // Index 0 is the body and 1 the head. A bad second index throws through at(), while the
        // figure index is not checked.
        return *viewer->_modelsPropertys[static_cast<size_t>(figure)].at(i);
    }
    static constexpr int kW = 640, kH = 360;
    engine::Engine engine{Options()};
    Helper3D* viewer = nullptr;
};

TEST_F(ModelViewerTest, ShowsEachFigureInThreeDimensionsWithItsTextures) {
    ASSERT_EQ(viewer->_models.size(), 3u);
    EXPECT_EQ(viewer->Dropdown->options.size(), 3u);
    // One texture name per line for the figure on show, which is the first one after loading.
    EXPECT_EQ(viewer->UsingTextures->text, "hero_body\nhero_head\nhero_hat\n");
    engine::OffscreenTarget target{kW, kH};
    engine::FrameRenderer frame;
    // The size here is only a start; Read has to bring the bitmap to 640 by 360 before Pixel looks
    // up positions in it.
    engine::Bitmap shot{1, 1};
    // Pixels are compared for exact equality, so this has to match the scene's flat background
    // colour to the last bit.
    const uint32_t background = 0xffe8d6;
    for (int figure = 0; figure < 3; ++figure) {
        viewer->Dropdown->SetValue(figure);
        engine.Step(1.0 / 60);
        // Exactly one figure may be active; two at once would overlap in the picture and spoil the
        // pixel checks.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(viewer->_models[static_cast<size_t>(i)]->gameObject()->activeSelf(), i == figure);
        frame.DrawFrame(target.device());
        target.Read(shot);
        // The figure stands left of the side panel: its body covers the middle
        // of its place, the floor beside it and the sky above are background.
        const int x = kW / 2 - static_cast<int>(1.9f / 7.2f * kH), y = kH / 2 + kH / 18;
        // On a 640 by 360 screen x is about 320 - 95 = 225 and y is 180 + 20 = 200. The head is
        // probed at row 180 - 51 = 129, the floor 128 pixels further left, and the sky at row 4,
        // since rows count down from the top.
        EXPECT_NE(Pixel(shot, x, y), background) << "figure " << figure;
        EXPECT_NE(Pixel(shot, x, kH / 2 - kH / 7), background) << "figure " << figure << " head";
        EXPECT_EQ(Pixel(shot, x - kW / 5, y), background) << "figure " << figure;
        EXPECT_EQ(Pixel(shot, x, 4), background) << "figure " << figure;
        auto* view = viewer->_models[static_cast<size_t>(figure)]->GetComponent<engine::MeshView>();
        // A flat picture needs just two triangles, so more than 200 shows that real geometry was
        // drawn.
        EXPECT_GT(view->drawnTriangles(), 200u) << "a mesh, not a picture";
    }
    EXPECT_EQ(viewer->UsingTextures->text, "brother_body\nbrother_head\nbrother_hat\n");
}

TEST_F(ModelViewerTest, ReleasedKeysTurnWalkAndStepTheFigure) {
    auto& animator = *viewer->_models[0];
    // The figure starts facing (0, -1). Two strokes of Right lead over (1, 0) to (0, 1), and Left
    // then takes one quarter turn back. The animator's direction parameter has to follow the same
    // value.
    Release(engine::Key::Right);
    EXPECT_EQ(viewer->_lastDirection, (engine::Vec2{1, 0}));
    Release(engine::Key::Right);
    EXPECT_EQ(viewer->_lastDirection, (engine::Vec2{0, 1}));
    EXPECT_FLOAT_EQ(animator.GetFloat("DirectionY"), 1);
    Release(engine::Key::Left);
    EXPECT_EQ(viewer->_lastDirection, (engine::Vec2{1, 0}));
    // Up works as a switch: the first stroke sets Speed to 3, the second sets it back to 0.
    Release(engine::Key::Up);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 3);
    // The animator changes state on a frame after its parameter was set, so one more step is
    // needed before asking for its state.
    engine.Step(1.0 / 60);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    Release(engine::Key::Up);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0);
    engine.Step(1.0 / 60);
    Release(engine::Key::Down);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Wave"));
    // The figure eases round to face right.
    for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
    // Walking and waving leave the direction alone, so the goal is still (1, 0) from the Left
    // stroke. Taking the remainder by 360 folds the difference into -180 to 180, so that 270 and
    // -90 count as the same angle.
    auto* turn = animator.gameObject()->Find("Turn");
    ASSERT_NE(turn, nullptr);
    EXPECT_NEAR(std::remainder(turn->transform().localEulerAngles().y - FigureTurn::YawFor({1, 0}), 360.f), 0,
                0.5);
}

TEST_F(ModelViewerTest, ATextureIsReadAgainOnlyAfterItsFileWasWritten) {
    thc_test::ScratchDir dir{"viewer_textures"};
    // The width marks the version of the picture: 5 for the first file, 7 for the edited one, 256
    // for a texture that came with the scene.
    auto write = [&](const char* name, int w) {
        std::string error;
        ASSERT_TRUE(engine::SavePng(*engine::Bitmap::Create(w, 2), dir.path() / name, error)) << error;
    };
    write("waiter_head.png", 5);
    // The folder has to be set before the figure is chosen, because choosing it triggers the first
    // look at the files.
    viewer->_subDirName = dir.path();
    viewer->Dropdown->SetValue(1);  // showing a figure looks at its textures
    PropertyBlockHolder& head = Holder(1, 1);
    ASSERT_EQ(head.MainTex()->name(), "waiter_head");
    EXPECT_EQ(head.MainTex()->size().x, 5);
    EXPECT_TRUE(head.ownsTexture());
    // The folder has no picture for the body, so only the head was replaced.
    EXPECT_EQ(Holder(1, 0).MainTex()->size().x, 256) << "a missing file leaves the texture";
    const auto loaded = head.MainTex();

    // Back in the window with nothing changed: the same texture.
    Focus(false);
    // Comparing the textures themselves and not their sizes also catches a needless reload of the
    // same picture.
    Focus(true);
    EXPECT_EQ(head.MainTex(), loaded);
    // A file written before the last look is not read again.
    write("waiter_head.png", 7);
    // Writing stamped the file with the current time. Moving the stamp back an hour puts it before
    // the last look, so the 7-wide picture on disk must go unnoticed.
    std::filesystem::last_write_time(dir.path() / "waiter_head.png",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    Focus(true);
    EXPECT_EQ(head.MainTex(), loaded);
    // Touched again: the edited picture shows when the window comes back.
    std::filesystem::last_write_time(dir.path() / "waiter_head.png",
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(1));
    // The stamp now lies a second ahead, clearly after the last look even if file times are
    // coarse. Width 7 proves that the file was read again.
    Focus(true);
    EXPECT_EQ(head.MainTex()->size().x, 7);
    auto* face = head.Renderers.at(0).get();
    EXPECT_EQ(face->propertyBlock().mainTexture, head.MainTex()) << "and the part shows it";
    // A picture that does not decode leaves the texture as it is.
    std::ofstream(dir.path() / "waiter_head.jpg") << "not a picture";
    // The .jpg shares its stem with the head's texture, and its later stamp makes it count as new.
    // The viewer tries it, fails to decode it, and must keep what the holder has.
    std::filesystem::last_write_time(dir.path() / "waiter_head.jpg",
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(2));
    const auto before = head.MainTex();
    Focus(true);
    EXPECT_EQ(head.MainTex(), before);
}

}  // namespace
