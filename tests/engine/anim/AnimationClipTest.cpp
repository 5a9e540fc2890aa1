// Sampling clips: interpolation between keys, child paths, the active flag,
// picture keys, and the clip file's errors.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// A stand-in for a picture asset and a component showing one, so clips can
// key pictures without the drawing module.
class TestPicture : public Asset {};

class PictureHolder : public Component {
    THC_COMPONENT(PictureHolder, Component)
  public:
    std::shared_ptr<Asset> picture;
};
THC_REGISTER_COMPONENT(PictureHolder)

[[maybe_unused]] const bool kPictureBinding = [] {
    // The binding is registered while this static is being initialised, so it is in place before a
    // test here parses a clip that names PictureHolder. The bool has no other use than to give the
    // lambda a moment to run.
    AssetBinding b;
    b.load = [](const std::string& path, std::string& error) -> std::shared_ptr<Asset> {
        // This one path stands for an asset that cannot be found. A loader reports failure by
        // returning null with the reason in error, and the refusal test below expects that reason
        // inside the parser's own message.
        if (path == "pictures/missing") {
            error = "asset \"pictures/missing\" not found";
            return nullptr;
        }
        // Each call makes a new object, so the sampling test tells pictures apart by the name,
        // which is set to the path, and not by pointer.
        auto p = std::make_shared<TestPicture>();
        p->SetName(path);
        return p;
    };
    b.apply = [](GameObject& o, const std::shared_ptr<Asset>& a) {
        // An object without a PictureHolder is passed over silently. A null key arrives as a null
        // pointer and clears the picture, which is what the samples after 0.8 seconds rely on.
        if (auto* h = o.GetComponent<PictureHolder>()) h->picture = a;
    };
    // These two strings are the ones a curve gives as its "type" and "property", so they must
    // match the clip texts in this file exactly.
    AnimationBindings::RegisterAsset("PictureHolder", "picture", std::move(b));
    return true;
}();

// Every clip is parsed under the same made-up path, which the refusal test then looks for in each
// error.
std::shared_ptr<AnimationClip> ParseClip(const std::string& text, std::string& error) {
    return AnimationClip::Parse(text, "anim/test.json", error);
}

// Each curve covers a different case: a plain line, a stepped value whose last key comes before
// the clip's end, an angle whose first key comes after the start, flags, pictures with a null key,
// and a path that matches no object below the hero and must be skipped without harm. The line
// comment inside the text also shows that the parser accepts comments.
constexpr const char* kWalk = R"({
  // a walk cycle of one second
  "length": 1,
  "curves": [
    { "path": "", "type": "Transform", "property": "localPosition.x", "keys": [[0, 0], [1, 10]] },
    { "path": "Body/Arm", "type": "Transform", "property": "localScale.y",
      "interpolation": "Constant", "keys": [[0, 1], [0.5, 2]] },
    { "path": "Body/Arm", "type": "Transform", "property": "localEulerAngles.z", "keys": [[0.25, 0], [0.75, 90]] },
    { "path": "Hat", "type": "GameObject", "property": "active", "keys": [[0, 1], [0.5, 0], [0.9, 1]] },
    { "path": "", "type": "PictureHolder", "property": "picture",
      "keys": [[0, "pictures/walk_0"], [0.5, "pictures/walk_1"], [0.8, null]] },
    { "path": "Nobody/Here", "type": "Transform", "property": "localPosition.y", "keys": [[0, 5]] }
  ]
})";

// Builds the objects that kWalk's paths name, counted from the hero: the empty path is the hero
// itself, and "Body/Arm" is a grandchild. The object and component pointers are plain ones that
// the fixture never deletes.
class AnimationClipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hero = GameObject::Create("Hero");
        holder = hero->AddComponent<PictureHolder>();
        // The inner call runs first and makes Body under the hero; its result is the parent of
        // Arm, which gives the path "Body/Arm".
        arm = GameObject::Create("Arm", GameObject::Create("Body", hero));
        hat = GameObject::Create("Hat", hero);
        std::string error;
        clip = ParseClip(kWalk, error);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use clip
        // without checking it for null.
        ASSERT_TRUE(clip) << error;
    }
    // Declared first, so the engine exists before SetUp creates any object and is destroyed only
    // after the clip has been released.
    Engine engine;
    GameObject *hero = nullptr, *arm = nullptr, *hat = nullptr;
    PictureHolder* holder = nullptr;
    std::shared_ptr<AnimationClip> clip;
};

TEST_F(AnimationClipTest, SamplesEveryCurveAtAnyTime) {
    struct Case {
        float time, x, armScaleY, armAngle;
        bool hatShown;
        const char* picture;  // nullptr: none
    };
    // At 0.6 the line gives x = 6, and the arm is (0.6 - 0.25) / 0.5 = 0.7 of the way to 90
    // degrees, which is 63. Flags and pictures do not blend: the hat stays hidden from 0.5 until
    // the key at 0.9, although a blend of its keys at 0.6 would already be above zero. At 0.85 the
    // null key at 0.8 has removed the picture.
    const Case cases[] = {
        {0.f, 0.f, 1.f, 0.f, true, "pictures/walk_0"},
        {0.25f, 2.5f, 1.f, 0.f, true, "pictures/walk_0"},
        {0.5f, 5.f, 2.f, 45.f, false, "pictures/walk_1"},
        {0.6f, 6.f, 2.f, 63.f, false, "pictures/walk_1"},
        {0.85f, 8.5f, 2.f, 90.f, false, nullptr},
        {1.f, 10.f, 2.f, 90.f, true, nullptr},
        {-1.f, 0.f, 1.f, 0.f, true, "pictures/walk_0"},  // before the start: the first frame
        {7.f, 10.f, 2.f, 90.f, true, nullptr},           // past the end: the last frame
    };
    // All cases run on the same hero, so a value that a sample failed to write would show up as a
    // leftover from the case before. The jump from 1 back to -1 has to restore the first frame in
    // full.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        clip->SampleAnimation(hero, c.time);
        EXPECT_NEAR(hero->transform().localPosition().x, c.x, 1e-4);
        EXPECT_FLOAT_EQ(arm->transform().localScale().y, c.armScaleY);
        EXPECT_NEAR(arm->transform().localEulerAngles().z, c.armAngle, 1e-3);
        EXPECT_EQ(hat->activeSelf(), c.hatShown);
        if (c.picture) {
            // Must be fatal, because the next line dereferences the picture.
            ASSERT_TRUE(holder->picture);
            EXPECT_EQ(holder->picture->name(), c.picture);
        } else {
            EXPECT_FALSE(holder->picture);
        }
    }
}

TEST_F(AnimationClipTest, LeavesWhatItDoesNotAnimate) {
    hero->transform().SetLocalPosition({3, 4, 5});
    // The y scale starts at 1 so that the change to 2 is visible; x and z get odd values that have
    // no curve and must survive.
    arm->transform().SetLocalScale({7, 1, 9});
    clip->SampleAnimation(hero, 0.5f);
    // Only x is written: halfway along the line from 0 to 10 is 5, while y and z keep the 4 and 5
    // set above. The arm's stepped scale takes the value of the key lying exactly on 0.5.
    EXPECT_EQ(hero->transform().localPosition(), Vec3(5, 4, 5));
    EXPECT_EQ(arm->transform().localScale(), Vec3(7, 2, 9));
    clip->SampleAnimation(nullptr, 0.5f);  // nothing to animate: nothing happens
}

// A player keeps where each curve was last sampled; whatever order the times
// come in (on, back, on key times, across a jump where two keys share a time,
// before the first and after the last key), its values are exactly those of a
// fresh sample.
TEST(AnimationClipKept, SamplesExactlyAsAFreshSampleInAnyOrder) {
    Engine engine;
    // Two separate objects, so neither way of sampling can lean on values that the other has
    // written.
    GameObject* kept = GameObject::Create("Kept");
    GameObject* fresh = GameObject::Create("Fresh");
    std::string error;
    // The keys are chosen for the awkward spots: two keys sharing a time inside a line, inside a
    // step and at the very start, curves that begin late or end early, negative zeros, and an
    // angle running past a full turn.
    auto clip = ParseClip(R"({ "length": 2, "curves": [
        { "path": "", "type": "Transform", "property": "localPosition.x",
          "keys": [[0.2, -0.0], [0.5, 3], [0.5, 8], [1, -2], [1.5, 0.1]] },
        { "path": "", "type": "Transform", "property": "localPosition.y", "interpolation": "Constant",
          "keys": [[0, 1], [0.4, 2], [0.4, 3], [1.2, -0.0]] },
        { "path": "", "type": "Transform", "property": "localEulerAngles.z", "keys": [[0.3, 10], [0.9, 370]] },
        { "path": "", "type": "Transform", "property": "localScale.x", "keys": [[0, 2], [0, 4], [2, 4.5]] } ] })",
                          error);
    ASSERT_TRUE(clip) << error;
    // Carries the memory from one sample to the next, so the same object has to be passed for
    // every sample of kept. The overload without it starts afresh each time.
    ClipTargets targets;
    // The order matters more than the values. It stays on 0.5 twice, goes just past it and back to
    // 0.4, steps to either side of 0.4, runs to the end, and then jumps backwards and forwards
    // over several keys at once.
    const float times[] = {0, 0.1f, 0.2f, 0.35f, 0.5f,  0.5f, 0.51f, 0.4f, 0.39f, 0.41f, 1,   1.25f,
                           2, 1.5f, 0.9f, 0.3f,  0.25f, 1.2f, 1.19f, 0.6f, 0.2f,  0.f,   0.7f};
    for (float t : times) {
        SCOPED_TRACE(t);
        clip->SampleAnimation(kept, t, targets);
        clip->SampleAnimation(fresh, t);
        const Transform &k = kept->transform(), &f = fresh->transform();
        // Negative and positive zero compare equal, so the equality checks below cannot tell them
        // apart. Both position curves contain a -0.0 key, and the sign has to come out the same
        // too.
        EXPECT_EQ(std::signbit(k.localPosition().x), std::signbit(f.localPosition().x));
        EXPECT_EQ(std::signbit(k.localPosition().y), std::signbit(f.localPosition().y));
        EXPECT_EQ(k.localPosition(), f.localPosition());
        // Angles and rotation are compared separately, since 10 and 370 degrees are the same
        // rotation but different angles.
        EXPECT_EQ(k.localEulerAngles(), f.localEulerAngles());
        EXPECT_EQ(k.localRotation(), f.localRotation());
        EXPECT_EQ(k.localScale(), f.localScale());
    }
    // Spot checks of the values themselves: the jump, the step, the line.
    clip->SampleAnimation(kept, 0.5f, targets);
    EXPECT_EQ(kept->transform().localPosition(), Vec3(8, 3, 0));
    // At 0.75 x is halfway from 8 to -2, which is 3. The angle is 0.45 / 0.6 = 0.75 of the way
    // from 10 to 370, which is 280. The scale starts from the later of its two keys at 0, so it is
    // 4 + 0.5 * 0.375 = 4.1875.
    clip->SampleAnimation(kept, 0.75f, targets);
    EXPECT_FLOAT_EQ(kept->transform().localPosition().x, 3);
    EXPECT_FLOAT_EQ(kept->transform().localEulerAngles().z, 280);
    EXPECT_FLOAT_EQ(kept->transform().localScale().x, 4.1875f);
}

// A value that holds all clip long is set again once anything else has moved
// or turned the object, or given it a new kind of transform.
TEST(AnimationClipStill, SetsItsValueAgainAfterOthersMoveTheObject) {
    Engine engine;
    GameObject* hero = GameObject::Create("Hero");
    std::string error;
    auto clip = ParseClip(R"({ "length": 1, "curves": [
        { "path": "", "type": "Transform", "property": "localPosition.x", "keys": [[0, 2]] },
        { "path": "", "type": "Transform", "property": "localEulerAngles.z", "keys": [[0, 270]] } ] })",
                          error);
    ASSERT_TRUE(clip) << error;
    // Shared by all the samples below. With a single key each curve yields the same value at every
    // time, so only the changes made from outside give a sample something to do.
    ClipTargets targets;
    clip->SampleAnimation(hero, 0, targets);
    EXPECT_EQ(hero->transform().localPosition().x, 2);
    EXPECT_EQ(hero->transform().localEulerAngles().z, 270);

    // Moves x away from the clip's 2 and also sets y, which has no curve. The next sample must
    // bring back x and leave y at 1.
    hero->transform().SetLocalPosition({7, 1, 0});
    clip->SampleAnimation(hero, 0.5f, targets);
    EXPECT_EQ(hero->transform().localPosition(), Vec3(2, 1, 0));

    // Turns the object through its rotation and not its angles; the next sample has to put the
    // angle back all the same.
    hero->transform().SetLocalRotation(Quat::Euler(0, 0, 10));
    clip->SampleAnimation(hero, 0.5f, targets);
    EXPECT_EQ(hero->transform().localEulerAngles().z, 270);

    // The object gets another kind of transform while targets still remembers earlier samples. A
    // sample that wrote to anything but the present transform would leave x at the 5 set next.
    hero->MakeRectTransform();
    hero->transform().SetLocalPosition({5, 0, 0});
    clip->SampleAnimation(hero, 0.75f, targets);
    EXPECT_EQ(hero->transform().localPosition().x, 2);
}

// Hides another object when it is shown, as a figure's parts may do.
class HidesWhenShown : public Component {
    THC_COMPONENT(HidesWhenShown, Component)
  public:
    // Not owned, and null until the test sets it, which is why OnEnable checks it.
    GameObject* other = nullptr;

  protected:
    // Runs while the clip is being sampled, at the moment the coat's curve switches the coat on,
    // so a flag changes in the middle of the pass over the curves.
    void OnEnable() override {
        if (other) other->SetActive(false);
    }
};
THC_REGISTER_COMPONENT(HidesWhenShown)

// Objects a clip shows or hides all clip long are put back after anything
// else showed or hid them, in the same frame when it was the clip itself.
TEST(AnimationClipStill, ShowsAndHidesAgainAfterOthersChangeTheFlags) {
    Engine engine;
    GameObject* hero = GameObject::Create("Hero");
    GameObject* cap = GameObject::Create("Cap", hero, false);
    GameObject* coat = GameObject::Create("Coat", hero, false);
    GameObject* scarf = GameObject::Create("Scarf", hero, false);
    // The coat is hidden before the component is added, so its first showing comes from the clip,
    // when other already points to the scarf.
    coat->SetActive(false);
    coat->AddComponent<HidesWhenShown>()->other = scarf;
    std::string error;
    // The order of the curves matters: Coat stands before Scarf, so the scarf's curve is applied
    // after the coat has hidden it. The other way round the scarf would end the sample hidden.
    auto clip = ParseClip(R"({ "length": 1, "curves": [
        { "path": "Cap", "type": "GameObject", "property": "active", "keys": [[0, 0]] },
        { "path": "Coat", "type": "GameObject", "property": "active", "keys": [[0, 0], [0.5, 1]] },
        { "path": "Scarf", "type": "GameObject", "property": "active", "keys": [[0, 1]] } ] })",
                          error);
    ASSERT_TRUE(clip) << error;
    ClipTargets targets;
    clip->SampleAnimation(hero, 0, targets);
    // A second sample with the same values lets the flags settle before they are disturbed from
    // outside.
    clip->SampleAnimation(hero, 0.1f, targets);
    EXPECT_FALSE(cap->activeSelf());
    EXPECT_TRUE(scarf->activeSelf());

    // Both flags are set against what their keys say, one in each direction.
    cap->SetActive(true);
    scarf->SetActive(false);
    clip->SampleAnimation(hero, 0.2f, targets);
    EXPECT_FALSE(cap->activeSelf());
    EXPECT_TRUE(scarf->activeSelf());

    // The coat comes on and hides the scarf; the scarf's key, later in the
    // clip, shows it again in the same sample.
    clip->SampleAnimation(hero, 0.3f, targets);
    clip->SampleAnimation(hero, 0.5f, targets);
    EXPECT_TRUE(coat->activeSelf());
    EXPECT_TRUE(scarf->activeSelf());
    EXPECT_FALSE(cap->activeSelf());
}

// Pictures of the world and of the interface: swapped sprites, faded and
// tinted colour channels, stepped flips and a filling gauge.
TEST(AnimationClipPictures, SamplesSpritesColoursFlipsAndFill) {
    Engine engine;
    GameObject* star = GameObject::Create("Star");
    auto* renderer = star->AddComponent<SpriteRenderer>();
    auto* gauge = GameObject::Create("Gauge", star, true)->AddComponent<Image>();
    std::string error;
    // No length is given, so the clip lasts until its last key, at 1 second. The curves cover
    // three kinds of value: colour channels and the fill, which blend unless marked Constant,
    // flags, and sprites.
    auto clip = ParseClip(R"({ "curves": [
      { "path": "", "type": "SpriteRenderer", "property": "sprite",
        "keys": [[0, "sprites/ui/star_gray"], [0.5, "sprites/ui/star_gold"]] },
      { "path": "", "type": "SpriteRenderer", "property": "color.a", "keys": [[0, 0], [1, 1]] },
      { "path": "", "type": "SpriteRenderer", "property": "color.g", "interpolation": "Constant",
        "keys": [[0, 1], [0.5, 0.2]] },
      { "path": "", "type": "SpriteRenderer", "property": "flipX", "keys": [[0, 0], [0.5, 1]] },
      { "path": "", "type": "SpriteRenderer", "property": "flipY", "keys": [[0, 1], [0.75, 0]] },
      { "path": "Gauge", "type": "Image", "property": "fillAmount", "keys": [[0, 0], [1, 1]] },
      { "path": "Gauge", "type": "Image", "property": "color.b", "keys": [[0, 1], [1, 0]] },
      { "path": "Gauge", "type": "Image", "property": "sprite",
        "keys": [[0, "sprites/ui/heart"], [0.8, null]] } ] })",
                          error);
    ASSERT_TRUE(clip) << error;
    auto gray = Assets::Load<Sprite>("sprites/ui/star_gray");
    auto gold = Assets::Load<Sprite>("sprites/ui/star_gold");
    auto heart = Assets::Load<Sprite>("sprites/ui/heart");
    // A null sprite here would make the picture checks below meaningless, since a null could then
    // match a null.
    ASSERT_TRUE(gray && gold && heart);
    struct Case {
        float time;
        std::shared_ptr<Sprite> sprite;
        float alpha, green;
        bool flipX, flipY;
        float fill, blue;
        std::shared_ptr<Sprite> gaugeSprite;
    };
    // At 0.9 alpha and fill are 0.9, blue has fallen to 0.1, and the gauge's sprite is gone since
    // 0.8. Flips hold their last key: at 0.25 flipX is still false and flipY stays true until
    // 0.75, with no values in between.
    const Case cases[] = {
        {0.f, gray, 0.f, 1.f, false, true, 0.f, 1.f, heart},
        {0.25f, gray, 0.25f, 1.f, false, true, 0.25f, 0.75f, heart},
        {0.5f, gold, 0.5f, 0.2f, true, true, 0.5f, 0.5f, heart},
        {0.9f, gold, 0.9f, 0.2f, true, false, 0.9f, 0.1f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        clip->SampleAnimation(star, c.time);
        // This compares pointers, so loading a path through the clip and through Assets must give
        // one shared sprite, not two equal ones.
        EXPECT_EQ(renderer->sprite, c.sprite) << "the same picture as the one loaded by path";
        EXPECT_NEAR(renderer->color.a, c.alpha, 1e-5);
        EXPECT_FLOAT_EQ(renderer->color.g, c.green);
        EXPECT_FLOAT_EQ(renderer->color.r, 1) << "channels without a curve stay";
        EXPECT_EQ(renderer->flipX, c.flipX);
        EXPECT_EQ(renderer->flipY, c.flipY);
        EXPECT_NEAR(gauge->fillAmount, c.fill, 1e-5);
        EXPECT_NEAR(gauge->color.b, c.blue, 1e-5);
        EXPECT_EQ(gauge->sprite, c.gaugeSprite);
    }
}

TEST(AnimationClipFile, LengthDefaultsToTheLastKeyOrEvent) {
    // The last key is at 0.4 and the event at 0.7, so the later of the two sets the length. No
    // Engine is created, because parsing these clips does not need one.
    std::string error;
    auto c = ParseClip(R"({"curves": [{"path": "", "type": "Transform", "property": "localScale.x",
                            "keys": [[0, 1], [0.4, 2]]}], "events": [{"time": 0.7, "name": "End"}]})",
                       error);
    ASSERT_TRUE(c) << error;
    EXPECT_FLOAT_EQ(c->length(), 0.7f);
    EXPECT_FALSE(c->isLooping());
}

// Clip files are read straight from their text, and read as a tree where
// that reader stops (a \u escape makes it stop): both give the same clip.
TEST(AnimationClipFile, ReadsTheSameFromTheTextAsFromATree) {
    // The texts vary what JSON leaves open: fields and events in unusual order, an exponent,
    // escapes in a path, a field given twice, comments, and a missing length. They are raw
    // strings, so the backslashes reach the parser as written.
    const std::string clips[] = {
        kWalk,
        R"({"loop": true, "length": 2, "events": [{"time": 1.5, "name": "B"}, {"name": "A", "time": 1}],
            "curves": [{"keys": [[0, 3], [1, -2.5e-1]], "property": "localPosition.y", "type": "Transform",
                        "path": "a\/b\tc", "interpolation": "Linear"}]})",
        R"({"curves": [], "length": 1, "length": 3 /* the last one counts */, "loop": false})",
        R"({"curves": [{"path": "", "type": "GameObject", "property": "active", "keys": [[0, 1], [2, 0]]}],
            "events": []})",
    };
    // Flattens everything the test compares into one text, so a failure shows the first difference
    // at a glance. Numbers are printed with six decimals; smaller differences would go unnoticed.
    auto describe = [](const AnimationClip& c) {
        std::string d = std::to_string(c.length()) + (c.isLooping() ? " loop" : " once");
        for (const ClipCurve& k : c.curves()) {
            d += "\n" + k.path + "|" + k.type + "|" + k.property + "|" +
                 std::to_string(static_cast<int>(k.interpolation));
            for (const ClipKey& key : k.keys)
                d +=
                    " [" + std::to_string(key.time) + "," + std::to_string(key.value) + "," + key.asset + "]";
        }
        for (const AnimationEvent& e : c.events()) d += "\n@" + std::to_string(e.time) + " " + e.name;
        return d;
    };
    for (const std::string& text : clips) {
        // A "loop" the text may set again later, where the last one counts.
        std::string asTree = text;
        asTree.replace(asTree.find('{') + 1, 0, R"("\u006coop": false,)");
        std::string error;
        auto quick = ParseClip(text, error);
        ASSERT_TRUE(quick) << error;
        auto tree = ParseClip(asTree, error);
        ASSERT_TRUE(tree) << error;
        EXPECT_EQ(describe(*quick), describe(*tree)) << text;
    }
}

TEST(AnimationClipFile, RefusesBadClipsWithTheReason) {
    // Wraps the body as the rest of a single curve whose path is already given. The body must be a
    // list of complete fields without a comma at its end.
    auto curve = [](const std::string& body) { return R"({"curves": [{"path": "", )" + body + "}]}"; };
    struct Case {
        std::string text, reason;
    };
    // Each text has one mistake, and the reason is only the part of the message that matters.
    // Places are counted from zero: "curves[0].keys[1]" is the second key of the first curve, the
    // one with a time but no value.
    const Case cases[] = {
        {"{ not json", "is not a JSON object"},
        {curve(R"("type": "Transform", "property": "localPosition.w", "keys": [[0, 1]])"),
         "unknown animated property \"localPosition.w\" of \"Transform\""},
        {curve(R"("type": "Transform", "property": "localPosition.x", "keys": [[0.5, 1], [0.2, 2]])"),
         "ascending"},
        {curve(R"("type": "Transform", "property": "localPosition.x", "keys": [])"), "at least one key"},
        {curve(R"("type": "Transform", "property": "localPosition.x", "keys": [[0, "pictures/a"]])"),
         "takes numbers"},
        {curve(R"("type": "PictureHolder", "property": "picture", "keys": [[0, 1]])"), "takes asset paths"},
        {curve(R"("type": "PictureHolder", "property": "picture", "keys": [[0, "pictures/missing"]])"),
         "\"pictures/missing\" not found"},
        {curve(R"("type": "Transform", "property": "localPosition.x", "keys": [[0, 1]], "ease": 2)"),
         "unknown field"},
        {curve(
             R"("type": "Transform", "property": "localPosition.x", "keys": [[0, 1]], "interpolation": "Cubic")"),
         "unknown value \"Cubic\""},
        {R"({"length": -1})", "must not be negative"},
        {curve(R"("type": "Transform", "property": "localPosition.x", "keys": [[0, 1], [0.5]])"),
         "field \"curves[0].keys[1]\": expected a key [time, value], got a list of 1"},
        {R"({"loop": "yes"})", "field \"loop\": expected true or false, got the text \"yes\""},
        {R"({"events": [{"time": "soon", "name": "Step"}]})", "field \"events[0].time\": expected a number"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so a message left over from the previous one cannot satisfy
        // the checks.
        std::string error;
        EXPECT_FALSE(ParseClip(c.text, error)) << c.text;
        // The message must name the file as well as the reason.
        EXPECT_NE(error.find("anim/test.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
