// Opening a drop-down list, choosing an item, and closing it by a click
// outside.
#include "UiFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using uitest::UiFixture;

namespace {

class DropdownTest : public UiFixture {
  protected:
    // A 200 x 40 drop-down at screen (100, 500); its template hangs below it,
    // one 40 px item high. A panel made after it covers x 100..1000,
    // y 300..480, so the open list must lie over a later sibling.
    void SetUp() override {
        GameObject* canvas = MakeCanvas();
        GameObject* box = MakeImage("Difficulty", canvas, {100, 500}, {200, 40})->gameObject();
        auto* caption = MakeRect("Label", box, {0, 0}, {200, 40})->AddComponent<Text>();
        GameObject* tmpl = GameObject::Create("Template", box, true);
        tmpl->rectTransform()->SetAnchors({0, 0}, {1, 0});
        tmpl->rectTransform()->SetPivot({0.5f, 1});
        tmpl->rectTransform()->SetSizeDelta({0, 40});
        tmpl->AddComponent<Image>();
        GameObject* item = GameObject::Create("Item", tmpl, true);
        item->rectTransform()->SetAnchors({0, 1}, {1, 1});
        item->rectTransform()->SetPivot({0.5f, 1});
        item->rectTransform()->SetSizeDelta({0, 40});
        item->AddComponent<Image>();
        item->AddComponent<Toggle>();
        auto* itemLabel = MakeRect("Item Label", item, {0, 0}, {200, 40})->AddComponent<Text>();
        itemLabel->SetRaycastTarget(false);

        dropdown = box->AddComponent<Dropdown>();
        dropdown->template_ = tmpl;
        dropdown->captionText = caption;
        dropdown->itemText = itemLabel;
        dropdown->AddOptions({"Easy", "Normal", "Hard"});
        dropdown->onValueChanged.Add([this](int v) { chosen.push_back(v); });
        Log(MakeImage("Panel", canvas, {100, 300}, {900, 180})->gameObject());
        Step();
    }
    static GameObject* List() { return GameObject::FindActive("Dropdown List"); }
    Dropdown* dropdown = nullptr;
    std::vector<int> chosen;
};

TEST_F(DropdownTest, ClickingAnItemChoosesItAndCloses) {
    EXPECT_EQ(dropdown->captionText->text, "Easy");
    EXPECT_FALSE(dropdown->template_->activeSelf());
    Click({200, 520});
    ASSERT_TRUE(dropdown->IsExpanded());
    GameObject* list = List();
    ASSERT_NE(list, nullptr);
    // Items stack down from the drop-down's lower edge, the chosen one on.
    std::vector<GameObject*> items;
    for (Toggle* t : list->GetComponentsInChildren<Toggle>()) items.push_back(t->gameObject());
    ASSERT_EQ(items.size(), 3u);
    for (size_t i = 0; i < items.size(); ++i) {
        Rect r = ScreenRect(items[i]);
        EXPECT_NEAR(r.y, 500 - 40 * (static_cast<float>(i) + 1), 1e-3) << i;
        EXPECT_NEAR(r.height, 40, 1e-3);
        EXPECT_EQ(items[i]->GetComponent<Toggle>()->isOn(), i == 0);
        EXPECT_EQ(items[i]->Find("Item Label")->GetComponent<Text>()->text, dropdown->options[i].text);
    }
    // Hard, over the later panel.
    Click({200, 400});
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(dropdown->captionText->text, "Hard");
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(List(), nullptr);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(DropdownTest, AClickOutsideClosesWithoutReachingWhatIsBelow) {
    Click({200, 520});
    ASSERT_TRUE(dropdown->IsExpanded());
    Click({900, 400});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(chosen.empty());
    // Closed, the panel takes clicks again.
    Click({900, 400});
    EXPECT_FALSE(TakeLog().empty());
}

}  // namespace
