// The dump of an object's subtree shows what each component shows.
#include "engine/platform/ObjectDump.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"

namespace {

class ObjectDump : public uitest::UiFixture {};

TEST_F(ObjectDump, ListsTheSubtreeWithWhatItsComponentsShow) {
    auto* canvas = MakeCanvas();
    auto* panel = MakeRect("Panel", canvas, {0, 0}, {100, 100});
    auto* bar = MakeImage("Bar", panel, {0, 0}, {50, 10});
    bar->fillAmount = 0.25f;
    auto* ok = MakeImage("Ok", panel, {0, 20}, {50, 10})->gameObject();
    // MakeImage has already added an Image, so the Button becomes the second component. This is
    // why the checks below read index 1 for Button and Toggle, but index 0 for the Text, which
    // sits on an object of its own.
    ok->AddComponent<engine::Button>()->interactable = false;
    auto* label = engine::GameObject::Create("Label", ok, true)->AddComponent<engine::Text>();
    label->text = "Fine";
    auto* sound = MakeImage("Sound", panel, {0, 40}, {50, 10})->gameObject();
    sound->AddComponent<engine::Toggle>()->SetIsOnWithoutNotify(false);
    sound->SetActive(false);
    Step();

    const auto line = engine::DumpPath("Canvas/Panel");
    EXPECT_EQ(line["dump"], "Canvas/Panel");
    const auto& o = line["object"];
    EXPECT_EQ(o["name"], "Panel");
    EXPECT_TRUE(o["active"]);
    // The inactive Sound object is listed too, in the order of creation, and is told apart only by
    // its "active" value.
    ASSERT_EQ(o["children"].size(), 3u);
    const auto& barJson = o["children"][0];
    EXPECT_EQ(barJson["components"][0]["type"], "Image");
    // An image without a sprite keeps the key and gives it a null value.
    EXPECT_EQ(barJson["components"][0]["sprite"], nullptr);
    EXPECT_FLOAT_EQ(barJson["components"][0]["fill"].get<float>(), 0.25f);
    const auto& okJson = o["children"][1];
    EXPECT_EQ(okJson["components"][1]["type"], "Button");
    EXPECT_FALSE(okJson["components"][1]["interactable"]);
    // The label hangs below Ok, so this also checks that the dump goes deeper than one level.
    EXPECT_EQ(okJson["children"][0]["components"][0]["text"], "Fine");
    const auto& soundJson = o["children"][2];
    EXPECT_FALSE(soundJson["active"]);
    EXPECT_FALSE(soundJson["components"][1]["isOn"]);
}

TEST_F(ObjectDump, AMissingPathSaysSo) {
    MakeCanvas();
    // Comparing the whole text also proves that a missing path gets no "object" key.
    EXPECT_EQ(engine::DumpPath("Canvas/Gone").dump(), R"({"dump":"Canvas/Gone","missing":true})");
}

}  // namespace
