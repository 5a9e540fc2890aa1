// The upgrade shop of the objects test level, played through the pointer as
// a player plays it: prices and the confirmation, buying at exactly the
// price, items bought earlier, closing by itself without upgrade money and
// closing through the automatic closer of scripted runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ProfileFixture.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/level/LevelController.h"
#include "game/level/visits/ClientPlace.h"
#include "game/objects/ProcessTimer.h"
#include "game/progress/ImageUpgrade.h"
#include "game/progress/ShopAutoClose.h"
#include "game/progress/ShopPanel.h"
#include "game/progress/UpgradableImage.h"
#include "game/shell/GameController.h"
#include "game/text/TextReplaceController.h"

using engine::GameObject;
using game::DIFFICULTY_NAMES;
using game::ProfileManager;

namespace {

// Loads the objects_test level in a headless engine and plays it by injecting pointer input and
// stepping frames. The helpers find objects by name path and turn their middles into screen
// points, so the tests depend on the names in the level and not on fixed coordinates.
class ShopTest : public ProfileFixture {
  protected:
    void Start() override {
        // The base Start has to come first, since the next line already uses engine_.
        ProfileFixture::Start();
        engine_->AddModule(std::make_shared<engine::EventSystem>());
        engine::Screen::headless().SetSize(1280, 720);
        game::TextReplaceController::Instance();
        // These are static and outlive a test, so each Start sets them again.
        game::GameController::isSquareScreen = false;
        game::GameController::CurrentLevelNumber = 1;
    }
    void TearDown() override {
        // An open shop holds the time scale at 0, and the scale is static. Without this reset a
        // test that ends with the shop open would leave the next one standing still.
        engine::Time::SetTimeScale(1);
        ProfileFixture::TearDown();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Step(1.0 / 60);
    }
    void OpenLevel() {
        ASSERT_TRUE(engine_->LoadSceneNow("objects_test")) << engine_->lastLoadError();
        Step(3);
        ASSERT_TRUE(shop());
    }
    // An object of the level by its path from a root object.
    static GameObject* At(const std::string& path) {
        // Only the first slash splits the path: "Canvas/InterfacePanel" looks for the root
        // "Canvas" and then for "InterfacePanel" below it. A path without a slash names the root
        // itself, and an unknown root gives null.
        const size_t slash = path.find('/');
        const std::string rootName = path.substr(0, slash);
        for (GameObject* root : engine::SceneManager::ActiveScene()->GetRootGameObjects())
            if (root->name() == rootName)
                return slash == std::string::npos ? root : root->Find(path.substr(slash + 1));
        return nullptr;
    }
    // The argument true includes inactive objects. Tests still ask for the shop after it has
    // closed and switched its object off.
    static game::ShopPanel* shop() {
        return game::LevelController::Instance->gameObject()->GetComponentInChildren<game::ShopPanel>(true);
    }
    static GameObject* Item(const std::string& name) { return At("Shop/" + name); }
    static bool PriceShown(const std::string& item) { return Item(item)->FindChild("Price")->activeSelf(); }

    // Points at the middle of the item's picture, then clicks there.
    engine::Vec2 ScreenPointOf(GameObject* item) {
        const engine::Rect r = item->GetComponent<engine::SpriteRenderer>()->bounds();
        // The bounds are in world units and start at a corner, so half the size is added: x 2 with
        // width 4 gives 4. The camera then turns the point into pixels.
        const engine::Vec3 at{r.x + r.width / 2, r.y + r.height / 2, 0};
        return engine::Camera::main()->WorldToScreenPoint(at).XY();
    }
    void PointAt(GameObject* item) {
        engine::Input::InjectPointerMove(ScreenPointOf(item));
        Step();
    }
    void ClickItem(GameObject* item) {
        PointAt(item);
        // The point is worked out anew after the hover frame, because a pointed item grows and its
        // bounds change with it.
        engine::Input::InjectClick(ScreenPointOf(item));
        Step(2);
    }
    void ClickButton(GameObject* button) {
        ASSERT_TRUE(button);
        // A button lies on the canvas, so its middle is taken in the rectangle's local space and
        // converted through the UI layout, not through the camera as for the items in the level.
        const engine::RectTransform& rt = *button->rectTransform();
        const engine::Rect r = rt.rect();
        engine::Vec2 p;
        ASSERT_TRUE(engine::ui::LocalPointToScreenPoint(rt, {r.x + r.width / 2, r.y + r.height / 2}, p));
        engine::Input::InjectClick(p);
        Step(2);
    }
    GameObject* ShopChild(const std::string& path) { return shop()->gameObject()->Find(path); }
    static game::ClientPlace* Table(const char* name) { return At(name)->GetComponent<game::ClientPlace>(); }
};

TEST_F(ShopTest, BuysAnUpgradeAtExactlyItsPrice) {
    // The money has to be in the profile before the level loads, because a shop that opens without
    // any closes by itself.
    ProfileManager::SetProperty("UpgradeMoney", 600);
    OpenLevel();
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the level stands still while the shop is open";
    EXPECT_EQ(ShopChild("LeftPanel/MoneyText")->GetComponent<engine::Text>()->text, "600");
    // A price shows only on what the money covers: 600 is enough for the tip jar and the cushions
    // but not for the oven.
    EXPECT_TRUE(PriceShown("TipJar"));
    EXPECT_TRUE(PriceShown("Cushions"));
    EXPECT_FALSE(PriceShown("QuickOven")) << "priced 900";
    // The tip jar on the floor is hidden while its upgrade is for sale.
    auto* decor = At("TipJarDecor")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(decor->sprite, nullptr);

    ClickItem(Item("TipJar"));
    GameObject* confirm = ShopChild("ShoppingPanel");
    ASSERT_TRUE(confirm->activeSelf());
    auto* yes = ShopChild("ShoppingPanel/Window/YesButton")->GetComponent<engine::Button>();
    // Money equal to the price must be enough, 600 against 600. A strict comparison in the shop
    // would fail here.
    EXPECT_TRUE(yes->interactable);
    auto* price = ShopChild("ShoppingPanel/Window/Price")->GetComponent<engine::Text>();
    EXPECT_NE(price->text.find("600"), std::string::npos);
    EXPECT_EQ(price->color, shop()->haveMoneyColor);
    EXPECT_FALSE(ShopChild("ShoppingPanel/Window/NoMoney")->activeSelf());
    EXPECT_FALSE(ShopChild("LeftPanel/PlayButton")->GetComponent<engine::Button>()->interactable)
        << "the shop's own buttons wait under the confirmation";

    ClickButton(yes->gameObject());
    EXPECT_FALSE(confirm->activeSelf());
    // 600 less the price of 600 leaves 0, which is also why the price of the cushions disappears
    // below.
    EXPECT_EQ(ProfileManager::GetProperty("UpgradeMoney"), 0);
    EXPECT_EQ(ProfileManager::GetProperty("tip_jar"), 1);
    EXPECT_EQ(ShopChild("LeftPanel/MoneyText")->GetComponent<engine::Text>()->text, "0");
    EXPECT_FALSE(Item("TipJar")->activeSelf());
    EXPECT_FALSE(PriceShown("Cushions")) << "nothing is affordable any more";
    EXPECT_EQ(shop()->UpgradeCount, 1);
    // The purchase acts at once: the scenery and the tables' tips.
    EXPECT_EQ(decor->sprite, At("TipJarDecor")->GetComponent<game::UpgradableImage>()->UpgradedSprite);
    EXPECT_EQ(Table("TableA")->bonusTips, 5);
    EXPECT_EQ(Table("TableB")->bonusTips, 5);
    EXPECT_EQ(Table("TableA")->timeScaleMultiplyer, 1) << "the cushions are not bought";
}

TEST_F(ShopTest, CannotConfirmWhatThePlayerCannotAfford) {
    ProfileManager::SetProperty("UpgradeMoney", 600);
    OpenLevel();
    // An item that costs too much can still be clicked and opens the confirmation; the refusal
    // happens there, on the Yes button.
    ClickItem(Item("QuickOven"));
    ASSERT_TRUE(ShopChild("ShoppingPanel")->activeSelf());
    auto* yes = ShopChild("ShoppingPanel/Window/YesButton")->GetComponent<engine::Button>();
    EXPECT_FALSE(yes->interactable);
    // Only the price says that the money is short, and a note says by how much.
    auto text = [&](const char* name) {
        return ShopChild(std::string("ShoppingPanel/Window/") + name)->GetComponent<engine::Text>();
    };
    EXPECT_EQ(text("Description")->color, shop()->haveMoneyColor);
    EXPECT_EQ(text("Name")->color, shop()->haveMoneyColor);
    EXPECT_EQ(text("Price")->color, shop()->noMoneyColor);
    EXPECT_NE(text("Price")->text.find("900"), std::string::npos);
    ASSERT_TRUE(text("NoMoney")->gameObject()->activeSelf());
    EXPECT_NE(text("NoMoney")->text.find("600"), std::string::npos);
    // Clicking the disabled button goes through the same pointer path as a real purchase, so the
    // unchanged money and the missing quick_oven show that the button itself holds the purchase
    // back.
    ClickButton(yes->gameObject());
    EXPECT_EQ(ProfileManager::GetProperty("UpgradeMoney"), 600);
    EXPECT_EQ(ProfileManager::GetProperty("quick_oven"), 0);
    // No closes the confirmation and gives the shop its buttons back.
    ClickButton(ShopChild("ShoppingPanel/Window/NoButton"));
    EXPECT_FALSE(ShopChild("ShoppingPanel")->activeSelf());
    EXPECT_TRUE(ShopChild("LeftPanel/PlayButton")->GetComponent<engine::Button>()->interactable);
}

TEST_F(ShopTest, ConfirmationCutsThePhraseIntoNamePriceAndDescription) {
    // U+00A0 in UTF-8, the no-break space. In the expected texts it replaces the last space of a
    // description, so that the last two words stay on one line.
    const std::string nbsp = "\xC2\xA0";
    struct Case {
        const char* text;
        game::ShopPanel::ShoppingTexts expected;
    } cases[] = {
        {"Tip jar\nEvery guest pays more.\nPrice: 600",
         {"Tip jar", "Every guest pays" + nbsp + "more.", "Price: 600"}},
        {"Oven\nBakes fast.\nStays hot.", {"Oven", "Bakes fast. Stays" + nbsp + "hot.", ""}},
        {"Just one line", {"", "Just one" + nbsp + "line", ""}},
        {"Name\n600", {"Name", "", "600"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The price passed in is 600 for each case, and the line that contains it becomes the
        // price. Of the other lines the first is the name and the rest are joined with spaces into
        // the description. A phrase of a single line is all description and has no name, and the
        // oven phrase, which never mentions 600, gets an empty price.
        const auto texts = game::ShopPanel::SplitShoppingText(c.text, 600);
        EXPECT_EQ(texts.name, c.expected.name);
        EXPECT_EQ(texts.description, c.expected.description);
        EXPECT_EQ(texts.price, c.expected.price);
    }
}

TEST_F(ShopTest, PointedItemGrowsUntilThePointerLeaves) {
    // 100 is far below the oven's price of 900, but any upgrade money keeps the shop from closing
    // by itself.
    ProfileManager::SetProperty("UpgradeMoney", 100);
    OpenLevel();
    // With the three frames of OpenLevel this makes 13 frames, about 0.22 seconds, before the
    // resting scale is read.
    Step(10);
    GameObject* oven = Item("QuickOven");
    const engine::Vec3 scale = oven->transform().localScale();
    PointAt(oven);
    const float hover = oven->GetComponent<game::ImageUpgrade>()->HoverScale;
    // A factor of 1 would let the next comparison pass without the item growing at all.
    EXPECT_GT(hover, 1);
    EXPECT_FLOAT_EQ(oven->transform().localScale().x, scale.x * hover);
    // The middle of the 1280 by 720 screen, where the pointer is off the oven.
    engine::Input::InjectPointerMove({640, 360});
    Step();
    EXPECT_FLOAT_EQ(oven->transform().localScale().x, scale.x);
    EXPECT_FLOAT_EQ(oven->transform().localScale().y, scale.y);
}

TEST_F(ShopTest, PriceBubbleFollowsThePointerInsideTheLevel) {
    // x is held within 5.4 and y within 3.1 on either side of zero, and z becomes 0. The first two
    // cases go over the limits in opposite corners: 7 becomes 5.4 and -9 becomes -5.4. The third
    // lies inside and keeps its x and y.
    struct Case {
        engine::Vec3 item, bubble;
    } cases[] = {{{7, -4, 2}, {5.4f, -3.1f, 0}}, {{-9, 5, -1}, {-5.4f, 3.1f, 0}}, {{1, -2, 3}, {1, -2, 0}}};
    for (const Case& c : cases) {
        const engine::Vec3 p = game::ShopPanel::BubblePoint(c.item);
        EXPECT_FLOAT_EQ(p.x, c.bubble.x);
        EXPECT_FLOAT_EQ(p.y, c.bubble.y);
        EXPECT_FLOAT_EQ(p.z, c.bubble.z);
    }

    ProfileManager::SetProperty("UpgradeMoney", 100);
    OpenLevel();
    Step(10);  // past the shop's first tenth of a second, when it hides the bubble
    GameObject* bubble = ShopChild("PriceBubble");
    EXPECT_FALSE(bubble->activeSelf());
    // While the bubble is hidden its position reads z -100, so callers can tell it from a shown
    // bubble, whose z is 0.
    EXPECT_EQ(shop()->BubblePosition().z, -100);

    GameObject* oven = Item("QuickOven");
    PointAt(oven);
    ASSERT_TRUE(bubble->activeSelf());
    EXPECT_EQ(ShopChild("PriceBubble/Text")->GetComponent<engine::Text>()->text, "900");
    // The expected point comes from the item's own position, which does not move when the item
    // grows under the pointer.
    const engine::Vec3 at = game::ShopPanel::BubblePoint(oven->transform().position());
    EXPECT_FLOAT_EQ(shop()->BubblePosition().x, at.x);
    // The bubble's anchor point lies on the screen where the camera sees that point.
    engine::Vec2 screen;
    ASSERT_TRUE(engine::ui::LocalPointToScreenPoint(*bubble->rectTransform(), {0, 0}, screen));
    const engine::Vec3 expected = engine::Camera::main()->WorldToScreenPoint(at);
    // The two points are reached by different routes, one through the canvas and one through the
    // camera, so they are compared to within a pixel.
    EXPECT_NEAR(screen.x, expected.x, 1);
    EXPECT_NEAR(screen.y, expected.y, 1);

    engine::Input::InjectPointerMove({640, 360});
    Step();
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_EQ(shop()->BubblePosition().z, -100);
}

TEST_F(ShopTest, ClosesItselfWithoutUpgradeMoneyAndTheLevelRuns) {
    // No upgrade money is set beforehand, and that alone makes the shop close without a click.
    OpenLevel();
    Step(2);
    EXPECT_FALSE(shop()->gameObject()->activeSelf());
    EXPECT_TRUE(At("Canvas/InterfacePanel")->activeSelf());
    EXPECT_FALSE(At("Shop")->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    auto* level = game::LevelController::Instance.get();
    ASSERT_FALSE(level->LevelObjectsList.empty());
    for (auto& obj : level->LevelObjectsList) EXPECT_GT(obj->transform().position().z, -1) << obj->Name;
    // The raw dictionary key is the property name with the difficulty's name appended, while
    // GetProperty adds the current difficulty itself. Both checks are needed: a property that was
    // never written also reads as 0, so only Contains proves that closing stored the counter.
    EXPECT_TRUE(ProfileManager::CurrentProfile()->propertyDictionary.Contains("UpgradsOnSetting_0NORMAL"));
    EXPECT_EQ(ProfileManager::GetProperty("UpgradsOnSetting_0"), 0);
    // The queues have started: the first guests come in.
    for (int i = 0; i < 60 * 30 && level->InGameClientCount == 0; ++i) Step();
    EXPECT_GT(level->InGameClientCount, 0);
}

// Items bought before are gone from the shop and count in the setting's
// upgrade counter; their effects are on from the level's start. Purchases
// belong to the difficulty they were made at.
TEST_F(ShopTest, EarlierPurchasesOfThisDifficultyApplyAtLevelStart) {
    struct Case {
        DIFFICULTY_NAMES boughtAt, playedAt;
        bool bought;
    } cases[] = {{DIFFICULTY_NAMES::EASY, DIFFICULTY_NAMES::EASY, true},
                 {DIFFICULTY_NAMES::EASY, DIFFICULTY_NAMES::HARD, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(game::DifficultyName(c.playedAt));
        Start();
        // Purchases go under boughtAt, but the money is written only after the switch to playedAt,
        // so that the shop finds it and stays open in both cases.
        ProfileManager::SetCurrentProfileDifficulty(c.boughtAt);
        // The profile keys differ from the object names in the level: soft_cushions belongs to the
        // item Cushions and quick_oven to QuickOven.
        ProfileManager::SetProperty("soft_cushions", 1);
        ProfileManager::SetProperty("quick_oven", 1);
        ProfileManager::SetCurrentProfileDifficulty(c.playedAt);
        ProfileManager::SetProperty("UpgradeMoney", 600);
        OpenLevel();
        EXPECT_EQ(Item("Cushions")->activeSelf(), !c.bought);
        EXPECT_EQ(Item("QuickOven")->activeSelf(), !c.bought);
        EXPECT_TRUE(Item("TipJar")->activeSelf());
        EXPECT_FLOAT_EQ(Table("TableA")->timeScaleMultiplyer, c.bought ? 0.75f : 1.f);
        auto* oven = At("Oven")->GetComponent<game::ProcessTimer>();
        EXPECT_FLOAT_EQ(oven->WarmingUpTime, c.bought ? 2.f : 4.f);

        ClickButton(ShopChild("LeftPanel/PlayButton"));
        EXPECT_FALSE(shop()->gameObject()->activeSelf());
        // The counter is written when the shop closes and includes earlier purchases: cushions and
        // oven make 2 at EASY, while at HARD neither counts.
        EXPECT_EQ(ProfileManager::GetProperty("UpgradsOnSetting_0"), c.bought ? 2 : 0);
        EXPECT_EQ(ProfileManager::GetProperty("UpgradeMoney"), 600);
    }
}

TEST_F(ShopTest, LeavingTheLevelWithTheShopOpenIsNotClosingIt) {
    ProfileManager::SetProperty("UpgradeMoney", 600);
    OpenLevel();
    ASSERT_EQ(engine::Time::timeScale(), 0);
    // Loading another scene destroys the shop while it is open. The time scale must return to 1
    // all the same, but the counter that a real closing stores must not appear.
    ASSERT_TRUE(engine_->LoadSceneNow("empty")) << engine_->lastLoadError();
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the next scene runs";
    EXPECT_FALSE(ProfileManager::CurrentProfile()->propertyDictionary.Contains("UpgradsOnSetting_0NORMAL"));
}

TEST_F(ShopTest, ScriptedRunsCloseTheShopThroughItsPlayButton) {
    // Installed before the level loads, so that the closer is in place when the shop opens.
    game::ShopAutoClose::Install();
    // With money in the profile the shop would stay open, so its closing below can only come from
    // the automatic closer.
    ProfileManager::SetProperty("UpgradeMoney", 600);
    OpenLevel();
    Step(5);
    EXPECT_FALSE(shop()->gameObject()->activeSelf());
    EXPECT_TRUE(At("Canvas/InterfacePanel")->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(ProfileManager::GetProperty("UpgradeMoney"), 600) << "nothing bought on the way";
}

TEST_F(ShopTest, ResultLineCarriesWhatTheResultPanelStoredAndPaid) {
    ProfileManager::SetStarValue(1, 1, 80);
    OpenLevel();
    // Without upgrade money the shop closes itself during these frames, and the level runs before
    // any money is added.
    Step(2);
    auto* level = game::LevelController::Instance.get();
    level->MoneyBar->AddMoney(300);  // the first star at 250, the second at 450
    Step(60);
    level->SetLevelComplete();
    ASSERT_TRUE(game::LevelController::LastOutcome);
    const game::LevelOutcome& outcome = *game::LevelController::LastOutcome;
    EXPECT_EQ(outcome.upgradeMoneyWon, 100);
    EXPECT_EQ(ProfileManager::GetProperty("UpgradeMoney"), 100);
    const std::array<int, 4> stored{100, 80, 0, 0};
    // Each slot keeps the larger value. 300 reaches only the first star, which stores 100; the
    // second is not reached in this run, so its 80 from before stays.
    EXPECT_EQ(outcome.stored, stored) << "the second star keeps its better earlier value";
    const auto line = outcome.ToJson();
    EXPECT_EQ(line["upgrade_money_won"], 100);
    EXPECT_EQ(line["stored"], nlohmann::json(stored));
}

}  // namespace
