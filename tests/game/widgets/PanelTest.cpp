// Stacked panels: opening and closing through the parent, button locking
// and Escape closing one panel per press.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "game/widgets/Panel.h"

using engine::GameObject;
using game::Panel;

namespace {

// Each test builds a chain of panels on one canvas, steps the engine, then opens and closes panels
// and checks which one is current and whose button answers.
struct PanelTest : ::testing::Test {
    // A panel object with one button; inactive panels start closed.
    Panel* Make(const char* name, Panel* parent, bool active) {
        auto owned = std::make_unique<GameObject>(name, true);
        auto button = std::make_unique<GameObject>("OkButton", true);
        button->AddComponent<engine::Button>();
        owned->AttachChild(std::move(button));
        auto* p = owned->AddComponent<Panel>();
        // Panels stack through this link alone: in the object tree they are all siblings under the
        // canvas.
        p->Parent = parent;
        // Set before attaching, so a closed panel enters the canvas already inactive.
        owned->SetActive(active);
        canvas->AttachChild(std::move(owned));
        return p;
    }
    // One frame with the key down and one with it up, so that a second call counts as a new press
    // rather than a held key.
    void Escape() {
        engine::Input::InjectKeyDown(engine::Key::Escape);
        engine.Step(1.0 / 60);
        engine::Input::InjectKeyUp(engine::Key::Escape);
        engine.Step(1.0 / 60);
    }
    // Must find the button on a closed panel too: the result is dereferenced unchecked, and tests
    // ask after Close().
    bool ButtonOn(Panel* p) {
        return p->gameObject()->GetComponentInChildren<engine::Button>(true)->interactable;
    }
    // Declared before canvas, so the engine exists when the canvas object is created.
    engine::Engine engine;
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
};

TEST_F(PanelTest, OpeningAndClosingHandTheButtonsOver) {
    Panel* menu = Make("Menu", nullptr, true);
    Panel* map = Make("Map", menu, false);
    int regained = 0;
    // Hooked up before the first frame, so the final count of 1 also rules out calls at start-up,
    // on opening the map and on the ignored Close().
    menu->SetCustomButtonInteraction.Add([&] { ++regained; });
    engine.Step(1.0 / 60);
    map->Open();
    EXPECT_TRUE(map->IsCurrent());
    EXPECT_FALSE(menu->IsCurrent());
    EXPECT_FALSE(ButtonOn(menu));
    EXPECT_TRUE(ButtonOn(map));
    menu->Close();  // not current: ignored
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    map->Close();
    EXPECT_FALSE(map->gameObject()->activeSelf());
    EXPECT_FALSE(ButtonOn(map));
    EXPECT_TRUE(menu->IsCurrent());
    EXPECT_TRUE(ButtonOn(menu));
    EXPECT_EQ(regained, 1);
}

TEST_F(PanelTest, APanelOverAPanelThatIsNotCurrentDoesNotOpen) {
    Panel* menu = Make("Menu", nullptr, true);
    Panel* map = Make("Map", menu, false);
    Panel* description = Make("Description", map, false);
    engine.Step(1.0 / 60);
    // Map was never opened, so the current panel is still Menu, not Description's parent.
    description->Open();
    EXPECT_FALSE(description->gameObject()->activeSelf());
    EXPECT_TRUE(menu->IsCurrent());
}

TEST_F(PanelTest, EscapeClosesOnlyTheTopPanelAndNeverARootOrAnIgnoringOne) {
    Panel* menu = Make("Menu", nullptr, true);
    Panel* map = Make("Map", menu, false);
    Panel* description = Make("Description", map, false);
    Panel* shop = Make("Shop", description, false);
    shop->IsIgnoreEsc = true;
    engine.Step(1.0 / 60);
    map->Open();
    description->Open();
    Escape();
    EXPECT_FALSE(description->gameObject()->activeSelf());
    EXPECT_TRUE(map->IsCurrent());
    Escape();
    EXPECT_FALSE(map->gameObject()->activeSelf());
    Escape();
    EXPECT_TRUE(menu->IsCurrent());  // the root stays
    // Reopened from the bottom up, since a panel opens only over a current parent.
    map->Open();
    description->Open();
    shop->Open();
    Escape();
    EXPECT_TRUE(shop->IsCurrent());
}

}  // namespace
