// The weighted next animation, the clip sampler, pictures loaded from disk,
// the random picture and the two-picture toggle.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/shell/RandomNextAnimation.h"
#include "game/shell/RandomSpriteHolder.h"
#include "game/shell/SpriteLoader.h"
#include "game/shell/ToggleSpriteSwap.h"
#include "game/widgets/SimpleAnimator.h"

using engine::GameObject;

namespace {

// Checks five small helpers, each apart from the others. The weighted pick is plain arithmetic and
// runs without an engine; the rest share a fixture with an engine of their own and a scratch
// folder on disk. Those tests set up a component, step frames where it works over time, and then
// read what the object shows. Pictures are compared by pointer, so a match means the very same
// sprite and not one that looks alike.
TEST(RandomNextAnimationTest, WeightsOneOneTwoPickByRunningSums) {
    game::RandomNextAnimation pick;
    pick.probabilities = {1, 1, 2};
    pick.Awake();
    EXPECT_EQ(pick.count, 3);
    EXPECT_EQ(pick.probabilitiesSum, (std::vector<float>{1, 2, 4}));
    struct Case {
        float r;
        // Indices start at 1 and each range leaves out its upper end: with sums 1, 2 and 4, a draw
        // of 0.99 gives 1, while exactly 1 already gives 2. A draw equal to the total, 4, lies
        // past every range and falls back to 1.
        int index;
    } cases[] = {{0, 1}, {0.99f, 1}, {1, 2}, {1.99f, 2}, {2, 3}, {3.99f, 3}, {4, 1}};
    for (auto c : cases) EXPECT_EQ(pick.IndexFor(c.r), c.index) << c.r;
    // Over many uniform draws: a quarter, a quarter and a half.
    int counts[4] = {};
    // Draws run from 0 to 4 in steps of 0.001. Index 1 gets i = 0 to 999 and also the last draw,
    // 4, so 1001 in all; the tolerance of 2 covers that and float rounding.
    for (int i = 0; i <= 4000; ++i) counts[pick.IndexFor(4.f * static_cast<float>(i) / 4000)]++;
    EXPECT_NEAR(counts[1], 1000, 2);
    EXPECT_NEAR(counts[2], 1000, 2);
    EXPECT_NEAR(counts[3], 2000, 2);
}

struct UtilitiesTest : ::testing::Test {
    std::filesystem::path Dir() {
        // The process id keeps test runs that go on at the same time out of each other's folder.
        auto d = std::filesystem::temp_directory_path() / ("thc_utilities_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }
    // Dir() creates the folder if it is not there, so this also works for tests that never wrote a
    // file.
    void TearDown() override { std::filesystem::remove_all(Dir()); }
    engine::Engine engine;
};

TEST_F(UtilitiesTest, SimpleAnimatorPlaysAClipOnceAndShowsAnyFrame) {
    std::string error;
    auto clip = engine::AnimationClip::Parse(
        R"({ "length": 1, "curves": [ { "path": "", "type": "Transform", "property": "localPosition.x",
             "keys": [[0, 0], [1, 10]] } ] })",
        "rise", error);
    ASSERT_TRUE(clip) << error;
    GameObject* obj = GameObject::Create("Sign");
    auto* anim = obj->AddComponent<game::SimpleAnimator>();
    anim->Instance(clip);
    EXPECT_NE(obj->GetComponent<engine::Animator>(), nullptr);
    // The curve is a straight line from 0 to 10, so a quarter of the clip shows 2.5.
    anim->SetAnimationProgress(0.25f);
    EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 2.5f);
    // The 2 is the speed. Playing starts again from the beginning, so the 2.5 set before is gone
    // at once.
    anim->PlayOnce(2);
    EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 0);
    for (int i = 0; i < 15; ++i) engine.Step(1.0 / 60);
    // Each frame shows the clip where it is, then moves on by the frame time x 2
    // (the first frame moved on by nothing: no time had passed yet).
    EXPECT_NEAR(obj->transform().localPosition().x, 10.f * 14 * 2 / 60, 0.01f);
    // With these, 34 frames have counted, 34 x 2 / 60 or about 1.13 seconds, past the clip's
    // length of 1. It must stop and hold its last value.
    for (int i = 0; i < 20; ++i) engine.Step(1.0 / 60);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 10);
}

TEST_F(UtilitiesTest, LoadNewSpriteFallsBackToTheDefault) {
    auto fallback = std::make_shared<engine::Sprite>();
    auto picture = engine::Bitmap::Create(8, 4);
    std::string error;
    ASSERT_TRUE(engine::SavePng(*picture, Dir() / "wall.png", error)) << error;
    // The file exists but cannot be decoded, a different failure from a missing one. The temporary
    // stream closes at the end of the statement, so the text is on disk before the load.
    std::ofstream(Dir() / "broken.png") << "not a picture";

    auto sprite = game::LoadNewSprite((Dir() / "wall.png").string(), fallback, 50, false);
    ASSERT_NE(sprite, fallback);
    EXPECT_EQ(sprite->size(), (engine::Vec2{8, 4}));
    EXPECT_EQ(sprite->pixelsPerUnit(), 50);
    EXPECT_EQ(sprite->pivot(), (engine::Vec2{0, 0}));
    EXPECT_EQ(game::LoadNewSprite((Dir() / "missing.png").string(), fallback, 50, true), fallback);
    EXPECT_EQ(game::LoadNewSprite((Dir() / "broken.png").string(), fallback, 50, true), fallback);
}

TEST_F(UtilitiesTest, RandomSpriteHolderShowsOneOfItsPictures) {
    auto a = std::make_shared<engine::Sprite>(), b = std::make_shared<engine::Sprite>();
    for (int i = 0; i < 6; ++i) {
        auto owned = std::make_unique<GameObject>("Plant");
        auto* r = owned->AddComponent<engine::SpriteRenderer>();
        // The list is filled before the object joins the scene, so it is complete when the first
        // frame runs.
        owned->AddComponent<game::RandomSpriteHolder>()->sprites = {a, b};
        engine.activeScene()->AddRoot(std::move(owned));
        engine.Step(1.0 / 60);
        // The choice is random, so either picture is right; six rounds give both a chance to come
        // up.
        EXPECT_TRUE(r->sprite == a || r->sprite == b);
    }
}

TEST_F(UtilitiesTest, ToggleSpriteSwapShowsTheOnAndTheOffPicture) {
    auto off = std::make_shared<engine::Sprite>(), on = std::make_shared<engine::Sprite>();
    GameObject* obj = GameObject::Create("Sound", nullptr, true);
    auto* image = obj->AddComponent<engine::Image>();
    // The toggle is never given the off picture. It takes the one the image shows at the start, so
    // this must be set before the first frame.
    image->sprite = off;
    auto* toggle = obj->AddComponent<game::ToggleSpriteSwap>();
    toggle->targetGraphic = image;
    toggle->StateOnSprite = on;
    engine.Step(1.0 / 60);
    // Off before it was ever on: the image must keep the picture it began with.
    toggle->SetIsOn(false);
    EXPECT_EQ(image->sprite, off);
    toggle->SetIsOn(true);
    EXPECT_EQ(image->sprite, on);
    toggle->SetIsOn(false);
    EXPECT_EQ(image->sprite, off);
}

}  // namespace
