/*
 * Collects the mesh renderers of one sub-tree and writes a texture and a tint into their property
 * blocks. Awake fills the lists and applies the look; each setter then stores its value and
 * applies it again to the listed renderers. The lists are a snapshot, so after the objects below
 * change, UpdateRenderers must run before OverridePropertyToAllRenderers can reach new ones. Tints
 * pass down to child holders, textures do not.
 */
#include "game/extras/PropertyBlockHolder.h"

#include <algorithm>

namespace game {

void PropertyBlockHolder::Awake() {
    UpdateRenderers();
    OverridePropertyToAllRenderers();
}

void PropertyBlockHolder::OnDestroy() {
    // Only a picture this holder read for itself goes; a texture of the
    // game's assets belongs to everyone who shows it.
    if (ownsTexture_) mainTex_.reset();
    ownsTexture_ = false;
}

void PropertyBlockHolder::SetMainTex(std::shared_ptr<engine::Sprite> texture) {
    mainTex_ = std::move(texture);
    ownsTexture_ = false;
    OverridePropertyToAllRenderers();
}

void PropertyBlockHolder::SetLoadedTexture(std::shared_ptr<engine::Sprite> texture) {
    mainTex_ = std::move(texture);
    // Tested on mainTex_ because texture has been moved from; a null picture leaves nothing owned.
    ownsTexture_ = mainTex_ != nullptr;
    OverridePropertyToAllRenderers();
}

void PropertyBlockHolder::SetTintColor(engine::Color c) {
    tintColor_ = c;
    OverridePropertyToAllRenderers();
    for (auto& child : ChildHolders)
        if (child) child->SetTintColor(c);
}

void PropertyBlockHolder::UpdateRenderers() {
    Renderers.clear();
    ChildHolders.clear();
    Walk(*gameObject());
    std::erase_if(Renderers, [](const engine::Ref<engine::MeshRenderer>& r) { return !r; });
}

void PropertyBlockHolder::Walk(engine::GameObject& node) {
    // The start node carries this holder itself, so only nodes below it are checked. Another
    // holder is recorded as a child and its sub-tree is left to it.
    if (&node != gameObject()) {
        if (auto* holder = node.GetComponent<PropertyBlockHolder>()) {
            AddChild(holder);
            return;
        }
    }
    if (auto* r = node.GetComponent<engine::MeshRenderer>()) Renderers.emplace_back(r);
    const auto& children = node.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) Walk(**it);
}

void PropertyBlockHolder::OverridePropertyToAllRenderers() {
    engine::MaterialPropertyBlock block;
    for (auto& r : Renderers) {
        if (!r) continue;
        // Read first, so that other properties already in the renderer's block survive the write.
        r->GetPropertyBlock(block);
        if (mainTex_) block.SetTexture(mainTex_);
        block.SetColor(tintColor_);
        r->SetPropertyBlock(block);
    }
}

void PropertyBlockHolder::AddChild(PropertyBlockHolder* holder) {
    if (!holder) return;
    if (std::none_of(ChildHolders.begin(), ChildHolders.end(), [&](auto& h) { return h.get() == holder; }))
        ChildHolders.emplace_back(holder);
}

void PropertyBlockHolder::RemoveChild(PropertyBlockHolder* holder) {
    std::erase_if(ChildHolders, [&](auto& h) { return h.get() == holder; });
}

std::vector<PropertyBlockHolder*> PropertyBlockHolder::GetAllChildHolders() const {
    std::vector<PropertyBlockHolder*> all;
    // Each child comes before its own descendants: if ChildHolders is A, B and A holds C, the
    // result is A, C, B.
    for (const auto& child : ChildHolders) {
        if (!child) continue;
        all.push_back(child.get());
        auto below = child->GetAllChildHolders();
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

}  // namespace game

THC_REGISTER_COMPONENT(game::PropertyBlockHolder)
THC_REGISTER_COMPONENT(game::PropertyBlockHolderOff)
