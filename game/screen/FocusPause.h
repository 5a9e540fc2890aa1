#pragma once
// The game does not run in the background: when the window loses focus the
// game's clock stops and the music fades out; when it comes back the clock
// runs as it did before (a panel that had stopped it keeps it stopped) and
// the music fades in again. Lives beside the focus events it listens to.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace game {

class FocusPause : public engine::Component {
    THC_COMPONENT(FocusPause, engine::Component)
  public:
    static constexpr float kFadeSeconds = 0.4f;
    bool isPaused() const { return paused_; }

  protected:
    void Awake() override;

  private:
    void Lose();
    void Regain();
    engine::Routine Fade(bool out);
    bool paused_ = false;
    float timeScale_ = 1;
    struct Voice {
        engine::Ref<engine::AudioSource> source;
        float volume;
    };
    std::vector<Voice> voices_;
    engine::RoutineHandle fade_;
};

}  // namespace game
