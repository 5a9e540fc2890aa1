// Which object a press, release or click reaches: the top-most interface
// element first, the world's click areas only when no element is hit, events
// bubbling to the nearest handler, clicks only for a press and release on the
// same object.
#include <functional>

#include "UiFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider2D.h"

using namespace engine;
using uitest::UiFixture;

namespace {

class PointerDispatchTest : public UiFixture {
  protected:
    // A button covering screen x and y 100..200, over a world crate that
    // spans screen x 64..352 and y 72..360.
    void SetUp() override {
        MakeCamera();
        canvas = MakeCanvas();
        buttonImage = MakeImage("Button", canvas, {100, 100}, {100, 100});
        button = buttonImage->gameObject()->AddComponent<Button>();
        button->onClick.Add([this] { ++clicks; });
        world = GameObject::Create("Crate");
        world->AddComponent<BoxCollider2D>()->size = {4, 4};
        world->transform().SetPosition({-6, -4, 0});
        Log(world);
    }
    GameObject* canvas = nullptr;
    Image* buttonImage = nullptr;
    Button* button = nullptr;
    GameObject* world = nullptr;
    int clicks = 0;
};

TEST_F(PointerDispatchTest, TheInterfaceCoversTheWorld) {
    Click({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(TakeLog().empty());
    // Beside the button the same crate takes the click.
    Click({250, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Crate:Enter", "Crate:Down", "Crate:Up", "Crate:Click"}));
}

TEST_F(PointerDispatchTest, ADisabledButtonIgnoresClicksButStillCovers) {
    button->SetInteractable(false);
    Click({150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(TakeLog().empty());
    // A hidden or non-target element covers nothing.
    buttonImage->SetRaycastTarget(false);
    Click({150, 150});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Crate:Enter", "Crate:Down", "Crate:Up", "Crate:Click"}));
    buttonImage->SetRaycastTarget(true);
    buttonImage->gameObject()->SetActive(false);
    Click({150, 150});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Crate:Down", "Crate:Up", "Crate:Click"}));
}

TEST_F(PointerDispatchTest, TheTopMostElementTakesThePress) {
    // In one canvas the later sibling covers the earlier; a canvas with a
    // higher sorting order covers one that comes later in the scene.
    Log(MakeImage("Back", canvas, {400, 400}, {100, 100})->gameObject());
    Log(MakeImage("Front", canvas, {450, 400}, {100, 100})->gameObject());
    GameObject* popup = MakeCanvas("Popup", 5);
    GameObject* under = MakeCanvas("Under", -1);
    Log(MakeImage("Dialog", popup, {520, 400}, {100, 100})->gameObject());
    Log(MakeImage("Hidden", under, {400, 400}, {300, 100})->gameObject());

    struct Case {
        float x;
        const char* hit;
    };
    for (Case c : {Case{420, "Back"}, Case{480, "Front"}, Case{530, "Dialog"}, Case{650, "Hidden"}}) {
        Click({c.x, 450});
        Input::InjectPointerMove({1200, 700});  // off everything
        Step();
        const std::string h = c.hit;
        EXPECT_EQ(TakeLog(), (std::vector<std::string>{h + ":Enter", h + ":Down", h + ":Up", h + ":Click",
                                                       h + ":Exit"}));
    }
}

TEST_F(PointerDispatchTest, ChangesToTheInterfaceTreeCountFromTheNextFrame) {
    // The first click settles which elements cover what; every change after
    // it must be seen by the next press.
    Click({150, 150});
    ASSERT_EQ(clicks, 1);
    GameObject* cover = MakeImage("Cover", canvas, {100, 100}, {100, 100})->gameObject();
    Log(cover);
    auto pressed = [&] {
        Input::InjectPointerDown({150, 150});
        Step();
        Input::InjectPointerUp({150, 150});
        Step();
        std::vector<std::string> got = TakeLog();
        return got.empty() ? std::string("Button") : got.front();
    };
    EXPECT_EQ(pressed(), "Cover:Enter");  // added
    cover->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(pressed(), "Cover:Exit");  // its picture switched off
    cover->GetComponent<Image>()->SetEnabled(true);
    EXPECT_EQ(pressed(), "Cover:Enter");
    cover->SetSiblingIndex(0);
    EXPECT_EQ(pressed(), "Cover:Exit");  // moved behind the button
    GameObject* popup = MakeCanvas("Popup", 3);
    cover->SetParent(popup, false);
    EXPECT_EQ(pressed(), "Cover:Enter");  // moved to a canvas drawn on top
    popup->SetActive(false);
    EXPECT_EQ(pressed(), "Button");  // switched off, the cover hears nothing
    popup->SetActive(true);
    EXPECT_EQ(pressed(), "Cover:Enter");
    GameObject* holder = GameObject::Create("Holder");  // a world object, no rect of its own
    popup->SetParent(holder, false);
    holder->SetActive(false);
    EXPECT_EQ(pressed(), "Button");  // the canvas went with its holder
    holder->SetActive(true);
    EXPECT_EQ(pressed(), "Cover:Enter");
    GameObject::Destroy(cover);
    Step();
    TakeLog();
    EXPECT_EQ(pressed(), "Button");
    EXPECT_EQ(clicks, 6);  // each time the cover was gone, and at the end
}

// The mouse rests at one point while things move under it: each change
// brings the panel over the pointer or takes it away, and the pointer must
// hear it in the next frame.
TEST_F(PointerDispatchTest, ARestingPointerHearsWhatMovesUnderIt) {
    GameObject* slideCanvas = MakeCanvas("Slides", 2);
    slideCanvas->SetParent(GameObject::Create("Holder"), false);  // a world object above the canvas
    // Pinned to the canvas's upper-right corner, so the panel moves when the
    // window's height changes.
    GameObject* box = MakeRect("Box", slideCanvas, {0, 0}, {1280, 720});
    box->rectTransform()->SetAnchors({1, 1}, {1, 1});
    box->rectTransform()->SetPivot({1, 1});
    Image* panel = MakeImage("Panel", box, {600, 400}, {100, 100});
    GameObject* animated = MakeImage("Clock", slideCanvas, {0, 600}, {50, 50})->gameObject();
    animated->GetComponent<Image>()->SetRaycastTarget(false);
    Log(panel->gameObject());
    RectTransform& rt = *panel->rectTransform();
    GameObject* top = nullptr;
    Input::InjectPointerMove({650, 450});
    Step();
    ASSERT_EQ(TakeLog(), (std::vector<std::string>{"Panel:Enter"}));

    struct Change {
        const char* what;
        std::function<void()> make;
        const char* heard;  // "" for nothing
    };
    const Change changes[] = {
        {"slid away",
         [&] {
             rt.SetAnchoredPosition({100, 400});
         },
         "Panel:Exit"},
        {"slid back",
         [&] {
             rt.SetAnchoredPosition({600, 400});
         },
         "Panel:Enter"},
        {"something else moved",
         [&] {
             animated->transform().SetLocalEulerAngles({0, 0, 30});
         },
         ""},
        {"shrunk",
         [&] {
             rt.SetSizeDelta({10, 10});
         },
         "Panel:Exit"},
        {"grown",
         [&] {
             rt.SetSizeDelta({100, 100});
         },
         "Panel:Enter"},
        {"its parent's pivot moved",
         [&] {
             box->rectTransform()->SetPivot({0.5f, 0.5f});
         },
         "Panel:Exit"},
        {"its parent's pivot back",
         [&] {
             box->rectTransform()->SetPivot({1, 1});
         },
         "Panel:Enter"},
        {"moved by its transform",
         [&] {
             panel->transform().SetLocalScale({0.1f, 0.1f, 1});
         },
         "Panel:Exit"},
        {"its scale back",
         [&] {
             panel->transform().SetLocalScale({1, 1, 1});
         },
         "Panel:Enter"},
        {"taking no clicks", [&] { panel->SetRaycastTarget(false); }, "Panel:Exit"},
        {"taking clicks", [&] { panel->SetRaycastTarget(true); }, "Panel:Enter"},
        {"the window grew", [&] { Screen::headless().SetSize(1280, 1000); }, "Panel:Exit"},
        {"the window back", [&] { Screen::headless().SetSize(1280, 720); }, "Panel:Enter"},
        {"the canvas scaled", [&] { slideCanvas->GetComponent<Canvas>()->scaleFactor = 0.5f; }, "Panel:Exit"},
        {"the canvas scale back", [&] { slideCanvas->GetComponent<Canvas>()->scaleFactor = 1; },
         "Panel:Enter"},
        {"the clock taking clicks", [&] { animated->GetComponent<Image>()->SetRaycastTarget(true); }, ""},
        {"the clock slid under the pointer",
         [&] {
             animated->rectTransform()->SetAnchoredPosition({625, 425});
         },
         "Panel:Exit"},
        {"the clock slid away",
         [&] {
             animated->rectTransform()->SetAnchoredPosition({0, 600});
         },
         "Panel:Enter"},
        {"covered by another canvas",
         [&] {
             top = MakeCanvas("Top", 9);
             MakeImage("Cover", top, {600, 400}, {100, 100});
         },
         "Panel:Exit"},
        {"the cover's canvas sorted below", [&] { top->GetComponent<Canvas>()->sortingOrder = 1; },
         "Panel:Enter"},
        {"the cover's canvas sorted above again", [&] { top->GetComponent<Canvas>()->sortingOrder = 3; },
         "Panel:Exit"},
    };
    for (const Change& c : changes) {
        c.make();
        Step();
        const std::vector<std::string> want =
            *c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{};
        EXPECT_EQ(TakeLog(), want) << c.what;
        Step(2);  // nothing more while nothing changes
        EXPECT_TRUE(TakeLog().empty()) << c.what;
    }
}

// Over the world a still pointer keeps its answer while its point in the
// world stays put; moving the pointer or the camera, switching click areas
// on or off and the interface uncovering the point all test again.
TEST_F(PointerDispatchTest, ARestingPointerOverTheWorldTestsWhenItsPointMoves) {
    GameObject* cam = SceneManager::ActiveScene()->GetRootGameObjects().front();
    ASSERT_EQ(cam->name(), "Main Camera");
    struct Change {
        const char* what;
        std::function<void()> make;
        std::vector<std::string> heard;
    };
    const Change changes[] = {
        {"onto the crate",
         [&] {
             Input::InjectPointerMove({250, 150});
         },
         {"Crate:Enter"}},
        {"the crate walked away unseen",
         [&] {
             world->transform().SetPosition({6, 4, 0});
         },
         {}},
        {"the pointer moved",
         [&] {
             Input::InjectPointerMove({251, 150});
         },
         {"Crate:Exit"}},
        {"the crate back",
         [&] {
             world->transform().SetPosition({-6, -4, 0});
         },
         {}},
        {"the camera moved",
         [&] {
             cam->transform().SetPosition({0.01f, 0, -10});
         },
         {"Crate:Enter"}},
        {"the crate switched off",
         [&] { world->GetComponent<BoxCollider2D>()->SetEnabled(false); },
         {"Crate:Exit"}},
        {"the crate switched on",
         [&] { world->GetComponent<BoxCollider2D>()->SetEnabled(true); },
         {"Crate:Enter"}},
        {"covered by the button",
         [&] {
             buttonImage->rectTransform()->SetAnchoredPosition({200, 100});
         },
         {"Crate:Exit"}},
        {"the crate walked away under the button",
         [&] {
             world->transform().SetPosition({6, 4, 0});
         },
         {}},
        {"uncovered",
         [&] {
             buttonImage->rectTransform()->SetAnchoredPosition({100, 100});
         },
         {}},
        {"the crate back, unseen",
         [&] {
             world->transform().SetPosition({-6, -4, 0});
         },
         {}},
        {"the pointer back",
         [&] {
             Input::InjectPointerMove({250, 150});
         },
         {"Crate:Enter"}},
    };
    for (const Change& c : changes) {
        c.make();
        Step();
        EXPECT_EQ(TakeLog(), c.heard) << c.what;
    }
}

TEST_F(PointerDispatchTest, AClickNeedsPressAndReleaseOnTheSameObject) {
    GameObject* other = MakeImage("Other", canvas, {300, 400}, {100, 100})->gameObject();
    Log(other);
    Input::InjectPointerDown({150, 150});
    Step();
    Input::InjectPointerUp({350, 450});
    Step();
    EXPECT_EQ(clicks, 0);
    // The release goes to the pressed button; the other only sees the pointer.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Other:Enter"}));
    // Press and release on the button frames apart is a click.
    Input::InjectPointerDown({150, 150});
    Step(3);
    Input::InjectPointerUp({160, 140});
    Step();
    EXPECT_EQ(clicks, 1);
    // A destroyed press target clicks nothing.
    Input::InjectPointerDown({350, 450});
    Step();
    GameObject::Destroy(other);
    Step();
    Input::InjectPointerUp({350, 450});
    Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Other:Exit", "Other:Enter", "Other:Down"}));
}

TEST_F(PointerDispatchTest, EventsBubbleToTheNearestHandler) {
    // Row (logs) > Cell (logs) > Label (no handler): the label's events reach
    // the cell only.
    GameObject* row = MakeRect("Row", canvas, {400, 100}, {400, 100});
    GameObject* cell = MakeRect("Cell", row, {0, 0}, {100, 100});
    MakeImage("Label", cell, {10, 10}, {80, 80});
    Log(row);
    Log(cell);
    Click({450, 150});
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{"Cell:Enter", "Row:Enter", "Cell:Down", "Cell:Up", "Cell:Click"}));
    // Moving to the row's own picture leaves the cell but not the row.
    MakeImage("RowPicture", row, {200, 0}, {100, 100});
    Input::InjectPointerMove({650, 150});
    Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Cell:Exit"}));
    Input::InjectPointerMove({1000, 600});
    Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Row:Exit"}));
}

TEST_F(PointerDispatchTest, FingersPressTheirOwnObjects) {
    GameObject* other = MakeImage("Other", canvas, {300, 400}, {100, 100})->gameObject();
    Log(other);
    // Finger 1 holds the other image while the mouse clicks the button.
    Input::InjectPointerDown({350, 450}, 16 + 1);
    Input::InjectClick({150, 150});
    Step();
    EXPECT_EQ(clicks, 1);
    Input::InjectPointerUp({350, 450}, 16 + 1);
    Step();
    EXPECT_EQ(clicks, 1);
    std::vector<std::string> presses;
    for (const std::string& e : TakeLog())
        if (e.ends_with("Down") || e.ends_with("Up") || e.ends_with("Click")) presses.push_back(e);
    EXPECT_EQ(presses, (std::vector<std::string>{"Other:Down", "Other:Up", "Other:Click"}));
}

TEST_F(PointerDispatchTest, PointerOverInterfaceIsReportedForTheMouse) {
    Input::InjectPointerMove({150, 150});
    Step();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    Input::InjectPointerMove({250, 150});  // over the crate only
    Step();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(3));  // no such finger
}

// World click areas, top-most by the renderer's layer and order, else by z.
class WorldHitTest : public UiFixture {
  protected:
    GameObject* Area(const char* name, Vec3 pos, const char* layer = nullptr, int order = 0) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(pos);
        o->AddComponent<CircleCollider2D>()->radius = 1;
        if (layer) {
            auto* sr = o->AddComponent<SpriteRenderer>();
            sr->sortingLayerName = layer;
            sr->sortingOrder = order;
        }
        return o;
    }
};

TEST_F(WorldHitTest, SortingThenDepthPicksTheTopArea) {
    MakeCamera();
    auto clear = [] {
        for (GameObject* root : SceneManager::ActiveScene()->GetRootGameObjects())
            if (root->name() != "Main Camera") GameObject::Destroy(root);
    };
    auto check = [&](const char* top, const char* why) {
        Step();
        Vec3 w;
        Collider2D* hit = ui::RaycastWorld({640, 360}, &w);
        ASSERT_NE(hit, nullptr) << why;
        EXPECT_EQ(hit->gameObject()->name(), top) << why;
        clear();
        Step();
    };
    Area("Floor", {0, 0, 5});
    Area("Table", {0, 0, 1});
    check("Table", "nearer z");
    Area("Back", {0, 0, 0}, "Background", 9);
    Area("Char", {0, 0, 3}, "Characters", 0);
    check("Char", "higher layer beats order and z");
    Area("Low", {0, 0, 0}, "Objects", 1);
    Area("High", {0, 0, 4}, "Objects", 2);
    check("High", "higher order in one layer");
    Area("Plain", {0, 0, 0});
    Area("Sorted", {0, 0, 2}, "Default", 1);
    check("Sorted", "no renderer sorts as Default, order 0");
    // Off the area nothing is hit.
    Area("Away", {3, 0, 0});
    Step();
    EXPECT_EQ(ui::RaycastWorld({640, 360}), nullptr);
}

TEST(ClickAreaShapes, PointsInsideFollowTheTransform) {
    Engine engine;
    GameObject* box = GameObject::Create("Box");
    auto* b = box->AddComponent<BoxCollider2D>();
    b->size = {2, 1};
    b->offset = {1, 0};
    box->transform().SetPosition({10, 0, 0});
    box->transform().SetLocalEulerAngles({0, 0, 90});
    box->transform().SetLocalScale({2, 2, 1});
    GameObject* circle = GameObject::Create("Circle");
    auto* c = circle->AddComponent<CircleCollider2D>();
    c->radius = 1;
    circle->transform().SetLocalScale({1, 3, 1});
    GameObject* poly = GameObject::Create("L");
    auto* p = poly->AddComponent<PolygonCollider2D>();
    p->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

    struct Case {
        Collider2D* area;
        Vec2 point;
        bool inside;
    };
    // The box, turned a quarter and doubled, spans x 9..11 and y 0..4
    // (offset moved it up by 2).
    for (Case k : {Case{b, {10, 2}, true}, Case{b, {10.9f, 3.9f}, true}, Case{b, {10, -0.1f}, false},
                   Case{b, {11.2f, 2}, false}, Case{c, {0, 2.9f}, true}, Case{c, {2.9f, 0}, true},
                   Case{c, {3.1f, 0}, false}, Case{p, {0.5f, 1.5f}, true}, Case{p, {1.5f, 0.5f}, true},
                   Case{p, {1.5f, 1.5f}, false}, Case{p, {-0.1f, 0.5f}, false}})
        EXPECT_EQ(k.area->OverlapPoint(k.point), k.inside)
            << k.area->gameObject()->name() << " " << k.point.x << "," << k.point.y;
}

TEST(ClickAreaShapes, APolygonAddedWithoutPointsOutlinesTheSprite) {
    Engine engine;
    // 100 x 50 pixels at 100 per unit, pivot at the lower-left corner.
    GameObject* upgrade = GameObject::Create("Upgrade");
    upgrade->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(Bitmap::Create(100, 50), 100, {0, 0});
    auto* area = upgrade->AddComponent<PolygonCollider2D>();
    EXPECT_EQ(area->points.size(), 4u);
    EXPECT_TRUE(area->OverlapPoint({0.9f, 0.4f}));
    EXPECT_FALSE(area->OverlapPoint({0.9f, 0.6f}));
    EXPECT_FALSE(area->OverlapPoint({-0.1f, 0.2f}));
}

}  // namespace
