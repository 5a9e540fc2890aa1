#pragma once
// The settings panel of the main menu: sound and music volume, tutorial hints,
// the second on/off option ("isJackal", which only this panel reads) and full
// screen. The controls show the current player's options when the panel
// opens; every change goes into the profile and the volumes reach the sound
// manager at once. The profile is written when the panel closes (or the scene
// goes), not on every move of a slider. Full screen is a common setting and
// written at once; the screen follows it when the game starts.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace game {

class SettingsPanelControl : public engine::Component {
    THC_COMPONENT(SettingsPanelControl, engine::Component)
  public:
    // Both from 0 to 1.
    engine::Ref<engine::Slider> soundSlider;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Toggle> hints_button;
    engine::Ref<engine::Toggle> jackal_button;
    engine::Ref<engine::Toggle> fullScreen_button;
    // Plays the example sound; the panel's own source when unset.
    engine::Ref<engine::AudioSource> exampleSound;
    // False while the panel copies the stored values into its controls.
    bool isLoaded = false;

    // On every change of a control.
    void ApplySettings();
    void PlayExampleSound();
    void SaveSettings();

    static void Reflect(engine::TypeBuilder<SettingsPanelControl>& t) {
        t.Field("soundSlider", &SettingsPanelControl::soundSlider)
            .Field("musicSlider", &SettingsPanelControl::musicSlider)
            .Field("hints_button", &SettingsPanelControl::hints_button)
            .Field("jackal_button", &SettingsPanelControl::jackal_button)
            .Field("fullScreen_button", &SettingsPanelControl::fullScreen_button)
            .Field("exampleSound", &SettingsPanelControl::exampleSound)
            .Method("ApplySettings", &SettingsPanelControl::ApplySettings)
            .Method("PlayExampleSound", &SettingsPanelControl::PlayExampleSound)
            .Method("SaveSettings", &SettingsPanelControl::SaveSettings);
    }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool dirty_ = false;
};

}  // namespace game
