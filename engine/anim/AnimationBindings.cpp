/*
 * Keeps two tables that tell how an animated property is set, one for numbers and on/off values,
 * one for assets. Both are keyed by component type and property name. The transform and active
 * entries are added during static initialization, the others through the Register functions, and a
 * later registration replaces an earlier one with the same key. The Find functions return a
 * pointer into a table, or null for an unknown key. Nothing here locks, so registering must not
 * overlap with lookups on other threads.
 */
#include "engine/anim/AnimationBindings.h"

#include <map>

namespace engine {
namespace {

// A function-local static is built on first use, so static initializers in any file can register
// before this file's own have run.
std::map<std::string, FloatBinding>& Floats() {
    static std::map<std::string, FloatBinding> m;
    return m;
}
std::map<std::string, AssetBinding>& AssetsMap() {
    static std::map<std::string, AssetBinding> m;
    return m;
}
// "Transform" and "localPosition.x" give "Transform.localPosition.x".
std::string Key(const std::string& type, const std::string& property) {
    return type + "." + property;
}

// The transform's own vectors and the active flag need no stored setter:
// FloatBinding::Apply sets them itself.
void RegisterBuiltin(const std::string& key, FloatBinding::Builtin builtin, uint8_t axis = 0) {
    FloatBinding& b = Floats()[key];
    // Clears any setter the entry already held, so only the builtin and its axis remain.
    b = FloatBinding{};
    b.builtin = builtin;
    b.axis = axis;
}

// The constant exists for its initializer, which adds ten entries: three vectors with three axes
// each, and the active flag.
[[maybe_unused]] const bool kBuiltIns = [] {
    using B = FloatBinding::Builtin;
    static constexpr const char* kAxes[] = {"x", "y", "z"};
    for (uint8_t axis = 0; axis < 3; ++axis) {
        RegisterBuiltin(Key("Transform", std::string("localPosition.") + kAxes[axis]), B::LocalPosition,
                        axis);
        RegisterBuiltin(Key("Transform", std::string("localScale.") + kAxes[axis]), B::LocalScale, axis);
        RegisterBuiltin(Key("Transform", std::string("localEulerAngles.") + kAxes[axis]), B::LocalEulerAngles,
                        axis);
    }
    RegisterBuiltin(Key("GameObject", "active"), B::Active);
    return true;
}();

}  // namespace

void AnimationBindings::Register(const std::string& componentType, const std::string& property,
                                 std::function<void(GameObject&, float)> setter) {
    FloatBinding& b = Floats()[Key(componentType, property)];
    b.apply = std::move(setter);
    b.applyOnOff = nullptr;
    // Resetting builtin lets a custom setter take over a key that RegisterBuiltin filled.
    b.builtin = FloatBinding::Builtin::None;
}

void AnimationBindings::RegisterBool(const std::string& componentType, const std::string& property,
                                     std::function<void(GameObject&, bool)> setter) {
    FloatBinding& b = Floats()[Key(componentType, property)];
    // An entry holds either a float setter or an on/off setter, so each registration clears the
    // other kind.
    b.apply = nullptr;
    b.applyOnOff = std::move(setter);
    b.builtin = FloatBinding::Builtin::None;
}

void AnimationBindings::RegisterAsset(const std::string& componentType, const std::string& property,
                                      AssetBinding binding) {
    AssetsMap()[Key(componentType, property)] = std::move(binding);
}

const FloatBinding* AnimationBindings::FindFloat(const std::string& componentType,
                                                 const std::string& property) {
    auto it = Floats().find(Key(componentType, property));
    // Map nodes do not move and none are erased, so the pointer stays valid as the table grows;
    // registering the key again changes the entry it points to.
    return it == Floats().end() ? nullptr : &it->second;
}

const AssetBinding* AnimationBindings::FindAsset(const std::string& componentType,
                                                 const std::string& property) {
    auto it = AssetsMap().find(Key(componentType, property));
    return it == AssetsMap().end() ? nullptr : &it->second;
}

}  // namespace engine
