// SVG pictures rasterise at the size they are shown, in quarter-octave steps
// and never coarser than before; a picture of one colour all over keeps its
// own size however large it is shown, since stretching it changes nothing.
// Once a texture, a picture's pixels leave memory and come back the same
// whenever they are needed again (another texture, the cursor).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdlDrawDevice.h"
#include "engine/render/sdlOffscreen.h"
#include "support/ScratchDir.h"

namespace {

struct SpriteRasterTest : ::testing::Test {
    thc_test::ScratchDir dir{"sprite_raster"};
    std::unique_ptr<engine::Engine> engine;
    SpriteRasterTest() {
        engine::EngineOptions o;
        o.dataDir = dir.path();
        o.assetsDir = dir.path();
        engine = std::make_unique<engine::Engine>(o);
        std::filesystem::create_directories(dir.path() / "sprites");
    }
    std::shared_ptr<engine::Sprite> Load(const std::string& name, const std::string& body) {
        std::ofstream(dir.path() / "sprites" / (name + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" viewBox="0 0 8 4">)" << body
            << "</svg>";
        std::string error;
        auto sprite = engine::Assets::Load<engine::Sprite>("sprites/" + name, error);
        EXPECT_TRUE(sprite) << error;
        return sprite;
    }
};

TEST_F(SpriteRasterTest, OneColourPicturesKeepTheirOwnSizeWhenShownLarger) {
    auto dimmer = Load("dimmer", R"(<rect width="8" height="4" fill="#3a2a20" opacity="0.5"/>)");
    ASSERT_TRUE(dimmer);
    const engine::Bitmap& flat = dimmer->PixelsFor(100);
    EXPECT_EQ(flat.width(), 8);
    EXPECT_EQ(flat.height(), 4);
    EXPECT_NEAR(flat.At(3, 2)[0], 0x3a, 3);
    EXPECT_NEAR(flat.At(3, 2)[3], 128, 1);
    EXPECT_EQ(dimmer->RasterScaleFor(100), 1);
    EXPECT_EQ(&dimmer->PixelsFor(400), &flat);
    EXPECT_EQ(dimmer->PixelsFor(400).width(), 8);

    // Two colours: rasterised as finely as shown, in quarter-octave steps.
    auto halves = Load("halves", R"(<rect width="4" height="4" fill="#ff0000"/>)"
                                 R"(<rect x="4" width="4" height="4" fill="#0000ff"/>)");
    ASSERT_TRUE(halves);
    EXPECT_EQ(halves->PixelsFor(4).width(), 32);
    EXPECT_EQ(halves->PixelsFor(3).width(), 32);  // never coarser than before
    EXPECT_EQ(halves->PixelsFor(7).width(), 64);
    EXPECT_EQ(halves->PixelsFor(7).At(10, 2)[0], 255);
    EXPECT_EQ(halves->PixelsFor(7).At(50, 2)[2], 255);
    // Shown smaller than its own size, a flat picture is rasterised small.
    auto small = Load("small", R"(<rect width="8" height="4" fill="#00ff00"/>)");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->PixelsFor(0.5f).width(), 4);
}

TEST_F(SpriteRasterTest, PixelsLeaveMemoryOnceATextureAndComeBackTheSame) {
    auto halves = Load("halves", R"(<rect width="4" height="4" fill="#ff0000"/>)"
                                 R"(<rect x="4" width="4" height="4" fill="#0000ff"/>)");
    ASSERT_TRUE(halves);
    const engine::Bitmap& pixels = halves->PixelsFor(1);
    const std::vector<uint8_t> made(pixels.data(),
                                    pixels.data() + static_cast<ptrdiff_t>(pixels.pitch()) * pixels.height());
    const uint32_t version = pixels.version();

    // Each target uploads the picture; the second needs its pixels again.
    auto draw = [&](engine::OffscreenTarget& target) {
        engine::DrawList list;
        const engine::Vec2 corners[4] = {{0, 0}, {8, 0}, {8, 4}, {0, 4}};
        list.Quad(&pixels, {0, 0, 1, 1}, corners, engine::Color::White());
        target.device().Clear(engine::Color::Black());
        target.device().Draw(list);
        engine::Bitmap shot(1, 1);
        target.Read(shot);
        return std::vector<uint8_t>{shot.At(1, 1)[0], shot.At(1, 1)[2], shot.At(6, 1)[0], shot.At(6, 1)[2]};
    };
    const std::vector<uint8_t> redThenBlue{255, 0, 0, 255};
    engine::OffscreenTarget first(8, 4), second(8, 4);
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_EQ(draw(first), redThenBlue);
    EXPECT_FALSE(pixels.holdsPixels());
    EXPECT_EQ(draw(second), redThenBlue);
    EXPECT_FALSE(pixels.holdsPixels());
    EXPECT_EQ(std::vector<uint8_t>(pixels.data(),
                                   pixels.data() + static_cast<ptrdiff_t>(pixels.pitch()) * pixels.height()),
              made);
    EXPECT_TRUE(pixels.holdsPixels());
    EXPECT_EQ(pixels.version(), version);  // the same pixels: nothing to upload again

    // Pixels made at run time (a blurred still) cannot be made again and stay.
    auto still = engine::Bitmap::Create(4, 4);
    still->LetGoOfPixels();
    EXPECT_TRUE(still->holdsPixels());
}

}  // namespace
