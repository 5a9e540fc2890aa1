// Copies for the player: made once, the player's own files never
// overwritten, failures told apart from successes.
#include <gtest/gtest.h>

#include <fstream>

#include "game/extras/CopyOut.h"
#include "support/ScratchDir.h"

using game::CopyOut;
using Outcome = game::CopyOutResult::Outcome;

namespace {

// Makes the parent folders first, since an ofstream creates the file but not its directories. The
// temporary stream closes at the end of the statement, so the bytes are on disk before CopyOut
// runs.
void Write(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}
std::string Read(const std::filesystem::path& p) {
    // A file that cannot be opened reads as an empty string, so comparing against known text also
    // fails when the copy is missing.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(CopyOut, CopiesOnceKeepsThePlayersFilesAndReportsFailures) {
    thc_test::ScratchDir dir{"copy_out"};
    const auto source = dir.path() / "game" / "track.mp3";
    Write(source, "ID3 music");
    const auto folder = dir.path() / "Documents" / "Game_OST";

    auto r = CopyOut(source, folder, "Game track.mp3");
    EXPECT_EQ(r.outcome, Outcome::Copied);
    EXPECT_EQ(r.target, folder / "Game track.mp3");
    EXPECT_EQ(Read(r.target), "ID3 music");

    // Same source, same name, and the target already holds the same bytes: nothing is written, and
    // this still counts as ok().
    r = CopyOut(source, folder, "Game track.mp3");
    EXPECT_EQ(r.outcome, Outcome::AlreadyThere);
    EXPECT_TRUE(r.ok());

    // Different bytes now sit under the wanted name, so the next copy has to move on to "(2)".
    Write(folder / "Game track.mp3", "the player's own");
    r = CopyOut(source, folder, "Game track.mp3");
    EXPECT_EQ(r.outcome, Outcome::Copied);
    EXPECT_EQ(r.target, folder / "Game track (2).mp3");
    EXPECT_EQ(Read(folder / "Game track.mp3"), "the player's own");
    // The earlier renamed copy is found again, not copied a third time.
    EXPECT_EQ(CopyOut(source, folder, "Game track.mp3").outcome, Outcome::AlreadyThere);
    // Two entries are the player's file and the "(2)" copy. A leftover temporary or a further
    // duplicate would make it three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2) << "no temporary left";

    r = CopyOut(dir.path() / "game" / "missing.mp3", folder, "Game missing.mp3");
    EXPECT_EQ(r.outcome, Outcome::MissingSource);
    EXPECT_FALSE(r.ok());

    // A folder that cannot be made (a file is in its way) fails with a reason.
    Write(dir.path() / "Blocked", "a file");
    r = CopyOut(source, dir.path() / "Blocked" / "Game_OST", "Game track.mp3");
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_FALSE(r.error.empty());
}

TEST(CopyOut, AFolderThatRefusesWritingFailsAndLeavesNoPart) {
    // Root can write despite the permission bits, so the copy would succeed there and the test
    // would fail.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    thc_test::ScratchDir dir{"copy_out_ro"};
    const auto source = dir.path() / "track.mp3";
    Write(source, "ID3 music");
    const auto folder = dir.path() / "ReadOnly";
    std::filesystem::create_directories(folder);
    // Read and exec let the folder be listed and entered, but no file can be created in it.
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    auto r = CopyOut(source, folder, "track.mp3");
    // Write permission comes back before the checks, so the scratch folder is not left locked
    // whatever they find.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
