// Frame cost of the interface's layout pass and pointer dispatch.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {
using namespace engine;

// A menu of 200 elements: 100 buttons in a grid, each with a label, under a
// canvas, and 100 click areas in the world.
void BuildMenu() {
    Screen::headless().SetSize(1280, 720);
    auto* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    auto* canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    auto* panel = GameObject::Create("Panel", canvas, true);
    panel->rectTransform()->SetAnchors({0, 0}, {1, 1});
    panel->rectTransform()->SetSizeDelta({-100, -100});
    auto* grid = panel->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 10;
    for (int i = 0; i < 100; ++i) {
        auto* b = GameObject::Create("Button", panel, true);
        b->AddComponent<Image>();
        b->AddComponent<Button>();
        auto* label = GameObject::Create("Label", b, true);
        label->rectTransform()->SetAnchors({0, 0}, {1, 1});
        label->rectTransform()->SetSizeDelta({0, 0});
        label->AddComponent<Text>()->SetRaycastTarget(false);
    }
    for (int i = 0; i < 100; ++i) {
        auto* crate = GameObject::Create("Crate");
        const int row = i / 10, column = i % 10;
        crate->transform().SetPosition({static_cast<float>(column) - 5, static_cast<float>(row) - 5, 0});
        crate->AddComponent<BoxCollider2D>();
    }
}

void BM_LayoutPass200Elements(benchmark::State& state) {
    Engine engine;
    BuildMenu();
    engine.Step(1.0 / 60);
    for (auto _ : state) ui::LayoutAll();
}
BENCHMARK(BM_LayoutPass200Elements);

// A whole frame with a click that falls through the interface to the world
// (the longest search) and the mouse hovering.
void BM_FrameWithClick200Elements(benchmark::State& state) {
    Engine engine;
    engine.AddModule(std::make_shared<EventSystem>());
    BuildMenu();
    engine.Step(1.0 / 60);
    for (auto _ : state) {
        Input::InjectClick({20, 20});
        engine.Step(1.0 / 60);
    }
}
BENCHMARK(BM_FrameWithClick200Elements);

}  // namespace
