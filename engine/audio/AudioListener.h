#pragma once
// The ear of the game: one volume over every sound, and a pause that holds
// every source where it is (their clocks stop; isPlaying stays true, so
// nothing that waits for a sound to end moves on while the game is muted).
namespace engine {

class AudioListener {
  public:
    static float volume() { return volume_; }
    static void SetVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    static bool pause() { return pause_; }
    static void SetPause(bool p) { pause_ = p; }
    static void Reset() {
        volume_ = 1;
        pause_ = false;
    }

  private:
    static inline float volume_ = 1;
    static inline bool pause_ = false;
};

}  // namespace engine
