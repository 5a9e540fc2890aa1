#pragma once
// A tiny offline synthesiser for the game's sounds and music: sample buffers,
// a few oscillators and envelopes, and a 16-bit WAV writer.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;

// A stereo buffer of float samples.
struct Buffer {
    std::vector<float> left, right;
    explicit Buffer(double seconds = 0) : left(Samples(seconds)), right(Samples(seconds)) {}
    static size_t Samples(double s) { return static_cast<size_t>(s * kRate + 0.5); }
    size_t size() const { return left.size(); }
    double seconds() const { return static_cast<double>(size()) / kRate; }
    // Mixes src in at time t (seconds), with gain and pan (-1 left .. 1 right).
    void Mix(const std::vector<float>& src, double t, float gain, float pan = 0);
    void Normalize(float peak);
    // A gentle fade at both ends, so loops and one-shots never click.
    void FadeEdges(double seconds);
};

// Deterministic noise so regenerating gives the same files.
class Noise {
  public:
    explicit Noise(uint32_t seed) : s_(seed ? seed : 1) {}
    float Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return static_cast<float>(s_) / 2147483648.f - 1.f;
    }

  private:
    uint32_t s_;
};

double NoteHz(int midi);
// Attack-decay-sustain-release envelope value at time t for a note of length len.
float Adsr(double t, double len, double a, double d, float s, double r);

// Voices: each returns a mono sample vector of the given duration.
std::vector<float> ElectricPiano(double hz, double len, float brightness = 1.f);
std::vector<float> PluckBass(double hz, double len);
std::vector<float> Marimba(double hz, double len);
std::vector<float> SoftPad(double hz, double len);
std::vector<float> Kick(double len = 0.3);
std::vector<float> Brush(double len, uint32_t seed);
std::vector<float> Rim(double len = 0.08);
std::vector<float> Sine(double hz, double len, double decay);
std::vector<float> Sweep(double fromHz, double toHz, double len, double decay);
std::vector<float> Bell(double hz, double len);
std::vector<float> NoiseBurst(double len, double decay, float lowpass, uint32_t seed);
// Airy noise that swells in over `attack` seconds and fades out over the last third: steam.
std::vector<float> Hiss(double len, double attack, uint32_t seed);

// A short sound effect of len seconds: each voice mixed in at its start
// second and gain, the edges faded and the whole brought to a common level.
Buffer SoundEffect(double len,
                   std::initializer_list<std::pair<std::vector<float>, std::pair<double, float>>> voices);

bool WriteWav(const std::string& path, const Buffer& b, bool stereo);

}  // namespace soundgen
