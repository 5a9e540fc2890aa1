#pragma once
// One part of a 3D figure (its body, its head, its hat): puts the part's
// texture and tint colour on every mesh renderer below it, through the
// renderers' own property blocks, so the shared mesh and its materials stay
// untouched. A holder below another drives its own sub-tree; a
// PropertyBlockHolderOff marks a sub-tree that keeps its own look.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class PropertyBlockHolder : public engine::Component {
    THC_COMPONENT(PropertyBlockHolder, engine::Component)
  public:
    std::vector<engine::Ref<engine::MeshRenderer>> Renderers;
    std::vector<engine::Ref<PropertyBlockHolder>> ChildHolders;

    const std::shared_ptr<engine::Sprite>& MainTex() const { return mainTex_; }
    // A texture of the game's assets, shared with whoever else shows it.
    void SetMainTex(std::shared_ptr<engine::Sprite> texture);
    // A texture the viewer read from disk for this holder alone: the holder
    // lets it go when it is destroyed.
    void SetLoadedTexture(std::shared_ptr<engine::Sprite> texture);
    bool ownsTexture() const { return ownsTexture_; }
    engine::Color TintColor() const { return tintColor_; }
    // Also tints every holder below this one.
    void SetTintColor(engine::Color c);

    virtual void UpdateRenderers();
    void OverridePropertyToAllRenderers();
    void AddChild(PropertyBlockHolder* holder);
    void RemoveChild(PropertyBlockHolder* holder);
    // Every holder below this one, at any depth.
    std::vector<PropertyBlockHolder*> GetAllChildHolders() const;

    static void Reflect(engine::TypeBuilder<PropertyBlockHolder>& t) {
        t.Field("MainTex", &PropertyBlockHolder::mainTex_)
            .Field("TintColor", &PropertyBlockHolder::tintColor_);
    }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Walk(engine::GameObject& node);
    std::shared_ptr<engine::Sprite> mainTex_;
    engine::Color tintColor_{0.5f, 0.5f, 0.5f, 1};
    bool ownsTexture_ = false;
};

// A sub-tree that keeps its own look: it drives no renderer, and a holder
// above stops at it.
class PropertyBlockHolderOff : public PropertyBlockHolder {
    THC_COMPONENT(PropertyBlockHolderOff, PropertyBlockHolder)
  public:
    void UpdateRenderers() override {}
};

}  // namespace game
