#include "engine/anim/AnimationBindings.h"

#include <map>

#include "engine/core/Transform.h"

namespace engine {
namespace {

std::map<std::string, FloatBinding>& Floats() {
    static std::map<std::string, FloatBinding> m;
    return m;
}
std::map<std::string, AssetBinding>& AssetsMap() {
    static std::map<std::string, AssetBinding> m;
    return m;
}
std::string Key(const std::string& type, const std::string& property) {
    return type + "." + property;
}

// One axis of a transform vector: read the vector, change the axis, write it.
template <Vec3 (Transform::*Get)() const, void (Transform::*Set)(Vec3)>
void RegisterAxes(const std::string& name) {
    static constexpr const char* kAxes[] = {"x", "y", "z"};
    for (int axis = 0; axis < 3; ++axis)
        AnimationBindings::Register("Transform", name + "." + kAxes[axis], [axis](GameObject& o, float v) {
            Transform& t = o.transform();
            Vec3 cur = (t.*Get)();
            float* slot = axis == 0 ? &cur.x : axis == 1 ? &cur.y : &cur.z;
            if (*slot == v) return;
            *slot = v;
            (t.*Set)(cur);
        });
}

[[maybe_unused]] const bool kBuiltIns = [] {
    RegisterAxes<&Transform::localPosition, &Transform::SetLocalPosition>("localPosition");
    RegisterAxes<&Transform::localScale, &Transform::SetLocalScale>("localScale");
    RegisterAxes<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>("localEulerAngles");
    AnimationBindings::RegisterBool("GameObject", "active", [](GameObject& o, bool on) {
        if (o.activeSelf() != on) o.SetActive(on);
    });
    return true;
}();

}  // namespace

void AnimationBindings::Register(const std::string& componentType, const std::string& property,
                                 std::function<void(GameObject&, float)> setter) {
    FloatBinding& b = Floats()[Key(componentType, property)];
    b.apply = std::move(setter);
    b.applyOnOff = nullptr;
}

void AnimationBindings::RegisterBool(const std::string& componentType, const std::string& property,
                                     std::function<void(GameObject&, bool)> setter) {
    FloatBinding& b = Floats()[Key(componentType, property)];
    b.apply = nullptr;
    b.applyOnOff = std::move(setter);
}

void AnimationBindings::RegisterAsset(const std::string& componentType, const std::string& property,
                                      AssetBinding binding) {
    AssetsMap()[Key(componentType, property)] = std::move(binding);
}

const FloatBinding* AnimationBindings::FindFloat(const std::string& componentType,
                                                 const std::string& property) {
    auto it = Floats().find(Key(componentType, property));
    return it == Floats().end() ? nullptr : &it->second;
}

const AssetBinding* AnimationBindings::FindAsset(const std::string& componentType,
                                                 const std::string& property) {
    auto it = AssetsMap().find(Key(componentType, property));
    return it == AssetsMap().end() ? nullptr : &it->second;
}

}  // namespace engine
