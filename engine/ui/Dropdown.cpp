/*
 * Shows the chosen option in the caption and builds the open list on demand. Show copies the
 * template under the root canvas, after a blocker that fills it, and FillItems turns the copy's
 * one item into one per option. Changing an item's toggle or clicking the blocker leads to Hide,
 * which destroys both objects. The list_ reference doubles as the open flag. Set is the path that
 * tells listeners of a new value; ClearOptions resets the value without telling them.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {
// The path from ancestor down to obj ("" when they are the same).
std::string PathBelow(const GameObject& ancestor, const GameObject* obj) {
    std::string path;
    for (; obj && obj != &ancestor; obj = obj->parent())
        path = path.empty() ? obj->name() : obj->name() + "/" + path;
    return path;
}
}  // namespace

THC_REGISTER_COMPONENT(Dropdown)

void Dropdown::Start() {
    if (GameObject* t = template_.get()) t->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The list and blocker hang under the root canvas, not under this object, so they would stay
    // up if they were not closed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options.push_back({t});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    // The inner max keeps the upper bound from falling below 0 when there are no options, which
    // std::clamp does not allow. With three options 7 becomes 2; with none it becomes 0.
    v = std::clamp(v, 0, std::max(0, static_cast<int>(options.size()) - 1));
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.get();
    if (!caption) return;
    // The options can be edited directly, so the value may point past their end; the caption is
    // then blank.
    const bool valid = value_ >= 0 && value_ < static_cast<int>(options.size());
    caption->text = valid ? options[static_cast<size_t>(value_)].text : std::string();
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) Show();
}

GameObject* Dropdown::TemplateItem(std::string& textPath) const {
    GameObject* text = itemText ? itemText->gameObject() : nullptr;
    // The climb stops short of the template, so a Toggle on the template itself does not make it
    // the item.
    for (GameObject* o = text; o && o != template_.get(); o = o->parent())
        if (o->GetComponent<Toggle>()) {
            textPath = PathBelow(*o, text);
            return o;
        }
    textPath.clear();
    return text;
}

void Dropdown::Show() {
    GameObject* tmpl = template_.get();
    Canvas* canvas = ui::RootCanvasOf(*gameObject());
    if (list_ || !IsInteractable() || !tmpl || !canvas || !tmpl->rectTransform()) return;
    std::string textPath;
    GameObject* item = TemplateItem(textPath);
    // An empty path means the item is the template itself, which leaves no child to repeat.
    if (!item || PathBelow(*tmpl, item).empty()) {
        Log::Error(gameObject()->name() + " Dropdown: the template has no item with the item text");
        return;
    }
    const std::string itemPath = PathBelow(*tmpl, item);

    // Where the template would stand, in the root canvas's own space.
    GameObject* root = canvas->gameObject();
    ui::LayoutBranch(*tmpl);
    const RectTransform& trt = *tmpl->rectTransform();
    const Vec3 at = (root->transform().worldToLocal() * tmpl->transform().localToWorld()).Translation();
    const Vec2 size = trt.size();

    // Made before the list: elements draw in hierarchy order, so the list added after it lies on
    // top.
    GameObject* blocker = GameObject::Create("Blocker", root, true);
    blocker->rectTransform()->SetAnchors({0, 0}, {1, 1});
    blocker->rectTransform()->SetSizeDelta({0, 0});
    blocker->AddComponent<Image>()->color = Color::Clear();
    auto* close = blocker->AddComponent<Button>();
    close->transition = SelectableTransition::None;
    close->onClick.Add([this] { Hide(); });
    blocker_ = blocker;

    GameObject* list = GameObject::Instantiate(*tmpl, root);
    list->SetName("Dropdown List");
    RectTransform& lrt = *list->rectTransform();
    // With both anchors at one point, the size delta set below is the list's full size.
    lrt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    lrt.SetPivot(trt.pivot());
    lrt.SetAnchoredPosition(at.XY());
    lrt.SetSizeDelta(size);
    // Must be set before FillItems, which resizes the list through this reference.
    list_ = list;
    if (GameObject* first = list->Find(itemPath)) FillItems(*first, textPath);
    list->SetActive(true);
    // Placed at once, so the list stands where it shows before the next pass.
    ui::LayoutCanvas(*canvas);
}

void Dropdown::FillItems(GameObject& first, const std::string& textPath) {
    const int n = static_cast<int>(options.size());
    if (n == 0) {
        first.SetActive(false);
        return;
    }
    // The template holds one item; the list grows by one item's height for
    // each further option.
    ui::LayoutBranch(first);
    const float height = first.rectTransform()->size().y;
    RectTransform& listRect = *list_->rectTransform();
    // With four options and an item height of 20, the list grows by 60 and the items sit 0, 20, 40
    // and 60 below the start.
    listRect.SetSizeDelta(listRect.sizeDelta() + Vec2{0, height * static_cast<float>(n - 1)});
    const Vec2 start = first.rectTransform()->anchoredPosition();
    std::vector<GameObject*> items{&first};
    // All copies are taken before the first item gets its name, text and listener, so each starts
    // from the unfilled item.
    for (int i = 1; i < n; ++i) items.push_back(GameObject::Instantiate(first, first.parent()));
    for (int i = 0; i < n; ++i) {
        GameObject& item = *items[static_cast<size_t>(i)];
        const std::string& text = options[static_cast<size_t>(i)].text;
        item.SetName("Item " + std::to_string(i) + ": " + text);
        item.rectTransform()->SetAnchoredPosition(start - Vec2{0, height * static_cast<float>(i)});
        GameObject* label = item.Find(textPath);
        if (Text* t = label ? label->GetComponent<Text>() : nullptr) t->text = text;
        auto* toggle = item.GetComponent<Toggle>();
        if (!toggle) toggle = item.AddComponent<Toggle>();
        // Set silently and before the listener is added, so marking the chosen item does not
        // choose it again and close the list.
        toggle->SetIsOnWithoutNotify(i == value_);
        toggle->onValueChanged.Add([this, i](bool) {
            SetValue(i);
            Hide();
        });
    }
}

void Dropdown::Hide() {
    if (GameObject* l = list_.get()) GameObject::Destroy(l);
    if (GameObject* b = blocker_.get()) GameObject::Destroy(b);
    // Cleared at once, so IsExpanded turns false and Show can open a new list without depending on
    // when the destroyed objects go.
    list_.Reset();
    blocker_.Reset();
}

}  // namespace engine
