// The SDL_mixer backend: one mixer channel per sounding voice, more channels
// allocated when all are busy. Loading a clip reads only its headers (the
// length comes from them, as in the headless twin); its samples are decoded
// into a mixer chunk in the device's format the first time it plays. A long
// clip (music) is streamed from its file instead, through the mixer's one
// music stream, while that stream is free; otherwise it too is decoded.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundFileInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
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

// Clips at least this long are streamed when the music stream is free.
constexpr float kStreamSeconds = 10;

// Voices of the music stream have ids from here on, a new one each time it
// starts, so a source whose stream has ended and gone to another cannot stop
// that one; channel voices count from 0.
constexpr int kFirstMusicVoice = 1 << 20;

Mix_Chunk* DecodeChunk(const std::filesystem::path& file, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) error = std::string("cannot be decoded: ") + Mix_GetError();
    return chunk;
}

// A clip's file, and what the mixer made of it once it first played. Both
// are made on demand while the clip itself stays constant to its users.
class SdlClipData : public AudioClipData {
  public:
    std::filesystem::path file;
    std::shared_ptr<SdlMixer> mixer;
    mutable Mix_Chunk* chunk = nullptr;
    mutable Mix_Music* music = nullptr;
    mutable bool failed = false;  // reported once
    ~SdlClipData() override {
        if (music) Mix_FreeMusic(music);  // halts it when it plays
        if (chunk) Mix_FreeChunk(chunk);
    }
    bool Streams() const { return length >= kStreamSeconds; }
    Mix_Chunk* Chunk() const {
        if (!chunk && !failed) {
            std::string error;
            chunk = DecodeChunk(file, error);
            Fail(chunk, error);
        }
        return chunk;
    }
    Mix_Music* Music() const {
        if (!music && !failed) {
            music = Mix_LoadMUS(file.string().c_str());
            Fail(music, std::string("cannot be streamed: ") + Mix_GetError());
        }
        return music;
    }

  private:
    void Fail(const void* made, const std::string& error) const {
        if (made) return;
        failed = true;
        Log::Error(file.string() + ": " + error);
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
        if (music_.busy) StopVoice(music_.voice);
    }
    const char* name() const override { return "SDL_mixer"; }

    std::shared_ptr<AudioClipData> Decode(const std::filesystem::path& file, std::string& error) override {
        auto data = std::make_shared<SdlClipData>();
        data->file = file;
        data->mixer = mixer_;
        SoundFileInfo info;
        std::string headerError;
        MappedFile mapped(file);
        if (mapped.ok() && ReadSoundFileInfo(mapped.bytes(), info, headerError)) {
            data->length = info.length;
            data->frequency = info.frequency;
            data->channels = info.channels;
            data->samples = info.samples;
            return data;
        }
        // Headers this reader does not know: the mixer decodes the file now
        // and the length follows from the chunk's size in the device's format.
        data->chunk = DecodeChunk(file, error);
        if (!data->chunk) return nullptr;
        data->frequency = mixer_->frequency;
        data->channels = mixer_->channels;
        data->samples =
            mixer_->bytesPerFrame > 0 ? data->chunk->alen / static_cast<Uint32>(mixer_->bytesPerFrame) : 0;
        data->length = mixer_->frequency > 0
                           ? static_cast<float>(static_cast<double>(data->samples) / mixer_->frequency)
                           : 0;
        return data;
    }

    int StartVoice(const AudioClipData& data, float offset, bool loop, float volume, bool paused) override {
        auto* clip = dynamic_cast<const SdlClipData*>(&data);
        if (!clip) return -1;
        if (clip->Streams() && !music_.busy && clip->Music())
            return StartMusic(*clip, offset, loop, volume, paused);
        Mix_Chunk* chunk = clip->Chunk();
        if (!chunk) return -1;
        int ch = FreeChannel();
        Channel& c = channels_[static_cast<size_t>(ch)];
        c = {};
        c.busy = true;
        Uint32 skip = static_cast<Uint32>(offset * static_cast<float>(mixer_->frequency)) *
                      static_cast<Uint32>(mixer_->bytesPerFrame);
        Mix_Volume(ch, Level(volume));
        if (skip > 0 && skip < chunk->alen) {
            // Start part-way: play the rest once, then (looping) the whole clip.
            c.tail = Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
            if (loop) c.loopAfterTail = chunk;
            Mix_PlayChannel(ch, c.tail, 0);
        } else {
            Mix_PlayChannel(ch, chunk, loop ? -1 : 0);
        }
        if (paused) SetVoicePaused(ch, true);
        return ch;
    }

    void StopVoice(int voice) override {
        if (voice >= kFirstMusicVoice) {
            if (!IsMusic(voice)) return;
            Mix_HaltMusic();
            music_.busy = false;
            return;
        }
        if (!Valid(voice)) return;
        Mix_HaltChannel(voice);
        Channel& c = channels_[static_cast<size_t>(voice)];
        if (c.tail) Mix_FreeChunk(c.tail);
        c = {};
    }

    void SetVoicePaused(int voice, bool paused) override {
        if (voice >= kFirstMusicVoice) {
            if (!IsMusic(voice)) return;
            music_.paused = paused;
            if (paused)
                Mix_PauseMusic();
            else
                Mix_ResumeMusic();
            return;
        }
        if (!Valid(voice)) return;
        channels_[static_cast<size_t>(voice)].paused = paused;
        if (paused)
            Mix_Pause(voice);
        else
            Mix_Resume(voice);
    }

    void SetVoiceVolume(int voice, float volume) override {
        if (IsMusic(voice)) Mix_VolumeMusic(Level(volume));
        if (Valid(voice)) Mix_Volume(voice, Level(volume));
    }

    void Tick() override {
        // Music that came to its end frees the stream (paused music still counts as playing).
        if (music_.busy && !Mix_PlayingMusic()) music_.busy = false;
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
    int StartMusic(const SdlClipData& clip, float offset, bool loop, float volume, bool paused) {
        Mix_VolumeMusic(Level(volume));
        if (Mix_FadeInMusicPos(clip.music, loop ? -1 : 0, 0, offset > 0 ? offset : 0) < 0) {
            Log::Error(clip.file.string() + ": cannot be streamed: " + Mix_GetError());
            return -1;
        }
        music_.busy = true;
        music_.paused = false;
        music_.voice = music_.voice < kFirstMusicVoice || music_.voice == INT32_MAX ? kFirstMusicVoice
                                                                                    : music_.voice + 1;
        if (paused) SetVoicePaused(music_.voice, true);
        return music_.voice;
    }

    struct Channel {
        bool busy = false, paused = false;
        Mix_Chunk* tail = nullptr;           // the rest of a clip started part-way
        Mix_Chunk* loopAfterTail = nullptr;  // the whole clip, looping once the tail ends
    };
    static int Level(float volume) {
        float v = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
        return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
    }
    bool IsMusic(int voice) const { return music_.busy && voice == music_.voice; }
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
    struct MusicStream {
        bool busy = false, paused = false;
        int voice = 0;
    } music_;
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
