// SVG pictures rasterise at the size they are shown, in quarter-octave steps
// and never coarser than before; a picture of one colour all over keeps its
// own size however large it is shown, since stretching it changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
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

}  // namespace
