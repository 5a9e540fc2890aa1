/*
 * Describes an object and everything below it as JSON, built afresh from the live objects on each
 * call. DumpPath finds the starting object, DumpObject walks down the tree, and Shows adds the
 * fields that fit each component's type. Keys keep the order in which they are added, since
 * ordered_json is used throughout.
 */
#include "engine/platform/ObjectDump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/platform/ObjectPaths.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// A missing sprite becomes JSON null, so the key is still there.
nlohmann::ordered_json SpriteName(const std::shared_ptr<Sprite>& sprite) {
    return sprite ? nlohmann::ordered_json(sprite->name()) : nlohmann::ordered_json(nullptr);
}

// The tests are not exclusive: a component gets the fields of each type it can be cast to, so a
// control can have "interactable" beside its value. "text", "sprite" and "value" are shared by
// several types, and "type" tells which one wrote them.
nlohmann::ordered_json Shows(const Component& c) {
    nlohmann::ordered_json j = {{"type", c.GetType().name}};
    if (auto* text = dynamic_cast<const Text*>(&c)) j["text"] = text->text;
    if (auto* image = dynamic_cast<const Image*>(&c)) {
        j["sprite"] = SpriteName(image->sprite);
        j["fill"] = image->fillAmount;
    }
    if (auto* renderer = dynamic_cast<const SpriteRenderer*>(&c)) j["sprite"] = SpriteName(renderer->sprite);
    if (auto* control = dynamic_cast<const Selectable*>(&c)) j["interactable"] = control->interactable;
    if (auto* toggle = dynamic_cast<const Toggle*>(&c)) j["isOn"] = toggle->isOn();
    if (auto* slider = dynamic_cast<const Slider*>(&c)) j["value"] = slider->value();
    if (auto* dropdown = dynamic_cast<const Dropdown*>(&c)) j["value"] = dropdown->value();
    if (auto* field = dynamic_cast<const InputField*>(&c)) j["text"] = field->text();
    return j;
}

}  // namespace

// Calls itself for each child, so the depth follows the hierarchy. "active" includes the parents'
// state: a child of an inactive object shows false.
nlohmann::ordered_json DumpObject(const GameObject& obj) {
    nlohmann::ordered_json j = {{"name", obj.name()}, {"active", obj.activeInHierarchy()}};
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (const auto& c : obj.components()) components.push_back(Shows(*c));
    j["components"] = std::move(components);
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const GameObject* child : obj.children()) children.push_back(DumpObject(*child));
    j["children"] = std::move(children);
    return j;
}

nlohmann::ordered_json DumpPath(const std::string& path) {
    FoundObject found = FindObject(path);
    // Whatever the reason the lookup failed, the answer is just "missing"; found.error is not
    // passed on.
    if (!found.object) return {{"dump", path}, {"missing", true}};
    return {{"dump", path}, {"object", DumpObject(*found.object)}};
}

}  // namespace engine
