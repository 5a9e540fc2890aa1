// What clips can animate on pictures: a sprite renderer's picture, colour
// channels and flips, and an interface image's picture, colour channels and
// fill amount. Colours are keyed per channel ("color.r" ... "color.a"), so a
// fade keys only "color.a".
#include "engine/anim/AnimationBindings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

template <class C>
void RegisterColor() {
    static constexpr const char* kChannels[] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i)
        AnimationBindings::Register<C>(std::string("color.") + kChannels[i], [i](C& c, float v) {
            float* channel[] = {&c.color.r, &c.color.g, &c.color.b, &c.color.a};
            *channel[i] = v;
        });
}

[[maybe_unused]] const bool kPictureBindings = [] {
    AnimationBindings::RegisterAsset<SpriteRenderer, Sprite>(
        "sprite", [](SpriteRenderer& r, const std::shared_ptr<Sprite>& s) { r.sprite = s; });
    RegisterColor<SpriteRenderer>();
    AnimationBindings::RegisterBool<SpriteRenderer>("flipX",
                                                    [](SpriteRenderer& r, bool on) { r.flipX = on; });
    AnimationBindings::RegisterBool<SpriteRenderer>("flipY",
                                                    [](SpriteRenderer& r, bool on) { r.flipY = on; });

    AnimationBindings::RegisterAsset<Image, Sprite>(
        "sprite", [](Image& i, const std::shared_ptr<Sprite>& s) { i.sprite = s; });
    RegisterColor<Image>();
    AnimationBindings::Register<Image>("fillAmount", [](Image& i, float v) { i.fillAmount = v; });
    return true;
}();

}  // namespace
}  // namespace engine
