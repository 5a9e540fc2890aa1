// Audio sources on the headless twin: clocks that follow real frame time,
// loops, pauses, one-shots, volume and mute as the backend hears them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "SoundBytes.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Writes the test sounds and returns the folder that holds them. The process id in the folder name
// keeps test programs running at the same time out of each other's files. At 8000 Hz, 8000 frames
// last one second and 2000 frames 0.25 s.
std::filesystem::path SoundFolder() {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("thc-audio-test-" + std::to_string(::getpid()));
    fs::create_directories(dir / "audio");
    WriteFileAtomic(dir / "audio/tone_1s.wav", audiotest::Wav(8000, 1, 8000));
    WriteFileAtomic(dir / "audio/click.wav", audiotest::Wav(8000, 1, 2000));  // a quarter second
    WriteFileAtomic(dir / "audio/broken.wav", "RIFF....WAVEjunk");
    return dir;
}

EngineOptions Options() {
    // The static makes the files once per process, on first use; every later engine reads the same
    // folder.
    static const std::filesystem::path dir = SoundFolder();
    EngineOptions o;
    o.assetsDir = dir;
    return o;
}

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The listener's pause and volume are static, so they are reset here and in TearDown to
        // keep one test's settings out of the next.
        AudioListener::Reset();
        InstallHeadlessAudio(engine);
        // The cast holds only because the line above has just installed the headless backend.
        twin = static_cast<HeadlessAudio*>(&Audio::backend());
        tone = Assets::Load<AudioClip>("audio/tone_1s");
        click = Assets::Load<AudioClip>("audio/click");
        ASSERT_TRUE(tone && click);
        source = GameObject::Create("Radio")->AddComponent<AudioSource>();
        // The clip is set after AddComponent, and the source is still silent when the test body
        // begins: the one-shot test counts exactly two voices of its own.
        source->clip = tone;
        engine.Step(1.0 / 60);  // the source starts
    }
    void TearDown() override {
        AudioListener::Reset();
        Audio::UseBackend(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
    }
    // Call this only while a voice exists. The expectation reports a wrong count but does not stop
    // the test, and the first entry is read either way.
    const HeadlessAudio::Voice& OnlyVoice() const {
        EXPECT_EQ(twin->voices().size(), 1u);
        return twin->voices().begin()->second;
    }

    Engine engine{Options()};
    HeadlessAudio* twin = nullptr;
    std::shared_ptr<AudioClip> tone, click;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ClipLengthComesFromTheFile) {
    EXPECT_FLOAT_EQ(tone->length(), 1.f);
    EXPECT_EQ(tone->frequency(), 8000);
    std::string error;
    EXPECT_FALSE(Assets::Load<AudioClip>("audio/broken", error));
    // The message names the file with its extension, although the key was given without one.
    EXPECT_NE(error.find("audio/broken.wav"), std::string::npos) << error;
    EXPECT_FALSE(Assets::Load<AudioClip>("audio/none", error));
    EXPECT_NE(error.find("not found"), std::string::npos) << error;
}

TEST_F(AudioSourceTest, OneSecondClipStopsAfterOneSecondOfFrames) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Frames(30);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4);
    // 59 frames make 0.983 s, just short of the end; the 60th completes the second, which resets
    // the clock to 0 and removes the voice.
    Frames(29);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.f);
    EXPECT_TRUE(twin->voices().empty());
}

TEST_F(AudioSourceTest, SoundRunsOnRealTimeWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    source->Play();
    // With a time scale of 0 the sixty steps still add up to one second for the sound.
    Frames(60);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipNeverStops) {
    source->loop = true;
    source->Play();
    // 315 frames are 5.25 s: five full passes and 0.25 s into the sixth.
    Frames(60 * 5 + 15);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-3);
    EXPECT_TRUE(OnlyVoice().loop);
    // Turning the loop off lets the current pass be the last.
    source->loop = false;
    // From 0.25 s, 44 frames reach 0.983 s and the 45th ends the pass.
    Frames(44);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(OnlyVoice().loop);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheClock) {
    source->Play();
    Frames(30);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(OnlyVoice().paused);
    // Two seconds is longer than the clip, so a clock that kept running would have ended it. The
    // 30 frames left are still due after UnPause.
    Frames(120);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(OnlyVoice().paused);
    Frames(29);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEverySourceThatStillCountsAsPlaying) {
    source->Play();
    Frames(30);
    AudioListener::SetPause(true);
    Frames(120);
    // Unlike the source's own Pause, a listener pause leaves isPlaying true while the voice is
    // held.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(OnlyVoice().paused);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4);
    AudioListener::SetPause(false);
    Frames(1);
    EXPECT_FALSE(OnlyVoice().paused);
}

TEST_F(AudioSourceTest, VolumeMuteAndListenerVolumeReachTheBackend) {
    source->volume = 0.5f;
    source->Play();
    EXPECT_FLOAT_EQ(OnlyVoice().volume, 0.5f);
    source->mute = true;
    // Play passes the volume on at once; later changes to the fields are checked after a frame has
    // run.
    Frames(1);
    EXPECT_FLOAT_EQ(OnlyVoice().volume, 0.f);
    EXPECT_TRUE(source->isPlaying());  // muted sounds go on
    source->mute = false;
    AudioListener::SetVolume(0.5f);
    Frames(1);
    // Source and listener volumes multiply: 0.5 * 0.5 = 0.25. Below, 3 counts as 1, giving 1 *
    // 0.5.
    EXPECT_FLOAT_EQ(OnlyVoice().volume, 0.25f);
    source->volume = 3;  // out of range: full volume
    Frames(1);
    EXPECT_FLOAT_EQ(OnlyVoice().volume, 0.5f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndCountAsPlaying) {
    source->PlayOneShot(click, 0.5f);
    source->PlayOneShot(click);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(twin->voices().size(), 2u);
    EXPECT_FLOAT_EQ(twin->voices().begin()->second.volume, 0.5f);
    Frames(15);  // a quarter second
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(twin->voices().empty());
    source->Play();
    source->PlayOneShot(click);
    source->PlayOneShot(nullptr);  // nothing to play
    // The clip and one click; the null one-shot adds no voice. Stop then ends both kinds.
    EXPECT_EQ(twin->voices().size(), 2u);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(twin->voices().empty());
}

TEST_F(AudioSourceTest, PlayAgainRestartsAndSetTimeMoves) {
    source->Play();
    Frames(30);
    source->Play();
    Frames(1);
    // One frame after the restart the clock reads 1/60, not 31/60.
    EXPECT_NEAR(source->time(), 1 / 60.f, 1e-4);
    source->SetTime(0.75f);
    EXPECT_FLOAT_EQ(OnlyVoice().offset, 0.75f);
    // From 0.75 s, 15 frames cover the last quarter second.
    Frames(15);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, HidingStopsAndShowingStartsAPlayOnAwakeSource) {
    GameObject* jukebox = GameObject::Create("Jukebox");
    jukebox->SetActive(false);
    auto* music = jukebox->AddComponent<AudioSource>();
    music->clip = tone;
    music->loop = true;
    EXPECT_FALSE(music->isPlaying());
    // Showing the object starts the sound without a frame in between.
    jukebox->SetActive(true);
    EXPECT_TRUE(music->isPlaying());
    jukebox->SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(twin->voices().empty());
    music->Play();  // hidden: its clock could never run
    music->PlayOneShot(click);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(twin->voices().empty());
    music->playOnAwake = false;
    jukebox->SetActive(true);
    EXPECT_FALSE(music->isPlaying());
}

}  // namespace
