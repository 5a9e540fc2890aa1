#pragma once
// A headless engine with the event system, a 1280 x 720 screen and helpers to
// build small interfaces and world objects for the interface tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace uitest {

// Writes the pointer events it hears as "object:Event".
class PointerLog : public engine::Component,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler {
    THC_COMPONENT(PointerLog, engine::Component)
  public:
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(const engine::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(const engine::PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(const engine::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const engine::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const engine::PointerEventData&) override { Note("Click"); }

  private:
    void Note(const char* what) {
        if (log) log->push_back(gameObject()->name() + ":" + what);
    }
};

class UiFixture : public ::testing::Test {
  protected:
    UiFixture() {
        engine::Screen::headless().SetSize(1280, 720);
        engine.AddModule(std::make_shared<engine::EventSystem>());
    }
    ~UiFixture() override { engine::Screen::headless().SetSize(1280, 720); }

    // A canvas where one unit is one screen pixel.
    engine::GameObject* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        auto* obj = engine::GameObject::Create(name, nullptr, true);
        auto* canvas = obj->AddComponent<engine::Canvas>();
        canvas->uiScaleMode = engine::ScaleMode::ConstantPixelSize;
        canvas->sortingOrder = sortingOrder;
        return obj;
    }
    // A rect of the given size whose lower-left corner sits at `corner`,
    // measured from the parent's lower-left corner.
    static engine::GameObject* MakeRect(const char* name, engine::GameObject* parent, engine::Vec2 corner,
                                        engine::Vec2 size) {
        auto* obj = engine::GameObject::Create(name, parent, true);
        auto* rt = obj->rectTransform();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition(corner);
        rt->SetSizeDelta(size);
        return obj;
    }
    static engine::Image* MakeImage(const char* name, engine::GameObject* parent, engine::Vec2 corner,
                                    engine::Vec2 size) {
        return MakeRect(name, parent, corner, size)->AddComponent<engine::Image>();
    }
    // An orthographic main camera at the origin: 72 pixels per world unit,
    // the screen's centre at world (0, 0).
    static engine::Camera* MakeCamera() {
        auto* obj = engine::GameObject::Create("Main Camera");
        obj->SetTag("MainCamera");
        obj->transform().SetPosition({0, 0, -10});
        return obj->AddComponent<engine::Camera>();
    }
    PointerLog* Log(engine::GameObject* obj) {
        auto* l = obj->AddComponent<PointerLog>();
        l->log = &log;
        return l;
    }
    // The rect's lower-left and upper-right corners on the screen.
    static engine::Rect ScreenRect(engine::GameObject* obj) {
        const engine::RectTransform& rt = *obj->rectTransform();
        engine::Rect r = rt.rect();
        engine::Vec2 lo, hi;
        EXPECT_TRUE(engine::ui::LocalPointToScreenPoint(rt, {r.x, r.y}, lo));
        EXPECT_TRUE(engine::ui::LocalPointToScreenPoint(rt, {r.x + r.width, r.y + r.height}, hi));
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    }
    void Click(engine::Vec2 p) {
        engine::Input::InjectClick(p);
        Step();
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    engine::Engine engine;
    std::vector<std::string> log;
};

}  // namespace uitest
