// The renderer and the interface layer it draws over the world: the layer is
// laid out before anything is drawn, a camera's pieces follow that camera's
// world, the screen's pieces come last, and each piece reaches the device
// and the frame's counts on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/InterfaceLayer.h"

namespace {

using Log = std::vector<std::string>;

class RecordingDevice final : public engine::DrawDevice {
  public:
    explicit RecordingDevice(Log& log) : log_(log) {}
    int width() const override { return 64; }
    int height() const override { return 64; }
    void Clear(engine::Color) override { log_.push_back("clear"); }
    void Draw(const engine::DrawList& list) override {
        log_.push_back("device " + std::to_string(list.commands().size()));
    }

  private:
    Log& log_;
};

// One piece for the camera it was made for and two for the screen, each of
// as many quads as its place in the order.
class RecordingLayer final : public engine::InterfaceLayer {
  public:
    RecordingLayer(Log& log, const engine::Camera* camera) : log_(log), camera_(camera) {}
    void Layout() override { log_.push_back("layout"); }
    void Draw(const engine::Camera* camera, engine::DrawList& list, Sink& sink) override {
        log_.push_back(camera ? "camera pieces" : "screen pieces");
        const int pieces = camera == camera_ ? 1 : camera ? 0 : 2;
        for (int piece = 0; piece < pieces; ++piece) {
            list.Clear();
            const engine::Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int quad = 0; quad <= piece; ++quad) list.Quad(nullptr, {0, 0, 1, 1}, corners, {1, 1, 1, 1});
            sink.Take(list);
        }
    }

  private:
    Log& log_;
    const engine::Camera* camera_;
};

class InterfaceLayerTest : public ::testing::Test {
  protected:
    void SetUp() override { saved_ = engine::InterfaceLayer::Current(); }
    void TearDown() override { engine::InterfaceLayer::SetCurrent(saved_); }
    engine::Camera* MakeCamera() {
        auto* o = engine::GameObject::Create("Main Camera");
        o->transform().SetPosition({0, 0, -10});
        return o->AddComponent<engine::Camera>();
    }

    engine::Engine engine_;
    engine::FrameRenderer frame_;
    Log log_;
    RecordingDevice device_{log_};

  private:
    engine::InterfaceLayer* saved_ = nullptr;
};

TEST_F(InterfaceLayerTest, LaidOutFirstThenEachCamerasPiecesAfterItsWorldAndTheScreensLast) {
    engine::Camera* camera = MakeCamera();
    RecordingLayer layer(log_, camera);
    engine::InterfaceLayer::SetCurrent(&layer);
    frame_.DrawFrame(device_);
    EXPECT_EQ(log_, (Log{"layout", "clear", "device 0", "camera pieces", "device 1", "screen pieces",
                         "device 1", "device 2"}));
    EXPECT_EQ(frame_.stats().commands, 4);
}

TEST_F(InterfaceLayerTest, WithoutALayerTheWorldIsDrawnAlone) {
    MakeCamera();
    engine::InterfaceLayer::SetCurrent(nullptr);
    frame_.DrawFrame(device_);
    EXPECT_EQ(log_, (Log{"clear", "device 0"}));
}

TEST(InterfaceLayer, TheEnginesInterfaceFillsTheHookIn) {
    EXPECT_NE(engine::InterfaceLayer::Current(), nullptr);
}

}  // namespace
