// Plain and combining use counters: adding, refusing, the code table, the
// two-pass level start and the variants.
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Collider2D.h"
#include "game/objects/FlagUseCounterVariants.h"
#include "game/objects/InteractableObject.h"
#include "game/objects/Output.h"
#include "game/objects/ProcessTimer.h"
#include "tests/game/objects/ObjectsTestKit.h"

namespace game::objectstest {
namespace {

using engine::GameObject;

// Counts and capacity are written before the level start, so the counter starts with them and its
// click area can follow them from the beginning.
struct UseCounterTest : ObjectsTest {
    // A counter object started with the level, optionally with a staged timer.
    UseCounter* Counter(int count, int capacity, bool withTimer = false) {
        GameObject* o = GameObject::Create("Pot");
        o->AddComponent<InteractableObject>();
        o->AddComponent<engine::BoxCollider2D>();
        if (withTimer) o->AddComponent<ProcessTimer>();
        auto* c = o->AddComponent<UseCounter>();
        c->_useCount = count;
        c->_maxUseCount = capacity;
        o->GetComponent<InteractableObject>()->OnLevelStart();
        return c;
    }
};

TEST_F(UseCounterTest, AddsUpToTheCapacityThenSignalsFull) {
    UseCounter* c = Counter(2, 3);
    // The burst is created after the level start and the counter is not told about it. Being a
    // child of the counter's object is enough.
    auto* fx = GameObject::Create("Puff", c->gameObject())->AddComponent<engine::ParticleBurst>();
    EXPECT_TRUE(c->AddUseCount(0));  // the dry run changes nothing
    EXPECT_EQ(c->UseCount(), 2);
    // Only one of the two uses fits: 2 + 2 is cut to the capacity of 3. The call still succeeds
    // because something was added, and the full signal waits for the next attempt.
    EXPECT_TRUE(c->AddUseCount(2));
    EXPECT_EQ(c->UseCount(), 3);
    EXPECT_TRUE(Logged("Pot AddCountTo 3"));
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FALSE(c->AddUseCount(1));
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(c->UseCount(), 3);
}

// The area has to follow the count in both directions, closing at 0 and opening again with the
// next use.
TEST_F(UseCounterTest, ClickAreaIsOpenExactlyWhileUsesRemain) {
    UseCounter* c = Counter(1, 3);
    auto* area = c->GetComponent<engine::Collider2D>();
    EXPECT_TRUE(area->enabled());
    c->Decreas();
    EXPECT_TRUE(Logged("Pot DecreasCountTo 0"));
    EXPECT_FALSE(area->enabled());
    c->Decreas();  // stays at 0
    EXPECT_EQ(c->UseCount(), 0);
    EXPECT_TRUE(c->AddUseCount(1));
    EXPECT_TRUE(area->enabled());
}

TEST_F(UseCounterTest, AddingStartsTheTimerAndABusyTimerRefuses) {
    UseCounter* c = Counter(0, 3, true);
    auto* timer = c->GetComponent<ProcessTimer>();
    EXPECT_TRUE(c->AddUseCount(1));
    EXPECT_EQ(timer->State, ProcessTimerState::WARMINNG_UP);
    EXPECT_FALSE(c->AddUseCount(1));
    // A dry run asks whether the counter would take anything now, so a busy timer makes it fail as
    // well, although the count of 1 is below the capacity of 3.
    EXPECT_FALSE(c->AddUseCount(0));
    EXPECT_EQ(c->UseCount(), 1);
}

// Lowering the capacity also cuts what is already held, and the drop from 2 to 0 reaches the
// subscriber as a single change.
TEST_F(UseCounterTest, NegativeCapacityLocksAtZero) {
    UseCounter* c = Counter(2, 3);
    int heard = 0;
    c->Subscribe({this, [&] { ++heard; }});
    c->MaxUseCount(-3);
    EXPECT_EQ(c->UseCount(), 0);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(c->AddUseCount(1));
}

// The worked example's plate: 1 and 13 unfinished, 12 and 123 finished.
struct PlateTest : ObjectsTest {
    // The digits before the underscore name the ingredients, and a digit d adds 4 to the power of
    // d to the code: 1 gives 4, 2 gives 16 and 3 gives 64. A picture's code is the sum of its
    // digits' codes.
    Resource p1 = MakeSprite("1_bread"), p12 = MakeSprite("12_cheese_toast"),
             p13 = MakeSprite("13_ham_toast"), p123 = MakeSprite("123_club"), raw2 = MakeSprite("2_cheese"),
             raw3 = MakeSprite("3_ham");
    // Make fills these in, so a test calls it before it uses any of them.
    GameObject* plate = nullptr;
    engine::SpriteRenderer* shown = nullptr;
    engine::SpriteRenderer* second = nullptr;
    Output* output = nullptr;

    // The counter type is a parameter so that the variants run on the very same plate and
    // pictures.
    template <class Counter = FlagUseCounter>
    Counter* Make(bool withTimer = false, bool withSecondRenderer = false) {
        // Set up while inactive: a flag counter reads its pictures when it wakes.
        plate = GameObject::Create("Plate");
        plate->SetActive(false);
        plate->AddComponent<InteractableObject>();
        plate->AddComponent<engine::BoxCollider2D>();
        shown = GameObject::Create("main_image", plate)->AddComponent<engine::SpriteRenderer>();
        output = plate->AddComponent<Output>();
        if (withTimer) plate->AddComponent<ProcessTimer>();
        auto* c = plate->AddComponent<Counter>();
        // Craft pictures are steps on the way and end pictures are finished products. Resourses
        // lists the raw ingredients that the level has to provide; bread is not among them.
        c->CraftSprites = {p1, p13};
        c->EndCraftSprites = {p12, p123};
        c->Resourses = {raw2, raw3};
        c->AnimatedSpriteRenderer = shown;
        if (withSecondRenderer)
            c->SecondAnimatedSpriteRenderer =
                GameObject::Create("raw_image", plate)->AddComponent<engine::SpriteRenderer>();
        // Waking comes before the level start, so the pictures have been read by the time the
        // products are worked out.
        plate->SetActive(true);
        plate->GetComponent<InteractableObject>()->OnLevelStart();
        return c;
    }
};

TEST_F(PlateTest, CodeTableOfTheWorkedExample) {
    FlagUseCounter* c = Make();
    EXPECT_EQ(c->MaxUseCount(), 8192);
    // Four pictures and the empty plate, whose code 0 has no picture. 12 gives 4 + 16 = 20, 13
    // gives 4 + 64 = 68 and 123 gives 84.
    EXPECT_EQ(c->CountToCraftSprites.size(), 5u);
    EXPECT_EQ(c->CountToCraftSprites.at(0), nullptr);
    EXPECT_EQ(c->CountToCraftSprites.at(4), p1);
    EXPECT_EQ(c->CountToCraftSprites.at(20), p12);
    EXPECT_EQ(c->CountToCraftSprites.at(68), p13);
    EXPECT_EQ(c->CountToCraftSprites.at(84), p123);
}

TEST_F(PlateTest, OnlyCombinationsWithAPictureAreTaken) {
    FlagUseCounter* c = Make(true);
    auto* timer = plate->GetComponent<ProcessTimer>();
    EXPECT_FALSE(c->AddUseCount(16));  // cheese alone has no picture
    // A negative code is the dry run of a flag counter: it asks whether 16 could be added. On the
    // empty plate the answer is no; with bread on it, 4 + 16 = 20 is in the table and the answer
    // is yes.
    EXPECT_FALSE(c->AddUseCount(-16));
    EXPECT_TRUE(c->AddUseCount(4));
    EXPECT_EQ(shown->sprite, p1);
    // The output follows the plate: its resource is the picture shown and its Count is the current
    // code.
    EXPECT_EQ(output->Resourse, p1);
    EXPECT_EQ(output->Count, 4);
    EXPECT_EQ(timer->State, ProcessTimerState::IDLE);  // unfinished: no cooking yet
    EXPECT_TRUE(c->AddUseCount(-16));                  // the dry run changes nothing
    EXPECT_EQ(c->UseCount(), 4);
    EXPECT_TRUE(c->AddUseCount(16));
    EXPECT_EQ(c->UseCount(), 20);
    EXPECT_EQ(shown->sprite, p12);
    EXPECT_TRUE(Logged("Plate AddCountTo 20"));
    EXPECT_EQ(timer->State, ProcessTimerState::WARMINNG_UP);  // finished: it cooks
    EXPECT_FALSE(c->AddUseCount(64));                         // and takes nothing while it does
    // IsReady tells of a finished combination and not of finished cooking, as the timer is still
    // warming up here.
    EXPECT_TRUE(c->IsReady());
}

// A flag count is a code and cannot go down by one: 68 falls straight to 0, and the picture and
// the output's resource go with it.
TEST_F(PlateTest, DecreasTakesTheWholeCombination) {
    FlagUseCounter* c = Make();
    c->AddUseCount(4);
    c->AddUseCount(64);
    c->Decreas();
    EXPECT_EQ(c->UseCount(), 0);
    EXPECT_TRUE(Logged("Plate DecreasCountTo 0"));
    EXPECT_EQ(shown->sprite, nullptr);
    EXPECT_EQ(output->Resourse, nullptr);
}

TEST_F(PlateTest, SecondRendererShowsTheRawIngredientOfAFinishedPicture) {
    CleanImageFlagUseCounter* c = Make<CleanImageFlagUseCounter>(false, true);
    c->AddUseCount(4);
    EXPECT_EQ(c->SecondAnimatedSpriteRenderer->sprite, nullptr);
    c->AddUseCount(64);
    c->AddUseCount(16);
    EXPECT_EQ(shown->sprite, p123);
    // Ham is shown although cheese was added last, so the raw picture does not simply repeat the
    // latest ingredient.
    EXPECT_EQ(c->SecondAnimatedSpriteRenderer->sprite, raw3);
    c->Decreas();  // this variant leaves the object empty
    EXPECT_EQ(shown->sprite, nullptr);
    EXPECT_EQ(c->SecondAnimatedSpriteRenderer->sprite, nullptr);
}

TEST_F(PlateTest, LevelStartWaitsForIngredientsAndDropsUnmakeableProducts) {
    FlagUseCounter* c = Make();
    // The argument says whether waiting is still allowed. With true the plate may ask for another
    // pass and offers nothing yet; with false it has to settle for the ingredients that exist.
    EXPECT_TRUE(c->LevelStart(true));  // nothing of it is produced yet: ask again later
    EXPECT_FALSE(level->IsExistResourse(p12));
    level->AddExistResourse(raw2);
    EXPECT_FALSE(c->LevelStart(false));
    // Without ham the club sandwich cannot be made.
    EXPECT_EQ(c->EndCraftSprites, (std::vector<Resource>{p12, nullptr}));
    EXPECT_TRUE(level->IsExistResourse(p12));
    EXPECT_FALSE(level->IsExistResourse(p123));
}

// Both raw ingredients exist, so the toast could be made too. It is held back because only the
// largest combination is offered.
TEST_F(PlateTest, MaximisingCounterOffersOnlyItsLastProduct) {
    MaximizeFlagUseCounter* c = Make<MaximizeFlagUseCounter>();
    level->AddExistResourse(raw2);
    level->AddExistResourse(raw3);
    c->LevelStart(true);
    EXPECT_EQ(c->MaxSprite, p123);
    EXPECT_FALSE(level->IsExistResourse(p12));
    EXPECT_TRUE(level->IsExistResourse(p123));
    c->AddUseCount(4);
    c->AddUseCount(16);
    EXPECT_EQ(shown->sprite, p12);
    // The toast is visible on the plate but the output has nothing to give, while Count keeps
    // following the code. The resource appears only at 84, the club sandwich.
    EXPECT_EQ(output->Resourse, nullptr);
    EXPECT_EQ(output->Count, 20);
    c->AddUseCount(64);
    EXPECT_EQ(output->Resourse, p123);
}

TEST_F(PlateTest, ContinualCounterRestartsCookingWithEveryIngredient) {
    ContinualFlagUseCounter* c = Make<ContinualFlagUseCounter>(true);
    auto* timer = plate->GetComponent<ProcessTimer>();
    auto* area = plate->GetComponent<engine::Collider2D>();
    c->AddUseCount(4);
    // Bread alone starts the timer here, whereas the plain flag counter waits for a finished
    // picture.
    EXPECT_EQ(timer->State, ProcessTimerState::WARMINNG_UP);
    EXPECT_FALSE(area->enabled());  // nothing finished to take yet
    Seconds(3);
    EXPECT_TRUE(c->AddUseCount(16));  // warming up does not block it
    EXPECT_TRUE(area->enabled());     // a finished picture opens the click area
    Seconds(4.5);
    // 7.5 s after the bread but only 4.5 s after the cheese. Without the restart the five seconds
    // of warming up would be over by now.
    EXPECT_EQ(timer->State, ProcessTimerState::WARMINNG_UP);  // the restart counts from the new ingredient
    Seconds(1);
    EXPECT_EQ(timer->State, ProcessTimerState::STEADY);
    Seconds(5);
    EXPECT_EQ(timer->State, ProcessTimerState::COOL_DOWN);  // burnt: only now it refuses
    EXPECT_FALSE(c->AddUseCount(4));
}

}  // namespace
}  // namespace game::objectstest
