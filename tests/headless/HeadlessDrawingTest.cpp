// The drawing twins of the headless runner and the data checker: a picture
// loads with the size its file states, and what cannot be read is refused
// with the reason.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "engine/render/TextRasterizer.h"
#include "support/ScratchDir.h"

namespace {

using Bytes = std::vector<unsigned char>;

void Append(Bytes& b, std::initializer_list<unsigned> more) {
    for (unsigned v : more) b.push_back(static_cast<unsigned char>(v));
}

// The signature and header chunk of a PNG of w x h (the rest of the file is
// never read headless).
Bytes PngHead(unsigned w, unsigned h) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (unsigned v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<unsigned char>(v >> shift));
    Append(b, {8, 6, 0, 0, 0});
    return b;
}

// A JPEG start with an application segment before its frame header.
Bytes JpegHead(unsigned w, unsigned h, unsigned char frameMarker) {
    Bytes b = {0xff, 0xd8, 0xff, 0xe0, 0, 6, 'J', 'F', 'I', 'F'};
    Append(b, {0xff, frameMarker, 0, 17, 8, h >> 8 & 0xff, h & 0xff, w >> 8 & 0xff, w & 0xff});
    return b;
}

struct Case {
    const char* name;
    Bytes bytes;
    int width, height;  // 0: refused
};

class HeadlessPictureTest : public ::testing::TestWithParam<Case> {};

TEST_P(HeadlessPictureTest, TakesTheSizeItsFileStates) {
    const Case& c = GetParam();
    thc_test::ScratchDir dir("headless_pictures");
    auto file = dir.path() / "picture";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    std::string error;
    auto bitmap = engine::DecodeImageFile(file, error);
    if (c.width == 0) {
        EXPECT_EQ(bitmap, nullptr);
        EXPECT_FALSE(error.empty());
        return;
    }
    ASSERT_NE(bitmap, nullptr) << error;
    EXPECT_EQ(bitmap->width(), c.width);
    EXPECT_EQ(bitmap->height(), c.height);
}

Bytes Truncated(Bytes b, size_t n) {
    b.resize(n);
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Files, HeadlessPictureTest,
    ::testing::Values(Case{"png", PngHead(300, 120), 300, 120},
                      Case{"baseline_jpeg", JpegHead(640, 480, 0xc0), 640, 480},
                      Case{"progressive_jpeg", JpegHead(33, 1000, 0xc2), 33, 1000},
                      Case{"truncated_png", Truncated(PngHead(300, 120), 20), 0, 0},
                      Case{"jpeg_without_frame", Truncated(JpegHead(640, 480, 0xc0), 10), 0, 0},
                      Case{"png_of_no_size", PngHead(0, 120), 0, 0},
                      Case{"png_too_big", PngHead(1u << 30, 2), 0, 0},
                      // A 33-byte file must not make the reader take gigabytes.
                      Case{"png_of_16384_squared", PngHead(16384, 16384), 0, 0},
                      Case{"png_just_too_tall", PngHead(1, 8193), 0, 0},
                      Case{"jpeg_too_wide", JpegHead(9000, 10, 0xc0), 0, 0},
                      Case{"neither", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeadlessPictures, VectorPicturesGiveTheSizeTheyDeclareAndNothingIsDrawn) {
    engine::Vec2 size;
    std::string error;
    EXPECT_TRUE(engine::SvgNativeSize(R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"/>)",
                                      size, error));
    EXPECT_EQ(size.x, 64);
    EXPECT_EQ(size.y, 32);
    EXPECT_FALSE(engine::SvgNativeSize(R"(<svg viewBox="0 0 10 10"/>)", size, error));
    EXPECT_NE(error.find("width and height"), std::string::npos);
    EXPECT_EQ(engine::RasterizeSvg("<svg/>", 8, 8, error), nullptr);
    EXPECT_FALSE(engine::SavePng(engine::Bitmap(1, 1), "unused.png", error));

    engine::TextRequest text;
    text.text = "Three hearts";
    EXPECT_EQ(engine::TextRasterizer::Measure(text).x, 0);
}

}  // namespace
