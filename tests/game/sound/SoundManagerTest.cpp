// The music follows the scene kind and the level's setting; interface sounds
// never double up; timed sounds loop a whole number of times; muting touches
// only the manager's own sources.
#include <gtest/gtest.h>

#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/progress/ProfileFixture.h"
#include "game/progress/ProfileManager.h"
#include "game/shell/GameController.h"
#include "game/sound/CSoundManager.h"

using namespace game;

namespace {

class SoundManagerTest : public ProfileFixture {
  protected:
    static constexpr const char* kScenes[] = {"MainMenuScene", "level_1", "level_2", "level_11"};
    void SetUp() override {
        ProfileFixture::SetUp();
        for (const char* name : kScenes) engine::SceneManager::RegisterBuilder(name, [](engine::Scene&) {});
        auto config = std::make_shared<SoundManagerConfig>();
        config->MainMenu = engine::Assets::Load<engine::AudioClip>("audio/music/main_menu");
        config->SettingSounds = {engine::Assets::Load<engine::AudioClip>("audio/music/setting0_cafe"),
                                 engine::Assets::Load<engine::AudioClip>("audio/music/setting1")};
        config->ButtonClickClip = engine::Assets::Load<engine::AudioClip>("audio/ui/button_click");
        config->ButtonPointerEnter = engine::Assets::Load<engine::AudioClip>("audio/ui/button_enter");
        CSoundManager::Initialize(config, ProfileManager::GetCommonProperty("sound_volume") / 100.f,
                                  ProfileManager::GetCommonProperty("music_volume") / 100.f);
        manager = CSoundManager::Instance.get();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        // The real scenes come back for the tests that follow.
        for (const char* name : kScenes) engine::SceneManager::RegisterBuilder(name, nullptr);
        ProfileFixture::TearDown();
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine_->Step(1.0 / 60);
    }
    void Enter(const std::string& scene, int level) {
        GameController::CurrentLevelNumber = level;
        engine::SceneManager::LoadScene(scene);
        engine_->Step(1.0 / 60);
    }
    engine::AudioSource& music() { return *manager->innerAudio; }
    CSoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, MenuTrackThenSettingTracksWithAFadeThatIgnoresThePause) {
    // A new player's volumes are at half, as the settings panel stores them.
    ASSERT_FLOAT_EQ(CSoundManager::musicVolume, 0.5f);
    Enter("MainMenuScene", 1);
    EXPECT_EQ(music().clip, manager->Config->MainMenu);
    Enter("level_1", 1);
    EXPECT_EQ(music().clip, manager->Config->SettingSounds[0]);
    engine::Time::SetTimeScale(0);  // the shop is open: game time stands still
    Seconds(2);
    EXPECT_NEAR(music().volume, 0.25f, 0.01f);
    Seconds(2.05);
    EXPECT_FLOAT_EQ(music().volume, 0.5f);
    engine::Time::SetTimeScale(1);
    // A second level of the same setting keeps the track without a new fade.
    Enter("level_2", 2);
    EXPECT_EQ(music().clip, manager->Config->SettingSounds[0]);
    EXPECT_FLOAT_EQ(music().volume, 0.5f);
    EXPECT_TRUE(music().isPlaying());
    // Another setting starts its own track from silence.
    Enter("level_11", 11);
    EXPECT_EQ(music().clip, manager->Config->SettingSounds[1]);
    EXPECT_LT(music().volume, 0.05f);
    // Back on the menu the last level's track plays on.
    Enter("MainMenuScene", 11);
    EXPECT_EQ(music().clip, manager->Config->SettingSounds[1]);
}

TEST_F(SoundManagerTest, AClickWhileAClickSoundsMakesNoSecondSound) {
    auto& voices = static_cast<engine::HeadlessAudio&>(engine::Audio::backend()).voices();
    size_t before = voices.size();
    CSoundManager::ButtonClick();
    engine_->Step(1.0 / 60);
    CSoundManager::ButtonClick();
    CSoundManager::ButtonPointerEnter();
    EXPECT_EQ(voices.size(), before + 1);
    Seconds(0.3);  // the click is over
    CSoundManager::ButtonPointerEnter();
    EXPECT_EQ(voices.size(), before + 1);
}

TEST_F(SoundManagerTest, TimedSoundsLoopWholeTimesAndStopOnTheirOwner) {
    auto* owner = engine::GameObject::Create("oven");
    auto* source = owner->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto clip = engine::Assets::Load<engine::AudioClip>("audio/level/end_cooking");
    ASSERT_TRUE(clip);
    const float len = clip->length();
    CSoundManager::StartSound(owner->AddComponent<engine::AudioSource>(), source, clip, 2.5f * len);
    EXPECT_TRUE(source->loop);
    Seconds(2 * len - 0.05);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.1);
    EXPECT_FALSE(source->isPlaying()) << "stopped after exactly two lengths";
    CSoundManager::StartSound(nullptr, source, clip, 1.9f * len);
    EXPECT_FALSE(source->loop);
    EXPECT_TRUE(source->isPlaying());
    CSoundManager::StartSound(nullptr, source, nullptr, 1);  // a missing clip is skipped
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(SoundManagerTest, PauseMutesOnlyTheManagersOwnSources) {
    Enter("level_1", 1);
    auto* other = engine::GameObject::Create("object")->AddComponent<engine::AudioSource>();
    CSoundManager::SetAllSoundPause(true);
    EXPECT_TRUE(music().mute);
    EXPECT_TRUE(manager->buttonSoundSource->mute);
    EXPECT_FALSE(other->mute);
    CSoundManager::SetAllSoundPause(false);
    EXPECT_FALSE(music().mute);
    // A volume change stops the fade so it does not override the new value.
    Enter("level_11", 11);
    CSoundManager::SetMusicVolume(0.3f);
    Seconds(4.5);
    EXPECT_FLOAT_EQ(music().volume, 0.3f);
}

}  // namespace
