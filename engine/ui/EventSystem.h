#pragma once
// Turns the frame's pointer presses and releases into interface and world
// events, in the engine's pointer phase. It lays the interface out first, so
// hits use this frame's rectangles even when nothing is drawn (headless
// runs). For each pointer:
//   - enter and exit follow the object under it (the mouse always; a finger
//     while it touches), sent to that object and its ancestors up to the one
//     shared with the previous object;
//   - a press goes to the nearest down handler, a release to the object that
//     took the press, and a click when the press and the release found the
//     same click handler;
//   - moving while pressed sends drag events to the pressed drag handler.
// It also keeps the selected object (the input field that has the keyboard).
// Install one per engine: engine.AddModule(std::make_shared<EventSystem>()).
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/PointerRaycast.h"

namespace engine {

class EventSystem : public EngineModule {
  public:
    EventSystem();
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system of the running engine, or null.
    static EventSystem* current() { return current_; }
    // True when the pointer (-1 or 0: the mouse or first finger) is over an
    // interface element that takes pointer events.
    static bool IsPointerOverGameObject(int pointerId = -1);
    static GameObject* currentSelectedGameObject();
    // Deselects the old object and selects the new one (null: none).
    static void SetSelectedGameObject(GameObject* obj);

    void OnPointerEvents() override;

  private:
    struct Pointer {
        int id = 0;
        bool pressed = false;
        Vec2 position, pressPosition;
        Ref<GameObject> enter, press, click, drag;
    };
    Pointer& PointerFor(int id);
    PointerEventData DataFor(const Pointer& p, const ui::PointerHit& hit) const;
    void Hover(Pointer& p, const ui::PointerHit& hit);
    void Press(Pointer& p, const ui::PointerHit& hit);
    void Release(Pointer& p, const ui::PointerHit& hit, bool allowClick);
    void DragTo(Pointer& p, Vec2 position);
    void Select(GameObject* obj);

    static inline EventSystem* current_ = nullptr;
    std::vector<Pointer> pointers_;
    ui::RestingPointerRaycast resting_;  // the mouse's hover test
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine
