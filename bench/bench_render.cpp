// Drawing speed: 5,000 sprites from 20 textures offscreen at 1280 x 720, the
// engine against raw SDL_RenderCopy of the same list in the same run, and a
// 200-element interface laid out and drawn per frame, next to the engine's
// work alone and to raw copies of the same quads.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstddef>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdlOffscreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kW = 1280, kH = 720, kSprites = 5000, kTextures = 20;

std::vector<std::shared_ptr<Sprite>> MakeSprites() {
    std::vector<std::shared_ptr<Sprite>> out;
    for (int t = 0; t < kTextures; ++t) {
        auto b = Bitmap::Create(32, 32);
        for (int i = 0; i < 32 * 32; ++i) {
            uint8_t* p = b->data() + static_cast<std::ptrdiff_t>(i) * 4;
            p[0] = static_cast<uint8_t>(t * 12), p[1] = static_cast<uint8_t>(255 - t * 10), p[2] = 128;
            p[3] = (i % 32 < 4) ? 0 : 255;
        }
        out.push_back(Sprite::Create(b, 100));
    }
    return out;
}

struct SpriteScene {
    Engine engine;
    std::vector<std::shared_ptr<Sprite>> sprites = MakeSprites();
    std::vector<SpriteRenderer*> renderers;
    SpriteScene() {
        Screen::headless().SetSize(kW, kH);
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = kH / 200.f;
        Pcg32 rng(42);
        for (int i = 0; i < kSprites; ++i) {
            auto* o = GameObject::Create("s");
            o->transform().SetPosition(
                {rng.Range(-6.2f, 6.2f), rng.Range(-3.4f, 3.4f), rng.Range(-1.f, 1.f)});
            auto* r = o->AddComponent<SpriteRenderer>();
            r->sprite = sprites[static_cast<size_t>(rng.Range(0, kTextures))];
            r->sortingOrder = rng.Range(0, 4);
            renderers.push_back(r);
        }
    }
};

// The same list as raw copies: one texture per picture, the engine's order.
struct RawList {
    std::vector<SDL_Texture*> textures;
    std::vector<std::pair<int, SDL_FRect>> draws;
};

// The processor time of this thread: the split between the engine and the
// raw copies stays true while other work shares the machine.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_SpritesEngineVsRaw(benchmark::State& state) {
    SpriteScene scene;
    OffscreenTarget engineTarget(kW, kH);
    FrameRenderer frame;
    // Raw: a separate software renderer of the same size.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* raw = SDL_CreateSoftwareRenderer(surface);
    RawList list;
    for (auto& s : scene.sprites) {
        const Bitmap& b = s->PixelsFor(1);
        SDL_Texture* t =
            SDL_CreateTexture(raw, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, b.width(), b.height());
        SDL_UpdateTexture(t, nullptr, b.data(), b.pitch());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        list.textures.push_back(t);
    }
    CameraView view = CameraView::Of(*Camera::main(), kW, kH);
    for (SpriteRenderer* r : scene.renderers) {
        size_t t = 0;
        while (scene.sprites[t] != r->sprite) ++t;
        Vec2 c = view.ToPixels(r->transform().position());
        list.draws.push_back({static_cast<int>(t), SDL_FRect{c.x - 16, c.y - 16, 32, 32}});
    }
    double engineTime = 0, rawTime = 0;
    for (auto _ : state) {
        double t0 = ThreadSeconds();
        frame.DrawFrame(engineTarget.device());
        engineTarget.device().Flush();
        double t1 = ThreadSeconds();
        SDL_SetRenderDrawColor(raw, 48, 76, 120, 255);
        SDL_RenderClear(raw);
        for (auto& [t, dst] : list.draws)
            SDL_RenderCopyF(raw, list.textures[static_cast<size_t>(t)], nullptr, &dst);
        SDL_RenderFlush(raw);
        double t2 = ThreadSeconds();
        engineTime += t1 - t0;
        rawTime += t2 - t1;
    }
    state.counters["engine_ms"] = benchmark::Counter(engineTime * 1000 / state.iterations());
    state.counters["raw_ms"] = benchmark::Counter(rawTime * 1000 / state.iterations());
    state.counters["ratio"] = benchmark::Counter(engineTime / rawTime);
    state.counters["texture_switches"] = frame.stats().textureSwitches;
    state.counters["hidden"] = engineTarget.device().hiddenCount();
    for (SDL_Texture* t : list.textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(raw);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SpritesEngineVsRaw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The engine's own share of the same frame: layout and the draw lists, with
// a device that draws nothing.
class CountingDevice : public DrawDevice {
  public:
    int width() const override { return kW; }
    int height() const override { return kH; }
    void Clear(Color) override {}
    void Draw(const DrawList& list) override { commands += list.commands().size(); }
    size_t commands = 0;
};

// 100 panels with a label each on one canvas.
void BuildInterface() {
    Screen::headless().SetSize(kW, kH);
    auto* root = GameObject::Create("Canvas", nullptr, true);
    root->AddComponent<Canvas>();
    auto panel = MakeSprites().front();
    for (int i = 0; i < 100; ++i) {
        auto* cell = GameObject::Create("Cell", root, true);
        auto* rt = cell->rectTransform();
        rt->SetAnchors({0, 0}, {0, 0});
        const int row = i / 10, column = i % 10;
        rt->SetAnchoredPosition({60.f + column * 120.f, 40.f + row * 66.f});
        rt->SetSizeDelta({110, 60});
        auto* img = cell->AddComponent<Image>();
        img->sprite = panel;
        auto* label = GameObject::Create("Label", cell, true);
        label->rectTransform()->SetAnchors({0, 0}, {1, 1});
        label->rectTransform()->SetSizeDelta({0, 0});
        auto* text = label->AddComponent<Text>();
        text->text = "Item " + std::to_string(i);
        text->fontSize = 18;
        text->alignment = TextAnchor::MiddleCenter;
    }
}

void BM_Interface200(benchmark::State& state) {
    Engine engine;
    BuildInterface();
    OffscreenTarget target(kW, kH);
    FrameRenderer frame;
    frame.DrawFrame(target.device());  // texts rendered once, then cached
    CountingDevice counting;
    for (auto _ : state) {
        ui::LayoutAll();
        if (state.range(0)) {
            frame.DrawFrame(target.device());
            target.device().Flush();
        } else {
            frame.DrawFrame(counting);
        }
    }
    state.counters["elements"] = 200;
}
// Arg 1: drawn into pixels by the software renderer; 0: the engine's work alone.
BENCHMARK(BM_Interface200)->Unit(benchmark::kMillisecond)->Arg(1)->Arg(0);

// What the engine hands a device, kept to be drawn again by raw SDL copies.
class RecordingDevice : public DrawDevice {
  public:
    int width() const override { return kW; }
    int height() const override { return kH; }
    void Clear(Color) override {}
    void Draw(const DrawList& list) override {
        for (const DrawCommand& c : list.commands())
            if (c.firstVertex < 0 && c.texture) quads.push_back(c);
    }
    std::vector<DrawCommand> quads;
};

// The pixel work alone: the interface's quads (panels and the texts' cached
// pictures) copied by raw SDL_RenderCopyF into a software renderer of the
// same size, no layout and no draw lists.
void BM_Interface200RawCopies(benchmark::State& state) {
    Engine engine;
    BuildInterface();
    OffscreenTarget warm(kW, kH);
    FrameRenderer frame;
    frame.DrawFrame(warm.device());  // texts rendered once
    RecordingDevice recording;
    frame.DrawFrame(recording);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* raw = SDL_CreateSoftwareRenderer(surface);
    std::map<const Bitmap*, SDL_Texture*> textures;
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect src;
        SDL_FRect dst;
    };
    std::vector<Copy> copies;
    for (const DrawCommand& c : recording.quads) {
        SDL_Texture*& t = textures[c.texture];
        if (!t) {
            t = SDL_CreateTexture(raw, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, c.texture->width(),
                                  c.texture->height());
            SDL_UpdateTexture(t, nullptr, c.texture->data(), c.texture->pitch());
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        }
        float tw = static_cast<float>(c.texture->width()), th = static_cast<float>(c.texture->height());
        SDL_Rect src{static_cast<int>(c.source.x * tw), static_cast<int>(c.source.y * th),
                     static_cast<int>(c.source.width * tw), static_cast<int>(c.source.height * th)};
        SDL_FRect dst{c.corners[0].x, c.corners[0].y, c.corners[2].x - c.corners[0].x,
                      c.corners[2].y - c.corners[0].y};
        copies.push_back({t, src, dst});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(raw, 0, 0, 0, 255);
        SDL_RenderClear(raw);
        for (const Copy& c : copies) SDL_RenderCopyF(raw, c.texture, &c.src, &c.dst);
        SDL_RenderFlush(raw);
    }
    state.counters["copies"] = static_cast<double>(copies.size());
    for (auto& [b, t] : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(raw);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_Interface200RawCopies)->Unit(benchmark::kMillisecond);

}  // namespace
