// Asset keys and file reading: however a path is spelled, it names one asset
// object, and files read whole (or mapped) give exactly their bytes.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundBytes.h"
#include "engine/core/App.h"
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "support/ScratchDir.h"

using namespace engine;

namespace {

void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// An assets folder of the test's own, put back when the test ends.
class AssetsFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = App::assetsPath();
        Assets::Clear();
        Write(dir_.path() / "sounds" / "beep.wav", audiotest::Wav(8000, 1, 4000));
        App::SetAssetsPath(dir_.path());
    }
    void TearDown() override {
        Assets::Clear();
        App::SetAssetsPath(saved_);
    }
    thc_test::ScratchDir dir_{"assets"};
    std::filesystem::path saved_;
};

TEST_F(AssetsFolder, EverySpellingOfAPathIsOneAsset) {
    auto clip = Assets::Load<AudioClip>("sounds/beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->path(), "sounds/beep.wav");
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    for (std::string spelling : {"sounds/beep.wav", "sounds/./beep.wav", "sounds//beep", "./sounds/beep"})
        EXPECT_EQ(Assets::Load<AudioClip>(spelling), clip) << spelling;
    // The folder itself may be named with a trailing separator or detours.
    for (const auto& root : {dir_.path() / "", dir_.path() / "sounds" / ".."}) {
        App::SetAssetsPath(root);
        EXPECT_EQ(Assets::Load<AudioClip>("sounds/beep"), clip) << root;
    }
}

TEST_F(AssetsFolder, ClearingForgetsEveryPathAskedFor) {
    auto first = Assets::Load<AudioClip>("sounds/beep");
    ASSERT_TRUE(first);
    Write(dir_.path() / "sounds" / "beep.wav", audiotest::Wav(8000, 1, 8000));
    Assets::Clear();
    for (std::string spelling : {"sounds/beep", "sounds/beep.wav"}) {
        auto again = Assets::Load<AudioClip>(spelling);
        ASSERT_TRUE(again) << spelling;
        EXPECT_NE(again, first) << spelling;
        EXPECT_FLOAT_EQ(again->length(), 1.f) << spelling;
    }
}

TEST_F(AssetsFolder, FilesAreNamedRelativeToTheFolderEvenOutsideIt) {
    App::SetAssetsPath(dir_.path() / "sounds");
    EXPECT_EQ(Assets::Relative(dir_.path() / "sounds" / "beep.wav"), "beep.wav");
    EXPECT_EQ(Assets::Relative(dir_.path() / "sounds" / "a" / ".." / "." / "beep.wav"), "beep.wav");
    EXPECT_EQ(Assets::Relative(dir_.path() / "other" / "x.json"), "../other/x.json");
    EXPECT_EQ(Assets::Relative(dir_.path() / "sounds"), ".");
}

TEST_F(AssetsFolder, ASoundsLengthComesFromItsHeaders) {
    // A cut-off file plays what it holds; a file that is no sound is refused
    // with its name.
    std::string cut = audiotest::Wav(8000, 2, 8000);
    cut.resize(cut.size() - 16000);
    Write(dir_.path() / "sounds" / "cut.wav", cut);
    Write(dir_.path() / "sounds" / "empty.wav", "");
    auto clip = Assets::Load<AudioClip>("sounds/cut");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    std::string error;
    EXPECT_FALSE(Assets::Load<AudioClip>("sounds/empty", error));
    EXPECT_EQ(error, "sounds/empty.wav: not a WAV, Ogg Vorbis or MP3 file");
}

TEST(Files, ReadAndMappedFilesHoldExactlyTheBytes) {
    thc_test::ScratchDir dir("files");
    std::string bytes = audiotest::Wav(8000, 1, 20000);  // binary, with zero bytes, over a page
    Write(dir.path() / "a.bin", bytes);
    Write(dir.path() / "empty.bin", "");
    EXPECT_EQ(ReadFile(dir.path() / "a.bin"), bytes);
    EXPECT_EQ(ReadFile(dir.path() / "empty.bin"), "");
    EXPECT_EQ(MappedFile(dir.path() / "a.bin").bytes(), bytes);
    MappedFile empty(dir.path() / "empty.bin");
    EXPECT_TRUE(empty.ok());
    EXPECT_TRUE(empty.bytes().empty());
    // Nothing to read: no file, or a folder.
    for (const auto& missing : {dir.path() / "none.bin", dir.path()}) {
        EXPECT_FALSE(ReadFile(missing)) << missing;
        EXPECT_FALSE(MappedFile(missing).ok()) << missing;
    }
}

}  // namespace
