#pragma once
// What an animation clip can move. A curve in a clip names a component type
// and a property of it ("Transform" "localPosition.x", "SpriteRenderer"
// "sprite"); the binding registered under that pair applies a sampled value
// to the object the curve points at.
//
// Built in: "Transform" localPosition.x/y/z, localScale.x/y/z,
// localEulerAngles.x/y/z (z is the 2D rotation) and "GameObject" active
// (a value above 0.5 shows the object); "SpriteRenderer" sprite, color.r/g/b/a,
// flipX, flipY and "Image" sprite, color.r/g/b/a, fillAmount
// (ComponentBindings.cpp).
//
// Other modules add their own with one line each, next to their component:
//
//   AnimationBindings::Register<SpriteRenderer>("color.a", [](SpriteRenderer& r, float v) { r.color.a = v;
//   }); AnimationBindings::Register<Image>("fillAmount", [](Image& i, float v) { i.fillAmount = v; });
//   AnimationBindings::RegisterBool<SpriteRenderer>("flipX", [](SpriteRenderer& r, bool v) { r.flipX = v; });
//   AnimationBindings::RegisterAsset<SpriteRenderer, Sprite>(
//       "sprite", [](SpriteRenderer& r, const std::shared_ptr<Sprite>& s) { r.sprite = s; });
//
// The component type's name is taken from the class (its THC_COMPONENT name).
// Asset properties load their keyframe values through Assets::Load of the
// asset type given, so a clip can name pictures without the animation code
// knowing what a picture is. Register from a static initialiser, before any
// clip that uses the property loads; a clip naming an unknown property is a
// data error.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"

namespace engine {

// A number property, or an on/off one (applyOnOff set): those never blend
// between keys, and a value above 0.5 is on.
struct FloatBinding {
    std::function<void(GameObject&, float)> apply;
    std::function<void(GameObject&, bool)> applyOnOff;
    // The engine's own properties (a transform's vectors, the active flag),
    // which every figure animates every frame, are set right here without a
    // stored setter; other bindings go through theirs.
    enum class Builtin : uint8_t { None, Active, LocalPosition, LocalScale, LocalEulerAngles };
    Builtin builtin = Builtin::None;
    uint8_t axis = 0;  // of a transform vector: 0 x, 1 y, 2 z

    bool stepped() const { return builtin == Builtin::Active || applyOnOff != nullptr; }
    // True for the transform's vectors, whose state is all in the transform.
    bool onTransform() const {
        return builtin == Builtin::LocalPosition || builtin == Builtin::LocalScale ||
               builtin == Builtin::LocalEulerAngles;
    }
    void Apply(GameObject& o, float v) const {
        switch (builtin) {
            case Builtin::None:
                break;
            case Builtin::Active:
                if (bool on = v > 0.5f; o.activeSelf() != on) o.SetActive(on);
                return;
            case Builtin::LocalPosition:
                return SetAxis<&Transform::localPosition, &Transform::SetLocalPosition>(o.transform(), v);
            case Builtin::LocalScale:
                return SetAxis<&Transform::localScale, &Transform::SetLocalScale>(o.transform(), v);
            case Builtin::LocalEulerAngles:
                return SetAxis<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>(o.transform(),
                                                                                              v);
        }
        if (applyOnOff)
            applyOnOff(o, v > 0.5f);
        else
            apply(o, v);
    }

    // One axis of a transform vector: read the vector, change the axis, write
    // it back (nothing is written when the axis already has the value).
    template <Vec3 (Transform::*Get)() const, void (Transform::*Set)(Vec3)>
    void SetAxis(Transform& t, float v) const {
        Vec3 cur = (t.*Get)();
        float* slot = axis == 0 ? &cur.x : axis == 1 ? &cur.y : &cur.z;
        if (*slot == v) return;
        *slot = v;
        (t.*Set)(cur);
    }
};

struct AssetBinding {
    std::function<std::shared_ptr<Asset>(const std::string& path, std::string& error)> load;
    std::function<void(GameObject&, const std::shared_ptr<Asset>&)> apply;
};

class AnimationBindings {
  public:
    // A float property of a component type found on the animated object by
    // the setter itself.
    static void Register(const std::string& componentType, const std::string& property,
                         std::function<void(GameObject&, float)> setter);
    // An on/off property: keys are numbers, above 0.5 is on, and its curves
    // always step from key to key.
    static void RegisterBool(const std::string& componentType, const std::string& property,
                             std::function<void(GameObject&, bool)> setter);
    static void RegisterAsset(const std::string& componentType, const std::string& property,
                              AssetBinding binding);

    // The same for a component class: the setter runs only when the object
    // has such a component.
    template <class C>
    static void Register(const std::string& property, std::function<void(C&, float)> setter) {
        Register(C::kTypeName, property, [setter = std::move(setter)](GameObject& o, float v) {
            if (C* c = o.GetComponent<C>()) setter(*c, v);
        });
    }
    template <class C>
    static void RegisterBool(const std::string& property, std::function<void(C&, bool)> setter) {
        RegisterBool(C::kTypeName, property, [setter = std::move(setter)](GameObject& o, bool v) {
            if (C* c = o.GetComponent<C>()) setter(*c, v);
        });
    }
    template <class C, class A>
    static void RegisterAsset(const std::string& property,
                              std::function<void(C&, const std::shared_ptr<A>&)> setter) {
        AssetBinding b;
        b.load = [](const std::string& path, std::string& error) -> std::shared_ptr<Asset> {
            return Assets::Load<A>(path, error);
        };
        b.apply = [setter = std::move(setter)](GameObject& o, const std::shared_ptr<Asset>& a) {
            if (C* c = o.GetComponent<C>()) setter(*c, std::static_pointer_cast<A>(a));
        };
        RegisterAsset(C::kTypeName, property, std::move(b));
    }

    // Null when nothing is registered under the pair. The pointers stay valid
    // for the whole run (registering again replaces the setter in place).
    static const FloatBinding* FindFloat(const std::string& componentType, const std::string& property);
    static const AssetBinding* FindAsset(const std::string& componentType, const std::string& property);
};

}  // namespace engine
