// Toggles flip on click; in a group at most one is on, and unless switching
// off is allowed exactly one.
#include "UiFixture.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;
using uitest::UiFixture;

namespace {

class ToggleTest : public UiFixture {
  protected:
    // Toggles side by side, 100 px apart, each with a check mark child. They
    // join their group as a loaded scene's toggles do: set up while inactive,
    // then shown.
    Toggle* Add(const char* name, ToggleGroup* group, bool on) {
        Image* box =
            MakeImage(name, canvas, {100.f + 100.f * static_cast<float>(toggles.size()), 100}, {80, 80});
        Image* check = MakeImage("Check", box->gameObject(), {10, 10}, {60, 60});
        check->SetRaycastTarget(false);
        box->gameObject()->SetActive(false);
        auto* t = box->gameObject()->AddComponent<Toggle>();
        t->graphic = check;
        t->SetIsOnWithoutNotify(on);
        t->SetGroup(group);
        box->gameObject()->SetActive(true);
        t->onValueChanged.Add(
            [this, name](bool v) { changes.push_back(std::string(name) + (v ? "+" : "-")); });
        toggles.push_back(t);
        return t;
    }
    void ClickToggle(size_t i) { Click({140.f + 100.f * static_cast<float>(i), 140}); }
    std::vector<bool> States() const {
        std::vector<bool> s;
        for (Toggle* t : toggles) s.push_back(t->isOn());
        return s;
    }
    GameObject* canvas = MakeCanvas();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
};

TEST_F(ToggleTest, AToggleOutsideAGroupFlipsAndShowsItsCheckMark) {
    Toggle* t = Add("Sound", nullptr, true);
    ClickToggle(0);
    EXPECT_FALSE(t->isOn());
    EXPECT_FALSE(t->graphic->enabled());
    ClickToggle(0);
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(t->graphic->enabled());
    t->SetInteractable(false);
    ClickToggle(0);
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"Sound-", "Sound+"}));
}

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    // Two start on: the first keeps its place.
    Add("Easy", group, true);
    Add("Normal", group, true);
    Add("Hard", group, false);
    Step();
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    changes.clear();

    ClickToggle(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(changes, (std::vector<std::string>{"Easy-", "Hard+"}));
    // The one that is on cannot be clicked off.
    ClickToggle(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(changes.size(), 2u);
    // Setting one on from code turns the others off too.
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    for (Toggle* t : toggles) EXPECT_EQ(t->graphic->enabled(), t->isOn());
}

TEST_F(ToggleTest, AGroupThatAllowsSwitchOffMayHaveNoneOn) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    group->allowSwitchOff = true;
    Add("A", group, false);
    Add("B", group, false);
    Step();
    EXPECT_EQ(States(), (std::vector<bool>{false, false}));
    ClickToggle(1);
    ClickToggle(0);
    EXPECT_EQ(States(), (std::vector<bool>{true, false}));
    ClickToggle(0);
    EXPECT_EQ(States(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, AGroupWithNoneOnTurnsItsFirstOn) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    Add("A", group, false);
    Add("B", group, false);
    Step();
    EXPECT_EQ(States(), (std::vector<bool>{true, false}));
    // A toggle that leaves the group no longer counts for it.
    toggles[0]->gameObject()->SetActive(false);
    ClickToggle(1);
    EXPECT_EQ(States(), (std::vector<bool>{true, true}));
    group->SetAllTogglesOff();
    EXPECT_EQ(States(), (std::vector<bool>{true, false}));
}

}  // namespace
