// Reading a vector picture's declared size without rasterising it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/SvgHeader.h"

using engine::SvgHeaderSize;
using engine::Vec2;

// Runs SvgHeaderSize over a table of markup strings and expects either a size, taken from the
// width and height of the svg start tag alone, or nullopt.
TEST(SvgHeaderTest, WholePixelSizesAreReadAndAnythingElseIsLeftToTheRasteriser) {
    struct Case {
        const char* svg;
        std::optional<Vec2> size;
    };
    // The accepted rows hold near misses: svgs inside a comment, stroke-width ahead of width, and
    // a nested rect with its own 3 x 4. A zero width or a start tag that never closes gives
    // nullopt.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 120 80">)",
         Vec2{120, 80}},
        {R"(<?xml version="1.0"?><!-- <svgs> --><svg height="9px" width="12px"><rect width="3" height="4"/>)",
         Vec2{12, 9}},
        {R"(<svg viewBox="0 0 10 10" stroke-width="2" width="10" height="10">)", Vec2{10, 10}},
        {R"(<svg width="10.5" height="10">)", std::nullopt},
        {R"(<svg width="50%" height="10">)", std::nullopt},
        {R"(<svg width="10mm" height="10">)", std::nullopt},
        {R"(<svg viewBox="0 0 10 10"><rect width="10" height="10"/></svg>)", std::nullopt},
        {R"(<svg width="0" height="10">)", std::nullopt},
        {R"(<svg width="10" height="10")", std::nullopt},
        {R"(not a picture)", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SvgHeaderSize(c.svg), c.size) << c.svg;
}
