// The SDL_mixer backend: one mixer channel per sounding voice, more channels
// allocated when all are busy. Clips decode into mixer chunks in the device's
// format, so a clip's length follows from the chunk's size.
#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The open device; it closes when the backend and every decoded clip are gone.
struct SdlMixer {
    int frequency = 0, channels = 0;
    int bytesPerFrame = 0;
    ~SdlMixer() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

class SdlClipData : public AudioClipData {
  public:
    Mix_Chunk* chunk = nullptr;
    std::shared_ptr<SdlMixer> mixer;
    ~SdlClipData() override {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

class SdlAudio : public AudioBackend {
  public:
    explicit SdlAudio(std::shared_ptr<SdlMixer> mixer) : mixer_(std::move(mixer)) {
        channels_.resize(static_cast<size_t>(Mix_AllocateChannels(-1)));
    }
    ~SdlAudio() override {
        for (size_t i = 0; i < channels_.size(); ++i)
            if (channels_[i].busy) StopVoice(static_cast<int>(i));
    }
    const char* name() const override { return "SDL_mixer"; }

    std::shared_ptr<AudioClipData> Decode(const std::filesystem::path& file, std::string& error) override {
        SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            error = std::string("cannot be decoded: ") + Mix_GetError();
            return nullptr;
        }
        auto data = std::make_shared<SdlClipData>();
        data->chunk = chunk;
        data->mixer = mixer_;
        data->frequency = mixer_->frequency;
        data->channels = mixer_->channels;
        data->samples =
            mixer_->bytesPerFrame > 0 ? chunk->alen / static_cast<Uint32>(mixer_->bytesPerFrame) : 0;
        data->length = mixer_->frequency > 0
                           ? static_cast<float>(static_cast<double>(data->samples) / mixer_->frequency)
                           : 0;
        return data;
    }

    int StartVoice(const AudioClipData& data, float offset, bool loop, float volume, bool paused) override {
        auto* clip = dynamic_cast<const SdlClipData*>(&data);
        if (!clip || !clip->chunk) return -1;
        int ch = FreeChannel();
        Channel& c = channels_[static_cast<size_t>(ch)];
        c = {};
        c.busy = true;
        Uint32 skip = static_cast<Uint32>(offset * static_cast<float>(mixer_->frequency)) *
                      static_cast<Uint32>(mixer_->bytesPerFrame);
        Mix_Volume(ch, Level(volume));
        if (skip > 0 && skip < clip->chunk->alen) {
            // Start part-way: play the rest once, then (looping) the whole clip.
            c.tail = Mix_QuickLoad_RAW(clip->chunk->abuf + skip, clip->chunk->alen - skip);
            if (loop) c.loopAfterTail = clip->chunk;
            Mix_PlayChannel(ch, c.tail, 0);
        } else {
            Mix_PlayChannel(ch, clip->chunk, loop ? -1 : 0);
        }
        if (paused) SetVoicePaused(ch, true);
        return ch;
    }

    void StopVoice(int voice) override {
        if (!Valid(voice)) return;
        Mix_HaltChannel(voice);
        Channel& c = channels_[static_cast<size_t>(voice)];
        if (c.tail) Mix_FreeChunk(c.tail);
        c = {};
    }

    void SetVoicePaused(int voice, bool paused) override {
        if (!Valid(voice)) return;
        channels_[static_cast<size_t>(voice)].paused = paused;
        if (paused)
            Mix_Pause(voice);
        else
            Mix_Resume(voice);
    }

    void SetVoiceVolume(int voice, float volume) override {
        if (Valid(voice)) Mix_Volume(voice, Level(volume));
    }

    void Tick() override {
        for (size_t i = 0; i < channels_.size(); ++i) {
            Channel& c = channels_[i];
            int ch = static_cast<int>(i);
            if (!c.busy || !c.loopAfterTail || c.paused || Mix_Playing(ch)) continue;
            Mix_FreeChunk(c.tail);
            c.tail = nullptr;
            Mix_PlayChannel(ch, std::exchange(c.loopAfterTail, nullptr), -1);
        }
    }

  private:
    struct Channel {
        bool busy = false, paused = false;
        Mix_Chunk* tail = nullptr;           // the rest of a clip started part-way
        Mix_Chunk* loopAfterTail = nullptr;  // the whole clip, looping once the tail ends
    };
    static int Level(float volume) {
        float v = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
        return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
    }
    bool Valid(int voice) const {
        return voice >= 0 && static_cast<size_t>(voice) < channels_.size() &&
               channels_[static_cast<size_t>(voice)].busy;
    }
    int FreeChannel() {
        for (size_t i = 0; i < channels_.size(); ++i)
            if (!channels_[i].busy) return static_cast<int>(i);
        size_t first = channels_.size();
        channels_.resize(
            static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(std::max<size_t>(8, first * 2)))));
        return static_cast<int>(first);
    }

    std::shared_ptr<SdlMixer> mixer_;
    std::vector<Channel> channels_;
};

// Ticks the backend once a frame and hands back to the headless twin when
// the engine goes.
class SdlAudioModule : public EngineModule {
  public:
    explicit SdlAudioModule(std::shared_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}
    ~SdlAudioModule() override {
        if (Audio::shared() == backend_) Audio::UseBackend(nullptr);
    }
    void OnRender() override { backend_->Tick(); }

  private:
    std::shared_ptr<AudioBackend> backend_;
};

}  // namespace

bool InstallSdlAudio(Engine& engine) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        Log::Warning(std::string("audio: no audio device (") + SDL_GetError() + "); sounds run silent");
        InstallHeadlessAudio(engine);
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
        Log::Warning(std::string("audio: no audio device (") + Mix_GetError() + "); sounds run silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        InstallHeadlessAudio(engine);
        return false;
    }
    auto mixer = std::make_shared<SdlMixer>();
    Uint16 format = 0;
    Mix_QuerySpec(&mixer->frequency, &format, &mixer->channels);
    mixer->bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * mixer->channels;
    Mix_AllocateChannels(16);
    auto backend = std::make_shared<SdlAudio>(std::move(mixer));
    Audio::UseBackend(backend);
    engine.AddModule(std::make_shared<SdlAudioModule>(backend));
    Log::Info(std::string("audio: SDL_mixer on \"") + SDL_GetCurrentAudioDriver() + "\"");
    return true;
}

}  // namespace engine
