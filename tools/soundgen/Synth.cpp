/*
 * Computes notes, drums and noises as mono float samples, places them in a stereo buffer and saves
 * that as 16-bit WAV. A voice function gets its samples from Make, then works out each one from
 * its time t = i / kRate, shaped by Adsr or by exponential decays. Mix adds voices into a Buffer,
 * and WriteWav clips and stores the result. Sums may pass 1 along the way, so Normalize belongs
 * after the last Mix. Calls share no state and noise is seeded, so equal arguments give equal
 * samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace soundgen {
namespace {
constexpr double kTau = 6.283185307179586;

std::vector<float> Make(double len) {
    return std::vector<float>(Buffer::Samples(len));
}

// Sends the low byte first, as WAV requires, whatever the host's own byte order: 0x1234 goes out
// as 34 12.
void Put16(std::ofstream& f, uint16_t v) {
    f.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8));
}
void Put32(std::ofstream& f, uint32_t v) {
    Put16(f, static_cast<uint16_t>(v & 0xffff));
    Put16(f, static_cast<uint16_t>(v >> 16));
}
}  // namespace

// The buffer must not be empty, because positions are taken modulo size(), and t must not be
// negative. Pan only turns the far side down: 0.5 halves the left and leaves the right at full
// gain.
void Buffer::Mix(const std::vector<float>& src, double t, float gain, float pan) {
    size_t start = Samples(t);
    float gl = gain * std::min(1.f, 1.f - pan), gr = gain * std::min(1.f, 1.f + pan);
    for (size_t i = 0; i < src.size(); ++i) {
        size_t j = (start + i) % size();  // wraps, so tails of a loop's last bar land at its start
        left[j] += src[i] * gl;
        right[j] += src[i] * gr;
    }
}

void Buffer::Normalize(float peak) {
    // The tiny floor avoids dividing by zero, so a silent buffer stays silent. One factor serves
    // both channels, which keeps the stereo balance.
    float m = 1e-6f;
    for (size_t i = 0; i < size(); ++i) m = std::max({m, std::fabs(left[i]), std::fabs(right[i])});
    float k = peak / m;
    for (size_t i = 0; i < size(); ++i) {
        left[i] *= k;
        right[i] *= k;
    }
}

void Buffer::FadeEdges(double seconds) {
    // Capping n at half the buffer keeps the two ramps from overlapping; with n at 0 the loop, and
    // its division, never runs.
    size_t n = std::min(Samples(seconds), size() / 2);
    for (size_t i = 0; i < n; ++i) {
        float k = static_cast<float>(i) / static_cast<float>(n);
        left[i] *= k;
        right[i] *= k;
        left[size() - 1 - i] *= k;
        right[size() - 1 - i] *= k;
    }
}

double NoteHz(int midi) {
    // Note 69 is 440 Hz and twelve steps double the pitch, so 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

float Adsr(double t, double len, double a, double d, float s, double r) {
    if (t < 0) return 0;
    float v;
    if (t < a)
        v = static_cast<float>(t / a);
    else if (t < a + d)
        v = 1.f - (1.f - s) * static_cast<float>((t - a) / d);
    else
        v = s;
    // The release scales whatever level the envelope has at that moment, so a note shorter than a
    // + d still fades without a jump. From len + r on the value is 0.
    if (t > len) v *= static_cast<float>(std::max(0.0, 1.0 - (t - len) / r));
    return v;
}

std::vector<float> ElectricPiano(double hz, double len, float brightness) {
    // Two-operator FM with a bell-like attack that mellows as the note rings.
    double total = len + 0.6;
    // The result is longer than len: the extra 0.6 s holds the 0.5 s release, which would
    // otherwise be cut off.
    auto out = Make(total);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // With brightness 1 the index falls from 2.05 towards 0.25, taking the overtones with it.
        double index = brightness * 1.8 * std::exp(-t * 5.0) + 0.25;
        double mod = std::sin(kTau * hz * t) * index;
        double car = std::sin(kTau * hz * t + mod);
        double tine = std::sin(kTau * hz * 4.0 * t) * 0.12 * std::exp(-t * 18.0);
        out[i] = static_cast<float>((car + tine) * Adsr(t, len, 0.004, 0.8, 0.35f, 0.5) * std::exp(-t * 0.6));
    }
    return out;
}

std::vector<float> PluckBass(double hz, double len) {
    double total = len + 0.15;
    auto out = Make(total);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double v = std::sin(kTau * hz * t) + 0.35 * std::sin(kTau * hz * 2 * t) * std::exp(-t * 8.0) +
                   0.12 * std::sin(kTau * hz * 3 * t) * std::exp(-t * 12.0);
        out[i] = static_cast<float>(v * Adsr(t, len, 0.006, 0.25, 0.55f, 0.12));
    }
    return out;
}

// Without an Adsr, len only sets how many samples are made; the note dies away at the same rate
// for any length.
std::vector<float> Marimba(double hz, double len) {
    double total = len + 0.4;
    auto out = Make(total);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double v = std::sin(kTau * hz * t) * std::exp(-t * 6.0) +
                   0.4 * std::sin(kTau * hz * 3.93 * t) * std::exp(-t * 20.0) +
                   0.15 * std::sin(kTau * hz * 9.2 * t) * std::exp(-t * 40.0);
        out[i] = static_cast<float>(v * std::min(1.0, t / 0.002));
    }
    return out;
}

std::vector<float> SoftPad(double hz, double len) {
    double total = len + 0.8;
    auto out = Make(total);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double v = 0;
        // The slightly detuned sines drift in and out of step, which gives a slow beating: 200 Hz
        // becomes 199.2, 200 and 201 Hz.
        for (double det : {-0.004, 0.0, 0.005}) v += std::sin(kTau * hz * (1 + det) * t);
        v += 0.3 * std::sin(kTau * hz * 2.001 * t);
        // Dividing by 3.3, the summed level of the four sines, keeps the pad within -1 to 1.
        out[i] = static_cast<float>(v / 3.3 * Adsr(t, len, 0.35, 0.5, 0.8f, 0.7));
    }
    return out;
}

std::vector<float> Kick(double len) {
    auto out = Make(len);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = 45 + 90 * std::exp(-t * 30.0);
        // The phase is added up sample by sample because f falls from 135 Hz towards 45 Hz;
        // sin(kTau * f * t) with a moving f would give the wrong pitch.
        phase += kTau * f / kRate;
        out[i] = static_cast<float>(std::sin(phase) * std::exp(-t * 9.0));
    }
    return out;
}

std::vector<float> Brush(double len, uint32_t seed) {
    auto out = Make(len);
    Noise n(seed);
    float hp = 0, prev = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        float x = n.Next();
        hp = 0.7f * (hp + x - prev);  // a simple high-pass keeps it airy
        prev = x;
        out[i] = static_cast<float>(hp * std::min(1.0, t / 0.01) * std::exp(-t * 14.0));
    }
    return out;
}

std::vector<float> Rim(double len) {
    auto out = Make(len);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        out[i] = static_cast<float>((std::sin(kTau * 1700 * t) + 0.6 * std::sin(kTau * 820 * t)) *
                                    std::exp(-t * 60.0));
    }
    return out;
}

std::vector<float> Sine(double hz, double len, double decay) {
    auto out = Make(len);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        out[i] =
            static_cast<float>(std::sin(kTau * hz * t) * std::exp(-t * decay) * std::min(1.0, t / 0.002));
    }
    return out;
}

std::vector<float> Sweep(double fromHz, double toHz, double len, double decay) {
    auto out = Make(len);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // Equal times cover equal pitch ratios, so 200 to 800 Hz passes 400 Hz halfway. Both ends
        // must be above zero.
        double f = fromHz * std::pow(toHz / fromHz, t / len);
        phase += kTau * f / kRate;
        out[i] = static_cast<float>(std::sin(phase) * std::exp(-t * decay) * std::min(1.0, t / 0.003));
    }
    return out;
}

std::vector<float> Bell(double hz, double len) {
    auto out = Make(len);
    // Each row holds a frequency ratio, a level and a decay rate; the higher partials fade sooner.
    const double partials[][3] = {{1.0, 1.0, 2.5}, {2.76, 0.5, 4.0}, {5.40, 0.25, 7.0}, {8.93, 0.12, 11.0}};
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double v = 0;
        for (auto& p : partials) v += p[1] * std::sin(kTau * hz * p[0] * t) * std::exp(-t * p[2]);
        out[i] = static_cast<float>(v * std::min(1.0, t / 0.002));
    }
    return out;
}

std::vector<float> NoiseBurst(double len, double decay, float lowpass, uint32_t seed) {
    auto out = Make(len);
    Noise n(seed);
    float y = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // Moves y a fraction of the way to the new noise value: 1 passes the noise unchanged,
        // smaller values sound duller, 0 is silent.
        y += lowpass * (n.Next() - y);
        out[i] = static_cast<float>(y * std::exp(-t * decay) * std::min(1.0, t / 0.004));
    }
    return out;
}

std::vector<float> Hiss(double len, double attack, uint32_t seed) {
    auto out = Make(len);
    Noise n(seed);
    float low = 0, prev = 0, hp = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        float x = n.Next();
        hp = 0.85f * (hp + x - prev);  // high-passed, then softened a little
        prev = x;
        low += 0.5f * (hp - low);
        double swell = std::min(1.0, t / attack);
        double fade = std::min(1.0, (len - t) / (len / 3));
        // Squaring the swell makes it start slowly: halfway through the attack the level is a
        // quarter, not a half.
        out[i] = static_cast<float>(low * swell * swell * fade);
    }
    return out;
}

bool WriteWav(const std::string& path, const Buffer& b, bool stereo) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    uint16_t channels = stereo ? 2 : 1;
    uint32_t frames = static_cast<uint32_t>(b.size());
    uint32_t dataBytes = frames * channels * 2;
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
    Put32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    Put32(f, 16);
    Put16(f, 1);
    Put16(f, channels);
    Put32(f, kRate);
    Put32(f, kRate * channels * 2);
    Put16(f, static_cast<uint16_t>(channels * 2));
    Put16(f, 16);
    f.write("data", 4);
    Put32(f, dataBytes);
    auto s16 = [](float v) {
        // Clamping comes first because converting an out-of-range float to int16_t is undefined.
        return static_cast<uint16_t>(static_cast<int16_t>(std::clamp(v, -1.f, 1.f) * 32767.f));
    };
    for (uint32_t i = 0; i < frames; ++i) {
        if (stereo) {
            Put16(f, s16(b.left[i]));
            Put16(f, s16(b.right[i]));
        } else {
            // Averaging keeps a centred sound at its level and cannot exceed the louder channel.
            Put16(f, s16(0.5f * (b.left[i] + b.right[i])));
        }
    }
    return static_cast<bool>(f);
}

Buffer SoundEffect(double len,
                   std::initializer_list<std::pair<std::vector<float>, std::pair<double, float>>> voices) {
    // Voices should end within len, since Mix wraps any overrun to the start. Normalizing after
    // the fade makes the final peak exactly 0.7, unless the sound is practically silent.
    Buffer b(len);
    for (auto& [voice, where] : voices) b.Mix(voice, where.first, where.second);
    b.FadeEdges(0.004);
    b.Normalize(0.7f);
    return b;
}

}  // namespace soundgen
