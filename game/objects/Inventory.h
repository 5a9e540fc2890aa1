#pragma once
// The player's tray: a row of a few slots on the level's interface, each
// holding one item. Outputs put products on it, stations take the
// ingredients they need, client places take the ordered dishes. Recipes of
// the level's craft holders combine items: an ingredient completes the first
// slot whose item it belongs to instead of taking a slot of its own. While
// allowed, tapping a slot throws its item away.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "game/common/Resource.h"
#include "game/objects/InventoryObject.h"
#include "game/objects/SpritePairs.h"

namespace game {

class Inventory : public engine::Component {
    THC_COMPONENT(Inventory, engine::Component)
  public:
    static inline engine::Ref<Inventory> Instance;
    // Off while the tutorial clients are served.
    static inline bool IsRemovable = false;

    int32_t InventorySlots = 5;
    engine::Vec2 MaxImageSize{150, 100};
    // Filled slots stay in front, emptied ones move to the back.
    std::vector<InventoryObject> inventoryObjects;
    std::map<SpritePairs, Resource> Crafts;
    std::map<Resource, Resource> AditionalSprites;
    engine::Ref<engine::GameObject> InventoryPanel;
    engine::Ref<engine::GameObject> SecondInventoryPanel;

    // Reads the recipes of every craft holder of the level.
    void LevelStart();
    // count > 0 puts one item, 0 asks whether it would be taken, < 0 takes one away.
    static bool ChangeInventoryObject(const Resource& resourse, int32_t count);
    // 1 when a slot shows exactly this resource, else 0.
    static int32_t GetResourceCount(const Resource& resourse);
    // The tap on a slot's object.
    void RemoveIUResource(engine::GameObject* image);

    static void Reflect(engine::TypeBuilder<Inventory>& t) {
        t.Field("InventorySlots", &Inventory::InventorySlots)
            .Field("MaxImageSize", &Inventory::MaxImageSize)
            .Field("InventoryPanel", &Inventory::InventoryPanel)
            .Field("SecondInventoryPanel", &Inventory::SecondInventoryPanel);
    }

  protected:
    void OnEnable() override;

  private:
    bool Put(const Resource& resourse, int32_t count);
    bool Take(const Resource& resourse);
    // Empties the slot at index i and moves it to the back of the list.
    void EmptySlot(size_t i);
    // A tap on a slot's button throws its item away; each slot is hooked once.
    void HookTap(engine::GameObject* slot);
    std::vector<engine::Ref<engine::GameObject>> tappableSlots_;
};

}  // namespace game
