/*
 * Copies the stored options into the panel's controls each time it is enabled, then copies the
 * controls back to ProfileManager and CSoundManager when one of them changes. isLoaded keeps the
 * two directions apart, so that filling the controls does not count as a change. dirty_ marks a
 * profile with changes not yet saved, and OnDisable saves only when it is set.
 */
#include "game/progress/SettingsPanelControl.h"

#include "engine/core/GameObject.h"
#include "game/progress/ProfileManager.h"
#include "game/sound/CSoundManager.h"

namespace game {

THC_REGISTER_COMPONENT(SettingsPanelControl)

namespace {

const std::string kFullScreen = "FullScreen";

// Percent of a slider from 0 to 1, the fraction cut off (0.2899 is 28).
int32_t Percent(const engine::Slider* slider) {
    return static_cast<int32_t>(slider->value() * 100);
}

}  // namespace

void SettingsPanelControl::Awake() {
    if (!exampleSound) exampleSound = GetComponent<engine::AudioSource>();
    // Every control reports its changes here, whatever the screen's data binds.
    engine::Ref<SettingsPanelControl> me(this);
    // One handler serves sliders and toggles alike: it ignores the value passed, since
    // ApplySettings reads the controls itself.
    auto apply = [me](auto) {
        if (me) me->ApplySettings();
    };
    for (engine::Slider* s : {soundSlider.get(), musicSlider.get()})
        if (s) s->onValueChanged.Add(apply);
    for (engine::Toggle* t : {hints_button.get(), jackal_button.get(), fullScreen_button.get()})
        if (t) t->onValueChanged.Add(apply);
}

void SettingsPanelControl::OnEnable() {
    // Must come before the first SetValue: a change reported halfway would store controls that are
    // not filled yet over the player's options.
    isLoaded = false;
    if (soundSlider) soundSlider->SetValue(ProfileManager::GetCommonProperty("sound_volume") / 100.0f);
    if (musicSlider) musicSlider->SetValue(ProfileManager::GetCommonProperty("music_volume") / 100.0f);
    if (hints_button) hints_button->SetIsOn(ProfileManager::GetCommonProperty("isShowHint") != 0);
    if (jackal_button) jackal_button->SetIsOn(ProfileManager::GetCommonProperty("isJackal") != 0);
    if (fullScreen_button) fullScreen_button->SetIsOn(ProfileManager::GetString(kFullScreen, "1") == "1");
    isLoaded = true;
    dirty_ = false;
}

void SettingsPanelControl::ApplySettings() {
    if (!isLoaded) return;
    dirty_ = true;
    if (soundSlider) {
        // The profile keeps whole percents while the sound manager gets the exact value: a slider
        // at 0.2899 plays at 0.2899 but reopens at 0.28.
        ProfileManager::SetCommonProperty("sound_volume", Percent(soundSlider.get()));
        CSoundManager::SetSoundVolume(soundSlider->value());
        CSoundManager::SetAllSoundVolume();
    }
    if (musicSlider) {
        ProfileManager::SetCommonProperty("music_volume", Percent(musicSlider.get()));
        CSoundManager::SetMusicVolume(musicSlider->value());
    }
    if (hints_button) ProfileManager::SetCommonProperty("isShowHint", hints_button->isOn() ? 1 : 0);
    if (jackal_button) ProfileManager::SetCommonProperty("isJackal", jackal_button->isOn() ? 1 : 0);
    if (fullScreen_button) {
        const std::string value = fullScreen_button->isOn() ? "1" : "0";
        // SetString writes to disk at once, so without this test every move of a slider would
        // write the common settings too.
        if (ProfileManager::GetString(kFullScreen, "1") != value)
            ProfileManager::SetString(kFullScreen, value);
    }
}

void SettingsPanelControl::PlayExampleSound() {
    // Not while the panel fills its sliders: opening it makes no sound.
    if (!isLoaded || !exampleSound || exampleSound->isPlaying()) return;
    exampleSound->volume = soundSlider ? soundSlider->value() : CSoundManager::soundVolume;
    exampleSound->Play();
}

void SettingsPanelControl::SaveSettings() {
    ProfileManager::SaveProfile();
    // Keeps OnDisable from writing the same profile a second time.
    dirty_ = false;
}

void SettingsPanelControl::OnDisable() {
    // Closing the panel, or a language change reloading the scene under it.
    if (dirty_) SaveSettings();
}

}  // namespace game
