// The wallpapers: pages by file name without wrapping, an empty folder shows
// an empty state, and Save copies both sizes under names that keep the
// picture's own format, never over the player's files.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/App.h"
#include "engine/render/ImageCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/extras/WallpapersPanelCE.h"
#include "game/progress/ProfileFixture.h"
#include "game/shell/GameController.h"
#include "game/text/TextReplaceController.h"
#include "support/ScratchDir.h"

using namespace game;

namespace {

// Each test gets its own asset root with one folder per picture size. The tests fill those folders
// first and build the panel afterwards, so what the panel loads is decided by the files on disk
// when MakePanel runs.
class WallpapersPanelCETest : public ProfileFixture {
  protected:
    // The asset root is assigned and both size folders are made before the base SetUp runs, so
    // whatever the base does with assets_ already sees the scratch folder.
    void SetUp() override {
        assets_ = scratch.path();
        wallpapers = scratch.path() / "StreamingAssets" / "Wallpapers";
        std::filesystem::create_directories(wallpapers / "1440X1080");
        std::filesystem::create_directories(wallpapers / "1920X1080");
        ProfileFixture::SetUp();
    }
    // Writes a blank PNG whatever extension the name carries, so a file called notes.txt still
    // holds a valid picture and can be left out only because of its name. A failed ASSERT leaves
    // this helper alone, not the test that called it.
    void Picture(const std::string& size, const std::string& name, int w, int h) {
        std::string error;
        ASSERT_TRUE(engine::SavePng(*engine::Bitmap::Create(w, h), wallpapers / size / name, error)) << error;
    }
    // The object stays inactive until its three fields are assigned, so the component wakes with
    // them in place. Adding it to an active object would wake it with empty fields.
    WallpapersPanelCE* MakePanel() {
        auto* panel = engine::GameObject::Create("WallpapersPanel", nullptr, true);
        panel->SetActive(false);
        auto* w = panel->AddComponent<WallpapersPanelCE>();
        w->CurrentWallpaperImage =
            engine::GameObject::Create("Wallpaper", panel, true)->AddComponent<engine::Image>();
        w->CurrentWallpaperText =
            engine::GameObject::Create("Counter", panel, true)->AddComponent<engine::Text>();
        w->SaveText = engine::GameObject::Create("SaveText", panel, true)->AddComponent<engine::Text>();
        panel->SetActive(true);
        engine_->Step(1.0 / 60);
        return w;
    }
    thc_test::ScratchDir scratch{"wallpapers"};
    std::filesystem::path wallpapers;
};

TEST_F(WallpapersPanelCETest, PagesByNameWithoutWrapping) {
    // The files are written out of order and each has its own width, so the width on screen tells
    // which one is showing: 4 for a_cafe, 8 for b_terrace and 12 for c_kitchen.
    Picture("1440X1080", "b_terrace.png", 8, 6);
    Picture("1440X1080", "a_cafe.png", 4, 3);
    Picture("1440X1080", "c_kitchen.png", 12, 9);
    Picture("1440X1080", "a_cafe.png.meta", 4, 3);
    Picture("1440X1080", "notes.txt", 4, 3);
    // A folder passes a check on the extension alone, yet the count below stays at 3.
    std::filesystem::create_directories(wallpapers / "1440X1080" / "broken.png");  // not a picture
    auto* w = MakePanel();
    ASSERT_EQ(w->_sprites4X3.size(), 3u);
    auto shown = [&] { return w->CurrentWallpaperImage->sprite->size().x; };
    EXPECT_EQ(w->CurrentWallpaperText->text, "1/3");
    EXPECT_EQ(shown(), 4);
    w->PreviousWallpaper();
    EXPECT_EQ(w->CurrentWallpaperText->text, "1/3");
    w->NextWallpaper();
    w->NextWallpaper();
    EXPECT_EQ(w->CurrentWallpaperText->text, "3/3");
    EXPECT_EQ(shown(), 12);
    // Already on the last page: wrapping would give 1/3 and width 4 here.
    w->NextWallpaper();
    EXPECT_EQ(w->CurrentWallpaperText->text, "3/3");
    EXPECT_EQ(shown(), 12);
    w->PreviousWallpaper();
    EXPECT_EQ(w->CurrentWallpaperText->text, "2/3");
    EXPECT_EQ(shown(), 8);
}

TEST_F(WallpapersPanelCETest, NoWallpapersShowsAnEmptyStateAndSavesNothing) {
    // Removes the folder itself and not just its contents, so listing it fails with the system
    // error expected in the log.
    std::filesystem::remove_all(wallpapers);
    auto* w = MakePanel();
    EXPECT_TRUE(Logged("Error No such file or directory while loading wallpaper sprites."));
    EXPECT_FALSE(w->CurrentWallpaperImage->enabled());
    EXPECT_EQ(w->CurrentWallpaperText->text, TextReplaceController::GetText("wallpapers_none"));
    // Both calls run with no sprites at all. Saving logs the bad index and does not even create
    // the images folder.
    w->NextWallpaper();
    w->SaveCurrentWallpaper();
    EXPECT_TRUE(Logged("WallpapersPanelCE - sprite index is out of range."));
    EXPECT_FALSE(std::filesystem::exists(GameController::ImagesSavePath()));
}

TEST_F(WallpapersPanelCETest, SaveCopiesBothSizesKeepingTheFormatAndOnlyWhatExists) {
    Picture("1440X1080", "cafe.png", 4, 3);
    Picture("1920X1080", "cafe.png", 16, 9);
    // Picture can only write PNG data, so a real JPEG comes from the test data.
    std::filesystem::copy_file(THC_TEST_DATA "/extras/cafe_night.jpg",
                               wallpapers / "1440X1080" / "cafe_night.jpg");
    auto* w = MakePanel();
    ASSERT_EQ(w->_sprites4X3.size(), 2u) << "a JPEG wallpaper loads too";
    const auto folder = dir_ / "Documents" / "Three Hearts Cafe_Images";
    EXPECT_EQ(GameController::ImagesSavePath(), folder);
    // Taken before any save: a successful save leaves this text as it was, and a failed one
    // replaces it.
    const std::string saved = w->SaveText->text;

    // The panel opens on cafe.png, which sorts ahead of cafe_night.jpg. The size goes into the
    // saved name because both copies land in one folder.
    w->SaveCurrentWallpaper();
    EXPECT_EQ(std::filesystem::file_size(folder / "Three Hearts Cafe cafe 4x3.png"),
              std::filesystem::file_size(wallpapers / "1440X1080" / "cafe.png"));
    EXPECT_EQ(std::filesystem::file_size(folder / "Three Hearts Cafe cafe 16x9.png"),
              std::filesystem::file_size(wallpapers / "1920X1080" / "cafe.png"));
    EXPECT_EQ(w->SaveText->text, saved);

    // The night picture has no 16:9 size: only the 4:3 one is copied, as a JPEG.
    w->NextWallpaper();
    w->SaveCurrentWallpaper();
    EXPECT_TRUE(std::filesystem::exists(folder / "Three Hearts Cafe cafe_night 4x3.jpg"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Three Hearts Cafe cafe_night 16x9.jpg"));
    EXPECT_EQ(w->SaveText->text, saved);
    // Two copies of cafe and one of cafe_night make three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3);

    // Saving again changes nothing in the folder.
    w->PreviousWallpaper();
    w->SaveCurrentWallpaper();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3);
}

TEST_F(WallpapersPanelCETest, AFailedSaveShowsAnErrorInsteadOfTheConfirmation) {
    Picture("1440X1080", "cafe.png", 4, 3);
    auto* w = MakePanel();
    const std::string saved = w->SaveText->text;
    // A file where the images folder belongs: nothing can be written.
    std::filesystem::create_directories(dir_ / "Documents");
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // save. Documents has to exist first or the stream could not create it.
    std::ofstream(GameController::ImagesSavePath()) << "in the way";
    w->SaveCurrentWallpaper();
    EXPECT_NE(w->SaveText->text, saved);
}

}  // namespace
