// The blurred level behind the level's panels: drawn once when a panel
// opens, shown over the whole view while it is open, with the level itself
// no longer drawn behind it, and gone when the panel closes. A run whose
// frames nobody sees or captures plays the same without drawing the still.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HeadlessRunner.h"
#include "engine/platform/sdlApp.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenRenderModule.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dialog/Dialog.h"
#include "game/progress/ProfileManager.h"
#include "game/progress/ShopPanel.h"
#include "game/screen/BlureCameraPostFxRenderer.h"
#include "game/shell/GameController.h"
#include "support/ScratchDir.h"
#include "support/ScriptedLevelRun.h"

namespace {

// Frames of this engine are captured, as in a screenshot run.
void CaptureFrames(engine::Engine& engine) {
    // The blur component draws its still when somebody will see the frames. Announcing screenshots
    // is what makes this engine count as seen; an engine without this module keeps Renders() at 0.
    auto offscreen = std::make_shared<engine::OffscreenRenderModule>();
    offscreen->ExpectScreenshots();
    engine.AddModule(offscreen);
}

engine::GameObject* Backdrop() {
    engine::Camera* camera = engine::Camera::main();
    // Find also returns the backdrop while it is inactive, which lets the tests check that it is
    // hidden. The result is null when there is no main camera.
    return camera ? camera->gameObject()->Find("BlurredLevel") : nullptr;
}

int Renders() {
    engine::GameObject* backdrop = Backdrop();
    // -1 means that there is no backdrop at all, which keeps a missing object apart from a
    // backdrop that has drawn nothing, 0.
    return backdrop ? backdrop->GetComponent<game::BlureCameraPostFxRenderer>()->renders : -1;
}

engine::GameObject* InGameMenu() {
    // The menu is closed when the tests ask for it, so it cannot be looked up as an active object.
    // The search starts from the active Cafe and follows the path down to the inactive child.
    engine::GameObject* cafe = engine::GameObject::FindActive("Cafe");
    return cafe ? cafe->Find("Interface/InterfacePanel/InGameMenu/Menu") : nullptr;
}

TEST(BlurBehindPanels, TheMenuOpensOverAStillBlurredOncePerOpening) {
    engine::Screen::headless().SetSize(1280, 720);
    game::GameController::CurrentLevelNumber = 0;  // no story dialog in front
    thc_test::ScratchDir dir("blur_panels");
    engine::Engine engine(thc_test::EngineIn(dir));
    CaptureFrames(engine);
    ASSERT_TRUE(engine.LoadSceneNow("level_1")) << engine.lastLoadError();
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    };
    step(30);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    engine::GameObject* backdrop = camera->gameObject()->Find("BlurredLevel");
    ASSERT_TRUE(backdrop);
    auto* blur = backdrop->GetComponent<game::BlureCameraPostFxRenderer>();
    // While the still is shown the camera stops seeing the level at z 0. The far plane is kept
    // here to check that closing the menu puts back the exact value.
    const float farPlane = camera->farClipPlane;
    EXPECT_FALSE(backdrop->activeSelf()) << "no panel is open during play";

    engine::GameObject* menu = InGameMenu();
    ASSERT_TRUE(menu);
    // The second round shows that a new opening draws a new still instead of showing the old one
    // again: renders is 1 in the first round and 2 in the second.
    for (int opening = 1; opening <= 2; ++opening) {
        menu->SetActive(true);
        step(1);
        EXPECT_TRUE(backdrop->activeInHierarchy()) << "the still shows in the frame the menu opens";
        step(60);
        EXPECT_EQ(blur->renders, opening) << "one still per opening, however long the menu stays";

        // The still covers the camera's whole view, in front of the level,
        // which the camera no longer draws.
        auto* shown = backdrop->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(shown->sprite);
        const engine::Rect r = shown->bounds();
        const engine::Vec3 c = camera->transform().position();
        // An orthographic size is half the height of the view. The view is therefore twice that
        // high and, at 1280 by 720, 16/9 times as wide as it is high, centred on the camera.
        const float halfH = camera->orthographicSize, halfW = halfH * camera->aspect();
        EXPECT_NEAR(r.x, c.x - halfW, 0.05f);
        EXPECT_NEAR(r.width, 2 * halfW, 0.05f);
        EXPECT_NEAR(r.height, 2 * halfH, 0.05f);
        EXPECT_TRUE(camera->Sees(backdrop->transform().position().z));
        EXPECT_FALSE(camera->Sees(0)) << "the level behind the still is not drawn";

        // A picture of the café, softened: not one flat colour, and no
        // sharp step between neighbouring pixels.
        const engine::Bitmap& px = shown->sprite->PixelsFor(1);
        ASSERT_GT(px.width(), 100);
        int lo = 255, hi = 0, step_ = 0;
        for (int y = 0; y < px.height(); ++y)
            for (int x = 1; x < px.width(); ++x) {
                // One colour channel is enough here. Each pixel is compared with its left
                // neighbour, which is why x starts at 1.
                const int v = px.At(x, y)[1], left = px.At(x - 1, y)[1];
                lo = std::min(lo, v);
                hi = std::max(hi, v);
                step_ = std::max(step_, std::abs(v - left));
            }
        // The two limits work against each other: a flat picture would fail the first, and an
        // unblurred one with hard edges the second.
        EXPECT_GT(hi - lo, 40);
        EXPECT_LT(step_, 48);

        // This is done in the last round, because the extra still would upset the count of one per
        // opening. Two openings and one resize make 3, and 30 more frames at the new size must not
        // add to it.
        if (opening == 2) {
            // A window resized under the open menu: the still is drawn again for it.
            engine::Screen::headless().SetSize(1024, 768);
            step(3);
            EXPECT_EQ(blur->renders, 3);
            EXPECT_NEAR(shown->bounds().height, 2 * camera->orthographicSize, 0.05f);
            step(30);
            EXPECT_EQ(blur->renders, 3);
        }
        menu->SetActive(false);
        step(2);
        EXPECT_FALSE(backdrop->activeSelf());
        EXPECT_EQ(camera->farClipPlane, farPlane);
    }
    // The headless screen is shared between tests, so the size changed by the resize is put back.
    engine::Screen::headless().SetSize(1280, 720);
}

TEST(BlurBehindPanels, TheStoryDialogOpensOverOneStillOnceTheShopCloses) {
    thc_test::ScriptedLevelRun run("blur_dialog", 1, false);
    CaptureFrames(run.engine());
    game::GameController::CurrentLevelNumber = 1;
    game::ProfileManager::SetProperty("UpgradeMoney", 100);  // the shop stays open
    int frame = 0;
    // The checks happen inside the frame callback and are kept in these flags, to be tested once
    // the run is over. A flag whose frame was never reached stays false and fails its test.
    bool shopOverLevel = false, dialogBlurred = false, linesKeepStill = false, gone = false;
    engine::RunOptions ro;
    ro.maxSeconds = 10;
    ro.beforeFrame = [&] {
        ++frame;
        auto* dialog = engine::GameObject::FindActive("Dialog");
        auto* shop = engine::GameObject::FindActive("ShopPanel");
        if (frame == 30) {
            // The shop shows the level itself, unblurred.
            shopOverLevel = shop && shop->activeInHierarchy() && !Backdrop()->activeSelf() && Renders() == 0;
            // The dialog comes up when the shop closes. It is looked for two frames later, at
            // frame 32, so that the dialog and its backdrop have had time to become active.
            shop->GetComponent<game::ShopPanel>()->Close();
        }
        if (frame == 32) dialogBlurred = dialog && dialog->activeInHierarchy() && Backdrop()->activeSelf();
        // Moving on to another line changes the dialog but does not open it again, so at frame 60
        // the count must still be 1.
        if (frame == 40 || frame == 50) dialog->GetComponent<game::Dialog>()->Next();
        if (frame == 60) {
            linesKeepStill = Backdrop()->activeSelf() && Renders() == 1;
            dialog->GetComponent<game::Dialog>()->HidePanel();
        }
        if (frame == 62) gone = !Backdrop()->activeSelf() && Renders() == 1;
    };
    // The run ends right after the last check, at frame 62. The ten seconds above are just a
    // ceiling in case that frame is not reached.
    ro.stopWhen = [&] { return frame >= 62; };
    engine::RunResult res = engine::RunHeadless(run.engine(), "level_1", ro);
    ASSERT_TRUE(res.ok) << res.error;
    EXPECT_TRUE(shopOverLevel);
    EXPECT_TRUE(dialogBlurred) << "the dialog opens over the blurred level";
    EXPECT_TRUE(linesKeepStill) << "one still for the whole dialog, whatever its lines";
    EXPECT_TRUE(gone);
    // The level number is static and would carry over into the next test, where level 1 could
    // bring up a story dialog.
    game::GameController::CurrentLevelNumber = 0;
}

// The menu opened in frame 30 of level 1; the state a minute later, and the
// stills drawn.
struct MenuRun {
    // The engine is destroyed when OpenTheMenu returns, so everything to be compared is copied out
    // into plain values.
    uint64_t checksum = 0;
    int renders = -1;
    bool clipped = false;
};

MenuRun OpenTheMenu(bool captured) {
    engine::Screen::headless().SetSize(1280, 720);
    game::GameController::CurrentLevelNumber = 0;
    thc_test::ScratchDir dir("blur_unseen");
    engine::Engine engine(thc_test::EngineIn(dir));
    if (captured) CaptureFrames(engine);
    EXPECT_TRUE(engine.LoadSceneNow("level_1")) << engine.lastLoadError();
    MenuRun r;
    for (int frame = 1; frame <= 90; ++frame) {
        // The menu opens before step 30 and the loop ends with step 90, so it is open for 61
        // steps, about one second of game time.
        if (frame == 30) InGameMenu()->SetActive(true);
        engine.Step(1.0 / 60);
    }
    r.checksum = engine.StateChecksum();
    r.renders = Renders();
    engine::Camera* camera = engine::Camera::main();
    // The backdrop is active and the camera no longer sees z 0, where the level lies. This can
    // hold whether or not a still was drawn.
    r.clipped = Backdrop()->activeSelf() && !camera->Sees(0);
    return r;
}

TEST(BlurBehindPanels, ARunNobodySeesDrawsNoStillAndPlaysTheSame) {
    // The two runs follow each other, each with an engine and a data folder of its own. The
    // capture module is the one difference between them, so a differing checksum would mean that
    // drawing the still had touched the state of play.
    const MenuRun seen = OpenTheMenu(true), unseen = OpenTheMenu(false);
    EXPECT_EQ(seen.renders, 1);
    EXPECT_EQ(unseen.renders, 0) << "a simulation draws no still";
    EXPECT_TRUE(unseen.clipped) << "the panel still opens over the backdrop";
    EXPECT_EQ(seen.checksum, unseen.checksum) << "drawing the still or not changes nothing in play";
}

// threehearts --headless: with a screenshot asked for, the still is drawn
// (the picture shows it); without, the run only plays.
TEST(BlurBehindPanels, AHeadlessRunDrawsTheStillOnlyForScreenshots) {
    struct Case {
        bool screenshot;
        int renders;
    };
    game::GameController::CurrentLevelNumber = 0;
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.screenshot ? "with a screenshot" : "without");
        thc_test::ScratchDir dir("blur_headless");
        engine::AppOptions o;
        o.headless = true;
        o.scene = "level_1";
        o.seconds = 1;
        o.dataDir = dir.path().string();
        if (c.screenshot) o.screenshot = (dir.path() / "level.png").string();
        int frame = 0;
        o.driveHeadless = [&frame](engine::RunOptions& ro) {
            // The run may already have a frame callback of its own. It is kept and called first,
            // so opening the menu adds to it and does not replace it.
            auto before = std::move(ro.beforeFrame);
            ro.beforeFrame = [&frame, before] {
                if (before) before();
                if (++frame == 20) InGameMenu()->SetActive(true);
            };
            return true;
        };
        int renders = -1;
        o.headlessEnded = [&renders](const engine::RunResult&) {
            // The count is read from this callback, while the scene is still there to be searched.
            // Without a scene Renders() would give -1, which matches neither case.
            renders = Renders();
            return 0;
        };
        EXPECT_EQ(engine::RunApp(o), 0);
        EXPECT_EQ(renders, c.renders);
        // The picture has to exist exactly when it was asked for, so the run without a screenshot
        // is also shown to write none.
        EXPECT_EQ(std::filesystem::exists(dir.path() / "level.png"), c.screenshot);
    }
    engine::Screen::headless().SetSize(1280, 720);
}

}  // namespace
