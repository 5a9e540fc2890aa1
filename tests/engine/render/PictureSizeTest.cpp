// Pictures beyond 8192 pixels a side are refused wherever they are read,
// before anything is decoded: a few bytes can claim gigabytes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "support/ScratchDir.h"

namespace {

// The signature and header chunk of a PNG of w x h, and nothing more.
std::string PngHead(unsigned w, unsigned h) {
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (unsigned v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>(v >> shift & 0xff);
    return b + std::string("\x08\x06\0\0\0", 5);
}

TEST(PictureSize, OversizedPicturesAreRefusedWithTheirSize) {
    thc_test::ScratchDir dir("picture_size");
    std::ofstream(dir.path() / "huge.png", std::ios::binary) << PngHead(16384, 16384);
    std::string error;
    EXPECT_EQ(engine::DecodeImageFile(dir.path() / "huge.png", error), nullptr);
    EXPECT_EQ(error, "the picture is 16384x16384 pixels, more than 8192 on a side");

    engine::EngineOptions o;
    o.dataDir = dir.path();
    o.assetsDir = dir.path();
    engine::Engine engine(o);
    std::filesystem::create_directories(dir.path() / "sprites");
    std::ofstream(dir.path() / "sprites/wide.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20000" height="10"/>)";
    EXPECT_EQ(engine::Assets::Load<engine::Sprite>("sprites/wide", error), nullptr);
    EXPECT_NE(error.find("sprites/wide.svg: not a readable SVG picture (the picture is 20000x10 pixels, more "
                         "than 8192 on a side)"),
              std::string::npos)
        << error;
}

}  // namespace
