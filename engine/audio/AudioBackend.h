#pragma once
// Where sound goes. The game's rules never ask the backend what it hears:
// every audio source keeps its own clock (AudioSource.h), so a level plays
// the same with speakers, with no device at all, and in the headless runner.
// The backend only decodes clips and mirrors the sources' voices.
//
// Two backends exist: SDL_mixer for the game (InstallSdlAudio) and a silent
// headless twin for tests and thc-sim (InstallHeadlessAudio, also the default
// when nothing was installed).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Engine;

// A decoded sound, owned by its clip.
class AudioClipData {
  public:
    virtual ~AudioClipData() = default;
    float length = 0;  // seconds
    int frequency = 0, channels = 0;
    int64_t samples = 0;  // per channel
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual std::shared_ptr<AudioClipData> Decode(const std::filesystem::path& file, std::string& error) = 0;
    // Starts sounding a voice offset seconds into the data; returns the
    // voice's id, or -1 when it cannot sound (the source plays on silently).
    virtual int StartVoice(const AudioClipData& data, float offset, bool loop, float volume, bool paused) = 0;
    virtual void StopVoice(int voice) = 0;
    virtual void SetVoicePaused(int voice, bool paused) = 0;
    virtual void SetVoiceVolume(int voice, float volume) = 0;
    // Once a frame, after the frame's logic.
    virtual void Tick() {}
};

class Audio {
  public:
    // The backend in use: the headless twin until another one is installed.
    static AudioBackend& backend() { return *shared(); }
    static const std::shared_ptr<AudioBackend>& shared();
    // Null returns to the headless twin. Voices already sounding stay with
    // the backend that started them until they end.
    static void UseBackend(std::shared_ptr<AudioBackend> backend);
};

// Sound through SDL_mixer for the game binary. When no audio device opens
// (or SDL_AUDIODRIVER=dummy), it logs one line and installs the headless
// twin instead. Returns true when the device is open. The backend is ticked
// by a module of this engine and falls back to headless when it goes away.
bool InstallSdlAudio(Engine& engine);
// The silent twin, for tests and thc-sim.
void InstallHeadlessAudio(Engine& engine);

}  // namespace engine
