// Long clips on the SDL_mixer backend (SDL's silent "dummy" driver): the
// first one to play streams from its file through the mixer's music stream,
// one that plays while the stream is taken is decoded and sounds on a channel,
// and a voice id of a stream that has ended never reaches the next one.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/core/App.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

TEST(SdlMusicStream, OneLongClipStreamsOthersSoundOnChannels) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EngineOptions o;
    o.assetsDir = THC_ASSETS_DIR;
    Engine engine{o};
    Audio::UseBackend(nullptr);
    std::string error;
    auto twinMenu = AudioClip::LoadAsset(App::assetsPath() / "audio/music/main_menu.ogg", error);
    ASSERT_TRUE(twinMenu) << error;
    if (!InstallSdlAudio(engine)) GTEST_SKIP() << "SDL audio does not open here";
    AudioBackend& backend = Audio::backend();
    auto menu = AudioClip::LoadAsset(App::assetsPath() / "audio/music/main_menu.ogg", error);
    auto cafe = AudioClip::LoadAsset(App::assetsPath() / "audio/music/setting0_cafe.ogg", error);
    auto chime = AudioClip::LoadAsset(App::assetsPath() / "audio/demo/chime.wav", error);
    ASSERT_TRUE(menu && cafe && chime) << error;
    // The length comes from the file's headers, as in the headless twin.
    EXPECT_FLOAT_EQ(menu->length(), twinMenu->length());

    const int first = backend.StartVoice(*menu->data(), 0, true, 1, false);
    ASSERT_GE(first, 0);
    EXPECT_TRUE(Mix_PlayingMusic());
    // The stream is taken: the second long clip is decoded and sounds on a
    // channel, part-way in.
    const int second = backend.StartVoice(*cafe->data(), 2.5f, false, 0.5f, false);
    ASSERT_GE(second, 0);
    EXPECT_NE(second, first);
    EXPECT_TRUE(Mix_Playing(second));
    const int shot = backend.StartVoice(*chime->data(), 0, false, 1, false);
    ASSERT_GE(shot, 0);
    EXPECT_TRUE(Mix_Playing(shot));

    backend.SetVoicePaused(first, true);
    EXPECT_TRUE(Mix_PausedMusic());
    backend.SetVoicePaused(first, false);
    EXPECT_FALSE(Mix_PausedMusic());
    backend.StopVoice(first);
    EXPECT_FALSE(Mix_PlayingMusic());

    // The freed stream takes the next long clip under a new id; the old id
    // no longer reaches it.
    const int third = backend.StartVoice(*cafe->data(), 1, true, 1, true);
    ASSERT_GE(third, 0);
    EXPECT_NE(third, first);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(Mix_PausedMusic());
    backend.StopVoice(first);
    backend.SetVoicePaused(first, false);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(Mix_PausedMusic());
    backend.StopVoice(third);
    backend.StopVoice(second);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_FALSE(Mix_Playing(second));
}

}  // namespace
