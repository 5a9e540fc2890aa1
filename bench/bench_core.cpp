// Frame cost of the object model and routines, and instantiation cost.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace {
using namespace engine;

class Ticker : public Component {
    THC_COMPONENT(Ticker, Component)
  public:
    // Update and EveryFrame both add to this, 0.5 and 1 a frame, so the updating component and its
    // routine each leave a visible effect.
    float value = 0;
    Ref<GameObject> buddy;
    static void Reflect(TypeBuilder<Ticker>& t) {
        t.Field("value", &Ticker::value).Field("buddy", &Ticker::buddy);
    }

  protected:
    void Update() override { value += 0.5f; }
};
THC_REGISTER_COMPONENT(Ticker)

Routine EveryFrame(Ticker* t) {
    // The loop has no end, so the routine is still waiting after any number of frames; without the
    // co_await it would never give control back.
    for (;;) {
        t->value += 1;
        co_await NextFrame();
    }
}

// 2,000 objects, each with one updating component and one routine waiting a frame.
void BM_Frame2000Objects(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 2000; ++i) {
        auto* t = GameObject::Create("obj")->AddComponent<Ticker>();
        t->StartRoutine(EveryFrame(t));
    }
    // One untimed frame first, so that whatever the first step does for 2,000 new objects stays
    // out of the measurement.
    engine.Step(1.0 / 60);
    for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(BM_Frame2000Objects)->Unit(benchmark::kMillisecond);

// Instantiating a 50-object tree whose components point at each other.
void BM_Instantiate50(benchmark::State& state) {
    Engine engine;
    // Owned here through unique_ptr and declared after the engine, so the template is destroyed
    // before the engine is.
    auto templ = std::make_unique<GameObject>("table");
    GameObject* prev = templ.get();
    for (int i = 0; i < 49; ++i) {
        auto child = std::make_unique<GameObject>("part");
        auto* t = child->AddComponent<Ticker>();
        t->buddy = prev;
        // The raw pointer is taken before the move empties child. Every seventh part hangs from
        // the root and the others from the part before, which gives 7 chains of 7 parts, 50
        // objects with the root. Part 7 is a child of the root, yet its buddy is part 6, at the
        // end of the previous chain.
        GameObject* raw = child.get();
        (i % 7 == 0 ? templ.get() : prev)->AttachChild(std::move(child));
        prev = raw;
    }
    std::vector<GameObject*> made;
    for (auto _ : state) {
        made.push_back(GameObject::Instantiate(*templ));
        // At 200 copies, 10,000 objects, the batch is destroyed with the timer paused, so neither
        // the destruction nor the step after it counts.
        if (made.size() == 200) {
            state.PauseTiming();
            for (auto* m : made) GameObject::Destroy(m);
            made.clear();
            engine.Step(1.0 / 60);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_Instantiate50)->Unit(benchmark::kMicrosecond);

}  // namespace
