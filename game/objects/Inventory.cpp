/*
 * Keeps the tray as an ordered list of slots, with a recipe table that decides what an incoming
 * resource does to them. OnEnable builds the slots and hooks their taps, and LevelStart fills the
 * recipes that Put consults for ingredients. The static functions forward to Instance and answer
 * false or 0 while there is none. Take and a tap both clear a slot through EmptySlot.
 */
#include "game/objects/Inventory.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneQuery.h"
#include "engine/ui/Button.h"
#include "game/common/AwardProgress.h"
#include "game/common/CurrentGame.h"
#include "game/objects/CraftHolder.h"
#include "game/objects/ItemRemoveAnimator.h"
#include "game/sound/CSoundManager.h"

namespace game {

THC_REGISTER_COMPONENT(Inventory)

void Inventory::OnEnable() {
    Instance = this;
    if (CurrentGame::isSquareScreen) InventoryPanel = SecondInventoryPanel;
    inventoryObjects.clear();
    // A negative InventorySlots would turn into a huge size_t, so it is held at 0 here; the loop
    // below then hides every child.
    inventoryObjects.reserve(static_cast<size_t>(std::max(InventorySlots, 0)));
    if (!InventoryPanel) return;
    const std::vector<engine::GameObject*> children = InventoryPanel->children();
    for (engine::GameObject* child : children) {
        if (static_cast<int32_t>(inventoryObjects.size()) < InventorySlots) {
            inventoryObjects.emplace_back(child, MaxImageSize);
            HookTap(child);
        } else
            child->SetActive(false);
    }
}

void Inventory::HookTap(engine::GameObject* slot) {
    auto* button = slot->GetComponent<engine::Button>();
    if (!button) return;
    // OnEnable can run again over the same slots; without this check each run would add another
    // listener to the button.
    for (auto& hooked : tappableSlots_)
        if (hooked.get() == slot) return;
    tappableSlots_.emplace_back(slot);
    engine::Ref<engine::GameObject> tapped(slot);
    button->onClick.Add([this, tapped] {
        if (tapped) RemoveIUResource(tapped);
    });
}

void Inventory::LevelStart() {
    const engine::Scene* scene = gameObject()->scene();
    if (!scene) return;
    for (CraftHolder* holder : engine::ComponentsInScene<CraftHolder>(*scene)) {
        for (const CraftHolder::Triplet& t : holder->GetAllCraftsTriplets()) {
            // A pair listed twice is a slip in the level's data: the first recipe stays.
            if (!Crafts.emplace(SpritePairs{t.current, t.additional}, t.result).second)
                engine::Log::Error(holder->gameObject()->name() + ": recipe " +
                                   (t.current ? t.current->name() : std::string("(empty)")) + " + " +
                                   t.additional->name() + " is listed twice");
            // Serves as a set: Put only asks whether a resource is a key here, which marks it as
            // an ingredient. An ingredient shared by several recipes is entered once.
            AditionalSprites.emplace(t.additional, t.additional);
        }
    }
}

bool Inventory::ChangeInventoryObject(const Resource& resourse, int32_t count) {
    if (!Instance || !resourse) return false;
    return count < 0 ? Instance->Take(resourse) : Instance->Put(resourse, count);
}

// Picks the slot and the resulting picture before changing anything, so that count 0 can return
// the answer alone. An ingredient without a matching recipe is refused even when slots are free,
// and a larger count still puts a single item.
bool Inventory::Put(const Resource& resourse, int32_t count) {
    InventoryObject* slot = nullptr;
    Resource shows = resourse;
    if (AditionalSprites.count(resourse)) {
        // An ingredient completes the first item it belongs to; an empty slot
        // (no picture) takes it when it starts a combination by itself.
        for (auto& s : inventoryObjects) {
            // If bun + patty gives burger and the slots show salad and bun, a patty turns the
            // second into a burger. An empty slot shows null, so only a recipe whose current part
            // is null can match it.
            auto recipe = Crafts.find({s.Shown(), resourse});
            if (recipe != Crafts.end()) {
                slot = &s;
                shows = recipe->second;
                break;
            }
        }
    } else {
        for (auto& s : inventoryObjects)
            if (s.count == 0) {
                slot = &s;
                break;
            }
    }
    if (!slot) return false;
    if (count == 0) return true;
    slot->setIconSprite(shows);
    slot->setCount(1);
    // Counted for what the slot shows now, so a completed recipe counts as its result and not as
    // the ingredient.
    AwardProgress::Add(shows);
    return true;
}

bool Inventory::Take(const Resource& resourse) {
    for (size_t i = 0; i < inventoryObjects.size(); ++i)
        if (inventoryObjects[i].count > 0 && inventoryObjects[i].Shown() == resourse) {
            EmptySlot(i);
            return true;
        }
    return false;
}

void Inventory::EmptySlot(size_t i) {
    // Works on a copy, because erase shifts the later slots down and a reference would then mean
    // the neighbour. With slots A, B, C and i = 0 the list becomes B, C, A.
    InventoryObject slot = inventoryObjects[i];
    slot.setCount(0);
    inventoryObjects.erase(inventoryObjects.begin() + static_cast<std::ptrdiff_t>(i));
    inventoryObjects.push_back(slot);
}

int32_t Inventory::GetResourceCount(const Resource& resourse) {
    if (!Instance || !resourse) return 0;
    for (auto& s : Instance->inventoryObjects)
        if (s.count > 0 && s.Shown() == resourse) return 1;
    return 0;
}

void Inventory::RemoveIUResource(engine::GameObject* image) {
    if (!IsRemovable) return;
    for (size_t i = 0; i < inventoryObjects.size(); ++i) {
        InventoryObject& slot = inventoryObjects[i];
        if (slot.base_image.get() != image) continue;
        // Read before EmptySlot, which clears the icon. EmptySlot also reorders the list being
        // walked and invalidates `slot`, so the loop has to be left right after it.
        Resource picture = slot.Shown();
        if (slot.count <= 0 || !picture) return;
        CSoundManager::ButtonClick();
        engine::GameObject* fly = engine::GameObject::Create("ItemRemoveAnimator_" + picture->name());
        engine::Vec3 p = image->transform().position();
        fly->AddComponent<ItemRemoveAnimator>()->Animate(picture, {p.x, p.y});
        EmptySlot(i);
        return;
    }
}

}  // namespace game
