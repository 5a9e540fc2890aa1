// Rects placed from their parents' rectangles at several window sizes, and the
// conversions between screen points and rect space.
#include <cmath>

#include <functional>

#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// Changes rects, the canvas or the size of a headless window, and compares the resulting placement
// with rectangles worked out by hand or with a placement done again from scratch. Layout happens
// while the engine steps, so a test that reads placed rects makes its changes first, calls Step,
// and only then looks. The scale factor cases need no step, because they ask the canvas directly
// for a given size. The last test goes the other way as well, from screen points back to a rect's
// own space.
class LayoutTest : public UiFixture {};

void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3) << what;
}

TEST_F(LayoutTest, StretchPivotAndNestedRectsFollowTheWindowSize) {
    GameObject* canvas = MakeCanvas();
    // A panel stretched over the canvas, 10 px in from the sides, 20 from
    // top and bottom.
    GameObject* panel = GameObject::Create("Panel", canvas, true);
    panel->rectTransform()->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the size delta is added to the parent's size, so a negative one
    // shrinks the rect: on a 1280 x 720 canvas the panel is 1260 x 680.
    panel->rectTransform()->SetSizeDelta({-20, -40});
    // Pinned to the panel's upper-right corner by its own upper-right pivot.
    GameObject* badge = GameObject::Create("Badge", panel, true);
    badge->rectTransform()->SetAnchors({1, 1}, {1, 1});
    badge->rectTransform()->SetPivot({1, 1});
    badge->rectTransform()->SetAnchoredPosition({-5, -5});
    badge->rectTransform()->SetSizeDelta({100, 50});
    // A bar across the panel's middle, left-pivoted, nudged right.
    GameObject* bar = GameObject::Create("Bar", panel, true);
    bar->rectTransform()->SetAnchors({0, 0.5f}, {1, 0.5f});
    bar->rectTransform()->SetPivot({0, 0.5f});
    bar->rectTransform()->SetAnchoredPosition({15, 0});
    // The bar is the panel's width less 30. At 1280 that is 1260 - 30 = 1230, running from x 25 to
    // 1255, which leaves 15 px free at either end of the panel.
    bar->rectTransform()->SetSizeDelta({-30, 30});
    // Inside the bar: its right half.
    GameObject* half = GameObject::Create("Half", bar, true);
    half->rectTransform()->SetAnchors({0.5f, 0}, {1, 1});
    // A zero delta makes the rect fill its anchor span exactly: x 640 to 1255 in a 1280 px window.
    half->rectTransform()->SetSizeDelta({0, 0});

    struct Size {
        int w, h;
    };
    for (Size s : {Size{1280, 720}, Size{800, 600}, Size{1920, 1080}, Size{640, 960}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        // The new size has to be set before the step, whose layout pass places the rects for it.
        Screen::headless().SetSize(s.w, s.h);
        Step();
        const auto W = static_cast<float>(s.w), H = static_cast<float>(s.h);
        ExpectRect(ScreenRect(panel), {10, 20, W - 20, H - 40}, "panel");
        ExpectRect(ScreenRect(badge), {W - 10 - 5 - 100, H - 20 - 5 - 50, 100, 50}, "badge");
        const float barW = W - 20 - 30;
        ExpectRect(ScreenRect(bar), {10 + 15, H / 2 - 15, barW, 30}, "bar");
        ExpectRect(ScreenRect(half), {10 + 15 + barW / 2, H / 2 - 15, barW / 2, 30}, "half");
    }
}

// Every rect below the object in the place a placement from scratch gives it
// (LayoutBranch places the whole chain from the canvas down again).
void ExpectPlacedAsFromScratch(GameObject& root, const std::string& after) {
    // Walks down from the root, which is not checked itself. Hidden objects are skipped together
    // with everything below them, so a change made to one is first judged after it is shown.
    for (GameObject* child : root.children()) {
        if (!child->activeInHierarchy()) continue;
        // Has to be read before LayoutBranch, which overwrites the position left by the pass.
        const Vec3 was = child->transform().localPosition();
        ui::LayoutBranch(*child);
        const Vec3 now = child->transform().localPosition();
        // Compared exactly, without a tolerance: the pass and a placement from scratch must arrive
        // at the same floats.
        EXPECT_TRUE(was.x == now.x && was.y == now.y)
            << child->name() << " after " << after << ": (" << was.x << ", " << was.y << ") against ("
            << now.x << ", " << now.y << ")";
        ExpectPlacedAsFromScratch(*child, after);
    }
}

// The pass places only what changed since the last one; every kind of change
// a rect is placed from must still move it.
TEST_F(LayoutTest, EveryChangeARectIsPlacedFromMovesItInTheNextPass) {
    // Panel, Corner and Inner form a chain, so that a change high up has to reach rects whose own
    // fields did not change. List adds cells placed by a grid, Hidden starts inactive, and Other
    // hangs directly from the canvas, outside the panel.
    GameObject* canvasObj = MakeCanvas();
    auto* canvas = canvasObj->GetComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", canvasObj, true);
    panel->rectTransform()->SetAnchors({0, 0}, {1, 1});
    panel->rectTransform()->SetSizeDelta({-40, -40});
    GameObject* corner = GameObject::Create("Corner", panel, true);
    corner->rectTransform()->SetAnchors({1, 1}, {1, 1});
    corner->rectTransform()->SetPivot({1, 1});
    GameObject* inner = GameObject::Create("Inner", corner, true);
    inner->rectTransform()->SetAnchors({0, 0}, {1, 0});
    GameObject* hidden = MakeRect("Hidden", panel, {5, 5}, {10, 10});
    hidden->SetActive(false);
    GameObject* list = MakeRect("List", panel, {0, 0}, {300, 300});
    auto* grid = list->AddComponent<GridLayoutGroup>();
    grid->cellSize = {50, 50};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(GameObject::Create("Cell" + std::to_string(i), list, true));
    GameObject* other = MakeRect("Other", canvasObj, {0, 0}, {10, 10});

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes run in this order on the same objects and build on one another, so they cannot
    // be reordered freely. Hidden is shown before it changes parent, cell 1 is hidden before the
    // entry that shows it again, and the grid is switched off before it is switched on.
    const Change changes[] = {
        {"an anchored position",
         [&] {
             corner->rectTransform()->SetAnchoredPosition({-7, -9});
         }},
        {"a pivot",
         [&] {
             corner->rectTransform()->SetPivot({0, 0.5f});
         }},
        {"anchors",
         [&] {
             inner->rectTransform()->SetAnchors({0.25f, 0.5f}, {0.75f, 1});
         }},
        {"a parent's size",
         [&] {
             // Inner's anchors are fractions of this size: from 0.25 to 0.75 of 120 is a span of
             // 60. Inner has to follow although nothing was written to it.
             corner->rectTransform()->SetSizeDelta({120, 80});
         }},
        {"a grand-parent's pivot",
         [&] {
             // The panel keeps its size but its lower-left corner goes from (20, 20) to (0, 0),
             // because the pivot now sits on the canvas's own corner.
             panel->rectTransform()->SetPivot({0, 0});
         }},
        {"a position written over the layout",
         [&] {
             // Goes straight to the transform and leaves the anchors, pivot and anchored position
             // as they were.
             inner->transform().SetLocalPosition({333, 444, 0});
         }},
        {"the window size", [&] { Screen::headless().SetSize(1000, 900); }},
        {"the canvas scale", [&] { canvas->scaleFactor = 2; }},
        {"a rect shown after changing while hidden",
         [&] {
             // Written while the object is inactive, so the pass has to take up the new position
             // once the object is shown.
             hidden->rectTransform()->SetAnchoredPosition({50, 60});
             hidden->SetActive(true);
         }},
        {"a rect moved to another parent", [&] { hidden->SetParent(corner, false); }},
        {"a grid's cell size",
         [&] {
             grid->cellSize = {70, 30};
         }},
        {"a grid cell hidden", [&] { cells[1]->SetActive(false); }},
        {"a grid cell written over",
         [&] {
             cells[2]->rectTransform()->SetAnchoredPosition({999, 999});
         }},
        {"a grid switched off and a cell moved",
         [&] {
             // With the grid off, the cell's own anchored position counts; the next entry hands
             // the cell back to the grid.
             grid->SetEnabled(false);
             cells[0]->rectTransform()->SetAnchoredPosition({7, 7});
         }},
        {"a grid switched on again", [&] { grid->SetEnabled(true); }},
        {"a hidden rect written twice, then shown",
         [&] {
             cells[1]->rectTransform()->SetSizeDelta({5, 5});
             cells[1]->rectTransform()->SetPivot({0, 0});
             cells[1]->SetActive(true);
         }},
        {"a grid resized",
         [&] {
             list->rectTransform()->SetSizeDelta({120, 300});
         }},
        {"a sibling canvas child",
         [&] {
             other->rectTransform()->SetAnchoredPosition({11, 12});
         }},
    };
    // The first pass places everything, so that each change below is judged against a finished
    // layout.
    Step();
    ExpectPlacedAsFromScratch(*canvasObj, "the first pass");
    for (const Change& c : changes) {
        c.make();
        Step();
        ExpectPlacedAsFromScratch(*canvasObj, c.what);
        // The pass's own moves leave nothing noted for the next one.
        EXPECT_FALSE(canvasObj->rectTransform()->branchDirty()) << c.what;
    }
    // Nothing changed: nothing moves.
    const Vec3 before = inner->transform().localPosition();
    // An equal position cannot tell an untouched rect from one written again with the same value,
    // so the write stamp and the canvas's change count have to stand still too.
    const uint64_t stamp = inner->transform().writeStamp();
    const uint64_t layoutChanges = canvas->layoutChanges();
    Step(3);
    EXPECT_EQ(inner->transform().localPosition(), before);
    EXPECT_EQ(inner->transform().writeStamp(), stamp);
    EXPECT_EQ(canvas->layoutChanges(), layoutChanges);
}

TEST_F(LayoutTest, ScaleWithScreenSizeKeepsTheReferenceLayout) {
    GameObject* canvasObj = MakeCanvas();
    auto* canvas = canvasObj->GetComponent<Canvas>();
    canvas->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1280, 720};
    GameObject* box = MakeRect("Box", canvasObj, {100, 50}, {200, 100});

    // Both window sizes keep the reference's 16:9 shape, so width and height give the same factor:
    // 2560 / 1280 = 1440 / 720 = 2.
    Screen::headless().SetSize(2560, 1440);
    Step();
    ExpectRect(ScreenRect(box), {200, 100, 400, 200}, "double size");
    Screen::headless().SetSize(640, 360);
    Step();
    ExpectRect(ScreenRect(box), {50, 25, 100, 50}, "half size");
}

TEST_F(LayoutTest, ScaleFactorsByScreenMatchMode) {
    Canvas& canvas = *MakeCanvas()->GetComponent<Canvas>();
    canvas.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    canvas.referenceResolution = {1280, 720};
    // A match of 0 takes the width's ratio and 1 the height's. Halfway between is the geometric
    // mean, sqrt(2 x 1.5) = sqrt(3), not the average 1.75. Expand takes the smaller ratio and
    // Shrink the larger.
    struct Case {
        ScreenMatchMode mode;
        float match;
        int w, h;
        float factor;
    };
    // 1024 x 768 is 0.8 of the reference's width and 16/15 of its height;
    // 2560 x 1080 is 2 and 1.5.
    for (Case c : {Case{ScreenMatchMode::MatchWidthOrHeight, 0, 1024, 768, 0.8f},
                   Case{ScreenMatchMode::MatchWidthOrHeight, 1, 1024, 768, 16.f / 15},
                   Case{ScreenMatchMode::MatchWidthOrHeight, 0.5f, 2560, 1080, std::sqrt(3.f)},
                   Case{ScreenMatchMode::Expand, 1, 1024, 768, 0.8f},
                   Case{ScreenMatchMode::Expand, 0, 2560, 1080, 1.5f},
                   Case{ScreenMatchMode::Shrink, 0, 1024, 768, 16.f / 15},
                   Case{ScreenMatchMode::Shrink, 1, 2560, 1080, 2}}) {
        canvas.screenMatchMode = c.mode;
        // Expand and Shrink must ignore this value. Their rows set it to the side that would give
        // the other answer: Expand with match 1 at 1024 x 768 expects 0.8, not 16/15.
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactorFor(c.w, c.h), c.factor, 1e-5)
            << c.w << "x" << c.h << " match " << c.match;
    }
}

TEST_F(LayoutTest, ScreenPointsMapThroughRotatedAndScaledRects) {
    GameObject* canvas = MakeCanvas();
    GameObject* holder = MakeRect("Holder", canvas, {400, 300}, {200, 100});
    holder->rectTransform()->SetPivot({0.5f, 0.5f});
    // Scaling and turning happen about the pivot, so a centred one keeps the rect's middle at
    // (400, 300).
    holder->transform().SetLocalScale({2, 2, 1});
    holder->transform().SetLocalEulerAngles({0, 0, 90});
    Step();
    const RectTransform& rt = *holder->rectTransform();
    // The pivot sits at the anchored position; local +x points up the screen
    // after the quarter turn, two pixels per unit.
    struct Case {
        Vec2 local, screen;
    };
    // For (-100, -50), scaling gives (-200, -100) and the quarter turn (100, -200), which added to
    // (400, 300) is (500, 100).
    for (Case c : {Case{{0, 0}, {400, 300}}, Case{{10, 0}, {400, 320}}, Case{{0, 10}, {380, 300}},
                   Case{{-100, -50}, {500, 100}}}) {
        Vec2 screen, back;
        ASSERT_TRUE(ui::LocalPointToScreenPoint(rt, c.local, screen));
        EXPECT_NEAR(screen.x, c.screen.x, 1e-3);
        EXPECT_NEAR(screen.y, c.screen.y, 1e-3);
        // Starts from the table's screen point, not the one just computed, so an error in one
        // direction cannot cancel out in the other.
        ASSERT_TRUE(ui::ScreenPointToLocalPointInRectangle(rt, c.screen, back));
        EXPECT_NEAR(back.x, c.local.x, 1e-3);
        EXPECT_NEAR(back.y, c.local.y, 1e-3);
    }
    // The turned rectangle is 200 high and 400 wide on the screen.
    EXPECT_TRUE(ui::RectangleContainsScreenPoint(rt, {400 + 99, 300 + 199}));
    // From the centre the rect reaches 50 x 2 = 100 px sideways and 100 x 2 = 200 px up, so 101
    // and 201 are just outside.
    EXPECT_FALSE(ui::RectangleContainsScreenPoint(rt, {400 + 101, 300}));
    EXPECT_FALSE(ui::RectangleContainsScreenPoint(rt, {400, 300 + 201}));

    // Outside any canvas there is no screen to map to.
    GameObject* loose = GameObject::Create("Loose", nullptr, true);
    Vec2 p;
    EXPECT_FALSE(ui::ScreenPointToLocalPointInRectangle(*loose->rectTransform(), {0, 0}, p));
}

}  // namespace
