// The soundtrack player: tracks follow each other and wrap, the scene music
// waits while they play, a track that cannot sound stops the list, and Save
// copies a track's file out without overwriting the player's own files.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/extras/MusicListCe.h"
#include "game/progress/ProfileFixture.h"
#include "game/shell/GameController.h"
#include "game/sound/CSoundManager.h"

using namespace game;

namespace {

std::shared_ptr<MusicTrackItem> Track(const std::string& clip, const std::string& file) {
    auto t = std::make_shared<MusicTrackItem>();
    if (!clip.empty()) t->MusicTrack = engine::Assets::Load<engine::AudioClip>(clip);
    t->Filename = file;
    return t;
}

class MusicListCeTest : public ProfileFixture {
  protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // A menu scene of its own: a builder stays registered for later tests.
        engine::SceneManager::RegisterBuilder("MainMenu_music_test", [](engine::Scene&) {});
        auto config = std::make_shared<SoundManagerConfig>();
        config->MainMenu = engine::Assets::Load<engine::AudioClip>("audio/music/main_menu");
        CSoundManager::Initialize(config, 0.5f, 0.5f);
        engine::SceneManager::LoadScene("MainMenu_music_test");
        Step();
        ASSERT_TRUE(SceneMusic().isPlaying());
    }
    // The panel as the extras screen holds it: a list with an entry template.
    MusicListCe* MakePanel(std::vector<std::shared_ptr<MusicTrackItem>> tracks) {
        panel = engine::GameObject::Create("MusicPanel", nullptr, true);
        panel->SetActive(false);
        auto* list = engine::GameObject::Create("List", panel, true);
        auto* entry = engine::GameObject::Create("Entry", list, true);
        engine::GameObject::Create("Name", entry, true)->AddComponent<engine::Text>();
        engine::GameObject::Create("Play", entry, true)->AddComponent<engine::Toggle>();
        engine::GameObject::Create("Save", entry, true)->AddComponent<engine::Button>();
        auto* save = engine::GameObject::Create("SaveText", panel, true)->AddComponent<engine::Text>();
        auto* music = panel->AddComponent<MusicListCe>();
        music->MusicTracks = std::move(tracks);
        music->MusicTrackTemplate = entry;
        music->SaveText = save;
        panel->SetActive(true);
        Step();
        return music;
    }
    void Step() { engine_->Step(1.0 / 60); }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) Step();
    }
    engine::AudioSource& SceneMusic() { return *CSoundManager::Instance->innerAudio; }
    engine::Toggle& ToggleOf(MusicListCe* m, size_t i) { return *m->_playTogglesToTrackDict.at(i).first; }
    // The index of the entry whose toggle is on, -1 for none.
    int OnEntry(MusicListCe* m) {
        int on = -1;
        for (size_t i = 0; i < m->_playTogglesToTrackDict.size(); ++i)
            if (ToggleOf(m, i).isOn()) on = on == -1 ? static_cast<int>(i) : -2;
        return on;
    }
    engine::GameObject* panel = nullptr;
};

TEST_F(MusicListCeTest, TracksFollowEachOtherAndTheLastWrapsToTheFirst) {
    auto* m = MakePanel({Track("audio/level/coin", "coin"), Track("audio/level/pop", "pop"),
                         Track("audio/level/star", "star")});
    ASSERT_EQ(m->_playTogglesToTrackDict.size(), 3u);
    EXPECT_EQ(OnEntry(m), -1) << "nothing plays by itself";
    auto& entry0 = *ToggleOf(m, 0).gameObject()->parent();
    EXPECT_EQ(entry0.GetComponentInChildren<engine::Text>(true)->text, "coin");

    ToggleOf(m, 0).SetIsOn(true);
    EXPECT_FALSE(SceneMusic().isPlaying()) << "the scene music waits";
    for (int expected : {0, 1, 2, 0}) {
        ASSERT_EQ(OnEntry(m), expected);
        EXPECT_EQ(m->_audioSource->clip, m->MusicTracks[expected]->MusicTrack);
        EXPECT_TRUE(m->_audioSource->isPlaying());
        Seconds(m->MusicTracks[expected]->MusicTrack->length() + 0.1);
    }
    // Choosing another entry switches the playing one off.
    ToggleOf(m, 2).SetIsOn(true);
    EXPECT_EQ(OnEntry(m), 2);
    EXPECT_EQ(m->_audioSource->clip, m->MusicTracks[2]->MusicTrack);
    // Switching the playing entry off stops it, and no next track starts.
    ToggleOf(m, 2).SetIsOn(false);
    EXPECT_FALSE(m->_audioSource->isPlaying());
    Seconds(2);
    EXPECT_EQ(OnEntry(m), -1);
    EXPECT_FALSE(m->_audioSource->isPlaying());
    EXPECT_FALSE(SceneMusic().isPlaying());
    // Leaving the panel gives the scene its music back.
    panel->SetActive(false);
    EXPECT_TRUE(SceneMusic().isPlaying());
}

TEST_F(MusicListCeTest, HidingThePanelStopsTheTrackAndResumesTheSceneMusic) {
    auto* m = MakePanel({Track("audio/level/coin", "coin"), Track("audio/level/pop", "pop")});
    ToggleOf(m, 1).SetIsOn(true);
    ASSERT_TRUE(m->_audioSource->isPlaying());
    panel->SetActive(false);
    EXPECT_EQ(OnEntry(m), -1);
    EXPECT_FALSE(m->_audioSource->isPlaying());
    EXPECT_TRUE(SceneMusic().isPlaying());
    EXPECT_FALSE(m->_isAudioUnpaused);
}

TEST_F(MusicListCeTest, ATrackThatCannotPlayStopsTheListInsteadOfSkippingThroughIt) {
    auto* m =
        MakePanel({Track("audio/level/coin", "coin"), Track("", "broken"), Track("audio/level/pop", "pop")});
    ToggleOf(m, 0).SetIsOn(true);
    Seconds(m->MusicTracks[0]->MusicTrack->length() + 0.1);
    EXPECT_TRUE(Logged("MusicPanel cannot play broken"));
    Seconds(1);
    EXPECT_EQ(OnEntry(m), -1);
    EXPECT_FALSE(m->_audioSource->isPlaying());
    EXPECT_FALSE(m->_isAudioUnpaused);
}

TEST_F(MusicListCeTest, SaveCopiesTheTrackOnceAndNeverOverwritesThePlayersFile) {
    auto* m = MakePanel({Track("StreamingAssets/Music/01 Three Hearts Theme", "01 Three Hearts Theme"),
                         Track("audio/level/coin", "no such track")});
    const auto folder = GameController::AudioSavePath();
    EXPECT_EQ(folder, dir_ / "Documents" / "Three Hearts Cafe_OST")
        << "a test run never writes into a real home";
    const auto source = engine::App::streamingAssetsPath() / "Music" / "01 Three Hearts Theme.mp3";
    const auto target = folder / "Three Hearts Cafe 01 Three Hearts Theme.mp3";
    const std::string saved = m->SaveText->text;

    m->UploadTrack(m->MusicTracks[0]);
    ASSERT_TRUE(std::filesystem::exists(target));
    EXPECT_EQ(std::filesystem::file_size(target), std::filesystem::file_size(source));
    Seconds(0.2);
    EXPECT_TRUE(m->SaveText->gameObject()->activeSelf());
    EXPECT_EQ(m->SaveText->text, saved);
    Seconds(4);
    EXPECT_FALSE(m->SaveText->gameObject()->activeSelf());

    // The same track again keeps the first copy and makes no second one.
    m->UploadTrack(m->MusicTracks[0]);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

    // A file of the player's own under that name stays; the copy gets a new name.
    std::ofstream(target, std::ios::trunc) << "my own recording";
    m->UploadTrack(m->MusicTracks[0]);
    EXPECT_EQ(std::filesystem::file_size(target), 16u);
    EXPECT_TRUE(std::filesystem::exists(folder / "Three Hearts Cafe 01 Three Hearts Theme (2).mp3"));

    // A missing file is reported, not confirmed.
    m->UploadTrack(m->MusicTracks[1]);
    EXPECT_NE(m->SaveText->text, saved);
    EXPECT_FALSE(std::filesystem::exists(folder / "Three Hearts Cafe no such track.mp3"));
}

}  // namespace
