// Where an installed, a built and an overridden game find their assets.
#include "engine/core/AssetsLocation.h"

#include <gtest/gtest.h>

#include "support/ScratchDir.h"

namespace fs = std::filesystem;

TEST(AssetsLocation, OverrideThenInstalledFolderThenSourceFolder) {
    thc_test::ScratchDir dir("assets_location");
    const fs::path prefix = dir.path() / "usr";
    const fs::path program = prefix / "bin" / "threehearts";
    const fs::path source = dir.path() / "src" / "assets";
    fs::create_directories(prefix / "bin");

    // No installed folder next to the program: the build's source folder.
    EXPECT_EQ(engine::FindAssets({}, program, source), source);
    // A share folder without scenes is not an installed game.
    fs::create_directories(prefix / "share" / "threehearts");
    EXPECT_EQ(engine::FindAssets({}, program, source), source);
    fs::create_directories(prefix / "share" / "threehearts" / "scenes");
    EXPECT_EQ(engine::FindAssets({}, program, source), prefix / "share" / "threehearts");
    // The environment's folder wins over both.
    EXPECT_EQ(engine::FindAssets("/opt/thc/assets", program, source), fs::path("/opt/thc/assets"));
    // Without a known program path only the source folder is left.
    EXPECT_EQ(engine::FindAssets({}, {}, source), source);
}
