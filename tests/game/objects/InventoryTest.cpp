// The player's tray: slots, recipes and merging, taking, throwing away and
// picture sizes; the recipes a craft holder makes of its pictures.
#include "engine/core/Scene.h"
#include "game/objects/CraftHolder.h"
#include "game/objects/ItemRemoveAnimator.h"
#include "tests/game/objects/ObjectsTestKit.h"

namespace game::objectstest {
namespace {

using engine::GameObject;

// The digits before the underscore in a picture's name say which ingredients it holds. With a as
// ingredient 1 and b as 2, "1_a" is a alone and "12_ab" is both.
struct InventoryTest : ObjectsTest {
    Inventory* tray = MakeTray(5, 6);
    Resource a = MakeSprite("a"), b = MakeSprite("b"), a1 = MakeSprite("1_a"), ab12 = MakeSprite("12_ab");

    // Gives one entry per slot, null for an empty one, so a comparison checks positions as well as
    // contents.
    std::vector<Resource> Shown() const {
        std::vector<Resource> out;
        for (auto& s : tray->inventoryObjects) out.push_back(s.count > 0 ? s.Shown() : nullptr);
        return out;
    }
    // Registers the ingredients with the level, because a recipe with an unregistered one is
    // dropped. The pictures are left unregistered, so a test can see that making the recipes
    // registers them.
    CraftHolder* Holder(std::vector<Resource> start, std::vector<Resource> common, std::vector<Resource> end,
                        std::vector<Resource> pictures) {
        auto* h = GameObject::Create("Crafts")->AddComponent<CraftHolder>();
        h->StartResourses = std::move(start);
        h->CommonResourses = std::move(common);
        h->EndResourses = std::move(end);
        h->AllCraftSprites = std::move(pictures);
        for (auto* list : {&h->StartResourses, &h->CommonResourses, &h->EndResourses})
            for (auto& r : *list) level->AddExistResourse(r);
        return h;
    }
};

// An amount of 0 only asks whether the item would fit, and 1 puts it there. If asking took a slot
// too, the ten calls in the loop would fill the tray halfway through.
TEST_F(InventoryTest, FiveSlotsTakeFiveItemsAndRefuseTheSixth) {
    EXPECT_EQ(tray->inventoryObjects.size(), 5u);
    EXPECT_FALSE(tray->InventoryPanel->GetChild(5)->activeSelf());  // a sixth slot is not used
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Inventory::ChangeInventoryObject(MakeSprite("d" + std::to_string(i)), 0));
        EXPECT_TRUE(Inventory::ChangeInventoryObject(MakeSprite("d" + std::to_string(i)), 1));
    }
    EXPECT_FALSE(Inventory::ChangeInventoryObject(a, 0));
    EXPECT_FALSE(Inventory::ChangeInventoryObject(a, 1));
    // A null item is refused as well.
    EXPECT_FALSE(Inventory::ChangeInventoryObject(nullptr, 1));
}

TEST_F(InventoryTest, TakingEmptiesTheSlotAndMovesItToTheBack) {
    Resource c = MakeSprite("c");
    for (const Resource& r : {a, b, c, b}) Inventory::ChangeInventoryObject(r, 1);
    EXPECT_EQ(Inventory::GetResourceCount(b), 1);  // two on the tray still count as one
    GameObject* slotOfA = tray->inventoryObjects[0].base_image;
    // Taking a from a, b, c, b moves the rest forward and leaves two empty slots at the end.
    EXPECT_TRUE(Inventory::ChangeInventoryObject(a, -5));  // one item, whatever the amount
    EXPECT_EQ(Shown(), (std::vector<Resource>{b, c, b, nullptr, nullptr}));
    // The emptied slot's object is reused, not destroyed. It goes last both in the list and among
    // the panel's children, so the two orders stay the same.
    EXPECT_EQ(tray->inventoryObjects.back().base_image.get(), slotOfA);
    EXPECT_EQ(tray->InventoryPanel->children().back(), slotOfA);
    EXPECT_FALSE(slotOfA->activeSelf());
    EXPECT_FALSE(Inventory::ChangeInventoryObject(a, -1));
    EXPECT_EQ(Inventory::GetResourceCount(a), 0);
}

TEST_F(InventoryTest, RecipesStartCombineAndMergeIntoTheFirstMatchingSlot) {
    Holder({a}, {b}, {}, {a1, ab12});
    // The tray collects its recipes here, so the holder has to exist before this call.
    tray->LevelStart();
    EXPECT_EQ(tray->Crafts.size(), 2u);
    // A recipe is keyed by what lies on the tray and what is added. Null as the first part means
    // the item starts a dish on its own.
    EXPECT_EQ(tray->Crafts.at({nullptr, a}), a1);
    EXPECT_EQ(tray->Crafts.at({a1, b}), ab12);
    EXPECT_TRUE(level->IsExistResourse(ab12));

    // Here b appears only in the recipe that adds it to a1, so it is not laid down by itself. The
    // item c is in no recipe and is taken as it is.
    EXPECT_FALSE(Inventory::ChangeInventoryObject(b, 0));  // nothing to put cheese on
    Resource c = MakeSprite("c");
    Inventory::ChangeInventoryObject(c, 1);
    EXPECT_TRUE(Inventory::ChangeInventoryObject(a, 1));
    EXPECT_TRUE(Inventory::ChangeInventoryObject(a, 1));
    EXPECT_EQ(Shown(), (std::vector<Resource>{c, a1, a1, nullptr, nullptr}));
    // Merging replaces the picture in the first slot that holds a1 and takes up no new slot, so
    // the second a1 stays.
    EXPECT_TRUE(Inventory::ChangeInventoryObject(b, 1));
    EXPECT_EQ(Shown(), (std::vector<Resource>{c, ab12, a1, nullptr, nullptr}));
}

TEST_F(InventoryTest, ThrowingAwayOnlyWhenAllowed) {
    Inventory::ChangeInventoryObject(a, 1);
    Inventory::ChangeInventoryObject(b, 1);
    GameObject* slot = tray->inventoryObjects[0].base_image;
    // The same click is made twice, and only this flag differs.
    Inventory::IsRemovable = false;
    slot->GetComponent<engine::Button>()->onClick.Invoke();  // during the tutorial
    EXPECT_EQ(Inventory::GetResourceCount(a), 1);

    Inventory::IsRemovable = true;
    slot->GetComponent<engine::Button>()->onClick.Invoke();  // the tap
    EXPECT_EQ(Shown(), (std::vector<Resource>{b, nullptr, nullptr, nullptr, nullptr}));
    GameObject* flying = GameObject::FindActive("ItemRemoveAnimator_a");
    ASSERT_TRUE(flying);
    // The handle turns false once the object is destroyed, which the raw pointer could not tell.
    engine::Ref<GameObject> handle(flying);
    Seconds(0.4);
    EXPECT_TRUE(handle);
    Seconds(0.2);
    EXPECT_FALSE(handle);  // gone after half a second
    // The flag is static and outlives this test, so it is put back.
    Inventory::IsRemovable = false;
}

// Each side is capped separately, at 150 wide and 100 high, without keeping proportions: 300 by 50
// becomes 150 by 50, and 120 by 400 becomes 120 by 100.
TEST_F(InventoryTest, PicturesAreCappedSideBySide) {
    Inventory::ChangeInventoryObject(MakeSprite("wide", 300, 50), 1);
    Inventory::ChangeInventoryObject(MakeSprite("tall", 120, 400), 1);
    EXPECT_EQ(tray->inventoryObjects[0].icon_image->rectTransform()->sizeDelta(), (engine::Vec2{150, 50}));
    EXPECT_EQ(tray->inventoryObjects[1].icon_image->rectTransform()->sizeDelta(), (engine::Vec2{120, 100}));
}

TEST_F(InventoryTest, CraftHolderChainsThroughCommonAndEndIngredients) {
    // Start 1 (bun), common 2 (salad) and 3 (cheese), end 4 (sauce).
    Resource bun = MakeSprite("bun"), salad = MakeSprite("salad"), cheese = MakeSprite("cheese"),
             sauce = MakeSprite("sauce"), p1 = MakeSprite("1_x"), p12 = MakeSprite("12_x"),
             p13 = MakeSprite("13_x"), p123 = MakeSprite("123_x"), p14 = MakeSprite("14_x"),
             p1234 = MakeSprite("1234_x"), p15 = MakeSprite("15_x"), p2 = MakeSprite("2_x");
    // Ingredients are numbered through the three lists in order, so the sauce is 4. The picture
    // 15_x sits at index 6, which is set to null and not erased, so the others keep their places.
    CraftHolder* h = Holder({bun}, {salad, cheese}, {sauce}, {p1, p12, p13, p123, p14, p1234, p15, p2});
    using T = std::tuple<Resource, Resource, Resource>;
    std::vector<T> got;
    for (auto& t : h->GetAllCraftsTriplets()) got.emplace_back(t.current, t.additional, t.result);
    // The order counts too, and follows the pictures. Common ingredients may come in either order,
    // so 123 has two recipes: salad onto 13 and cheese onto 12. The end ingredient goes on last,
    // so 1234 is made only from 123 plus sauce. The lone 2 starts from nothing although salad is a
    // common ingredient.
    EXPECT_EQ(got, (std::vector<T>{{nullptr, bun, p1},
                                   {p1, salad, p12},
                                   {p1, cheese, p13},
                                   {p13, salad, p123},
                                   {p12, cheese, p123},
                                   {p1, sauce, p14},
                                   {p123, sauce, p1234},
                                   {nullptr, salad, p2}}));
    // There is no fifth ingredient: 15 is dropped and not orderable.
    EXPECT_EQ(h->AllCraftSprites[6], nullptr);
    EXPECT_FALSE(level->IsExistResourse(p15));
    EXPECT_TRUE(level->IsExistResourse(p1234));
}

TEST_F(InventoryTest, CraftHolderDropsWhatTheLevelCannotMake) {
    Resource bun = MakeSprite("bun"), salad = MakeSprite("salad");
    Resource p1 = MakeSprite("1_x"), p12 = MakeSprite("12_x");
    // Built without Holder, which would have registered the salad too.
    auto* h = GameObject::Create("Crafts")->AddComponent<CraftHolder>();
    h->StartResourses = {bun};
    h->CommonResourses = {salad};
    h->AllCraftSprites = {p1, p12};
    level->AddExistResourse(bun);  // no salad in this level
    // Only the bun's recipe for p1 is left. This call also sets the missing salad to null in the
    // holder's own list, so the checks below must follow it.
    EXPECT_EQ(h->GetAllCraftsTriplets().size(), 1u);
    EXPECT_EQ(h->CommonResourses[0], nullptr);
    EXPECT_FALSE(level->IsExistResourse(p12));
}

}  // namespace
}  // namespace game::objectstest
