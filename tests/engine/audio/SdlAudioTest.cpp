// The SDL_mixer backend on SDL's silent "dummy" driver: clips decode to the
// same length the headless twin reads, and many sources sound at once.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// The shipped assets (an earlier test may have pointed the engine elsewhere).
EngineOptions Shipped() {
    EngineOptions o;
    o.assetsDir = THC_ASSETS_DIR;
    return o;
}

TEST(SdlAudio, DecodesLikeTheTwinAndSoundsManyVoicesAtOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine engine{Shipped()};
    Audio::UseBackend(nullptr);
    std::string error;
    auto twinClip = AudioClip::LoadAsset(App::assetsPath() / "audio/demo/chime.wav", error);
    ASSERT_TRUE(twinClip) << error;
    if (!InstallSdlAudio(engine)) GTEST_SKIP() << "SDL audio does not open here";
    EXPECT_STREQ(Audio::backend().name(), "SDL_mixer");
    auto clip = Assets::Load<AudioClip>("audio/demo/chime");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), twinClip->length(), 0.002);

    std::vector<AudioSource*> sources;
    for (int i = 0; i < 40; ++i) {
        auto* s = GameObject::Create("Bell" + std::to_string(i))->AddComponent<AudioSource>();
        s->clip = clip;
        s->Play();
        sources.push_back(s);
    }
    engine.Step(1.0 / 60);
    for (auto* s : sources) EXPECT_TRUE(s->isPlaying());
    sources[0]->SetTime(0.5f);
    for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
    for (auto* s : sources) EXPECT_FALSE(s->isPlaying());
}

TEST(SdlAudio, HandsBackToTheTwinWhenTheEngineGoes) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    {
        Engine engine{Shipped()};
        if (!InstallSdlAudio(engine)) GTEST_SKIP() << "SDL audio does not open here";
        EXPECT_STREQ(Audio::backend().name(), "SDL_mixer");
    }
    EXPECT_STREQ(Audio::backend().name(), "headless");
}

}  // namespace
