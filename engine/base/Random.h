// The game's one seedable random generator. range(int, int) excludes the top,
// range(float, float) includes it. A world starts on a fixed seed (tests repeat); a
// launch of the game seeds it from entropy or from --seed.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace eng {

class Random {
  public:
    void seed(uint64_t s) {
        gen_.seed(s);
        draws_ = 0;
    }
    // The generator as it was after `draws` draws from seed `s`: a game saved with its
    // count goes on with the numbers it would have had without the stop.
    void seed(uint64_t s, uint64_t draws) {
        seed(s);
        gen_.discard(draws);
        draws_ = draws;
    }
    // Numbers drawn since the last seed.
    uint64_t draws() const { return draws_; }
    // Seeds from the system's entropy and returns the seed, so a run can be replayed.
    uint64_t seedFromEntropy() {
        std::random_device device;
        uint64_t s = (uint64_t(device()) << 32) ^ uint64_t(device());
        seed(s);
        return s;
    }
    // Both draws are written out here instead of taken from <random>'s distributions,
    // whose algorithms the standard leaves to each library: libstdc++ (desktop) and
    // libc++ (the browser) turn one seed into different boards.
    int range(int min, int max) {
        if (max <= min) return min;
        const uint64_t span = uint64_t(int64_t(max) - int64_t(min));
        // Draws below 2^64 mod span would favour the low values: drawn again.
        const uint64_t low = (0 - span) % span;
        uint64_t x = next();
        while (x < low)
            x = next();
        return int(int64_t(min) + int64_t(x % span));
    }
    float range(float min, float max) {
        if (!(max > min)) return min;
        // 24 random bits over 0..1, both ends included.
        const float u = float(next() >> 40) / float((1u << 24) - 1);
        float v = min + (max - min) * u;
        return v > max ? max : v < min ? min : v;
    }

  private:
    uint64_t next() {
        ++draws_;
        return gen_();
    }
    std::mt19937_64 gen_{0x5eed};
    uint64_t draws_ = 0;
};

}  // namespace eng
