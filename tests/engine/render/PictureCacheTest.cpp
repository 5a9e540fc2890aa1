// Rasterised pictures kept on disk: stored on the first rasterisation, read
// back instead of rasterising while the text and the size stay the same,
// missed when either changes or the file is damaged, and kept out of the
// player's cache by runs with a data folder of their own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/App.h"
#include "engine/core/Engine.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PictureCache.h"
#include "support/ScratchDir.h"

using engine::PictureCache;

namespace {

const std::string kRed =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#ff0000"/></svg>)";
const std::string kBlue =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#0000ff"/></svg>)";

struct PictureCacheTest : ::testing::Test {
    thc_test::ScratchDir dir{"picture_cache"};
    PictureCacheTest() { PictureCache::UseFolder(dir.path() / "pictures"); }
    ~PictureCacheTest() override { PictureCache::UseFolder({}); }

    static std::shared_ptr<engine::Bitmap> Raster(const std::string& svg, int w, int h) {
        std::string error;
        auto b = engine::RasterizeSvg(svg, w, h, error);
        EXPECT_TRUE(b) << error;
        return b;
    }
    // Overwrites the stored pixels' first byte, so a read from the cache shows.
    static void Mark(const std::filesystem::path& file, char value) {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(32);
        f.put(value);
    }
};

TEST_F(PictureCacheTest, SecondRasterisationReadsTheStoredPixelsUntilTextOrSizeChanges) {
    const PictureCache::Tally before = PictureCache::tally();
    auto first = Raster(kRed, 20, 10);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->At(5, 5)[0], 255);
    const auto file = PictureCache::FileFor(kRed, 20, 10);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 32u + 20 * 10 * 4);

    Mark(file, 7);
    auto again = Raster(kRed, 20, 10);
    EXPECT_EQ(again->At(0, 0)[0], 7);  // from the file, not rasterised
    EXPECT_EQ(again->At(5, 5)[0], 255);

    // Another size or another picture is a file of its own.
    auto larger = Raster(kRed, 40, 20);
    EXPECT_EQ(larger->width(), 40);
    EXPECT_EQ(larger->At(0, 0)[0], 255);
    EXPECT_NE(PictureCache::FileFor(kRed, 40, 20), file);
    auto blue = Raster(kBlue, 20, 10);
    EXPECT_EQ(blue->At(0, 0)[2], 255);
    EXPECT_EQ(blue->At(0, 0)[0], 0);
    EXPECT_NE(PictureCache::FileFor(kBlue, 20, 10), file);

    // The window's timings count where the pictures came from.
    EXPECT_EQ(PictureCache::tally().fromDisk - before.fromDisk, 1);
    EXPECT_EQ(PictureCache::tally().rasterised - before.rasterised, 3);
    EXPECT_GT(PictureCache::tally().seconds, before.seconds);
}

TEST_F(PictureCacheTest, DamagedOrForeignFilesMissAndAreWrittenAgain) {
    Raster(kRed, 20, 10);
    const auto file = PictureCache::FileFor(kRed, 20, 10);
    std::filesystem::resize_file(file, 100);
    EXPECT_EQ(PictureCache::Find(kRed, 20, 10), nullptr);
    EXPECT_EQ(Raster(kRed, 20, 10)->At(0, 0)[0], 255);
    EXPECT_EQ(std::filesystem::file_size(file), 32u + 20 * 10 * 4);

    // The file of another picture under this one's name (a hash collision).
    std::filesystem::copy_file(PictureCache::FileFor(kRed, 20, 10), PictureCache::FileFor(kBlue, 20, 10));
    EXPECT_EQ(PictureCache::Find(kBlue, 20, 10), nullptr);
}

TEST_F(PictureCacheTest, UnwritableFolderTurnsTheCacheOff) {
    std::ofstream(dir.path() / "file") << "x";
    PictureCache::UseFolder(dir.path() / "file" / "pictures");
    EXPECT_TRUE(Raster(kRed, 20, 10));
    EXPECT_TRUE(PictureCache::folder().empty());
    EXPECT_TRUE(Raster(kRed, 20, 10));
}

TEST_F(PictureCacheTest, FolderIsTheXdgCacheUnlessTheRunHasItsOwnDataFolder) {
    const char* oldCache = std::getenv("XDG_CACHE_HOME");
    const std::string saved = oldCache ? oldCache : "";
    setenv("XDG_CACHE_HOME", (dir.path() / "xdg").c_str(), 1);
    {
        engine::Engine engine;
        EXPECT_EQ(PictureCache::DefaultFolder(),
                  dir.path() / "xdg" / engine::App::companyName() / engine::App::productName() / "pictures");
    }
    {
        engine::EngineOptions o;
        o.dataDir = dir.path() / "data";
        engine::Engine engine(o);
        EXPECT_EQ(PictureCache::DefaultFolder(), dir.path() / "data" / "cache" / "pictures");
    }
    if (oldCache)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

}  // namespace
