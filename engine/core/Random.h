#pragma once
// Our own seeded generator (PCG32) and range helpers, so that a seed gives the
// same draws on every compiler. Game rules draw from Random; purely cosmetic
// effects draw from Random::Cosmetic() so they cannot shift the game's draws.
#include <cstdint>
#include <vector>

namespace engine {

class Pcg32 {
  public:
    explicit Pcg32(uint64_t seed = 0x853c49e6748fea9bULL, uint64_t stream = 0xda3e39cb94b95bdbULL) {
        Seed(seed, stream);
    }
    void Seed(uint64_t seed, uint64_t stream = 0xda3e39cb94b95bdbULL) {
        state_ = 0;
        inc_ = (stream << 1u) | 1u;
        Next();
        state_ += seed;
        Next();
    }
    uint32_t Next() {
        uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + inc_;
        uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        uint32_t rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
    }
    // Uniform in [0, bound) without modulo bias.
    uint32_t Below(uint32_t bound) {
        if (bound == 0) return 0;
        uint32_t threshold = (0u - bound) % bound;
        for (;;) {
            uint32_t r = Next();
            if (r >= threshold) return r % bound;
        }
    }
    // Integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return min + static_cast<int>(Below(static_cast<uint32_t>(maxExclusive - min)));
    }
    // Float in [min, max] inclusive.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // Float in [0, 1] inclusive.
    float Value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1); }
    template <class T>
    void Shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[Below(static_cast<uint32_t>(i))]);
    }
    uint64_t State() const { return state_; }

  private:
    uint64_t state_ = 0, inc_ = 1;
};

class Random {
  public:
    static void InitState(uint64_t seed) {
        game_.Seed(seed);
        cosmetic_.Seed(seed ^ 0x9e3779b97f4a7c15ULL, 7);
    }
    static int Range(int min, int maxExclusive) { return game_.Range(min, maxExclusive); }
    static float Range(float min, float max) { return game_.Range(min, max); }
    static float value() { return game_.Value(); }
    template <class T>
    static void Shuffle(std::vector<T>& v) {
        game_.Shuffle(v);
    }
    static Pcg32& Game() { return game_; }
    static Pcg32& Cosmetic() { return cosmetic_; }

  private:
    static inline Pcg32 game_{};
    static inline Pcg32 cosmetic_{1, 7};
};

}  // namespace engine
