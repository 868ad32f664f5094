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
    void seed(uint64_t s) { gen_.seed(s); }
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
        uint64_t x = gen_();
        while (x < low)
            x = gen_();
        return int(int64_t(min) + int64_t(x % span));
    }
    float range(float min, float max) {
        if (!(max > min)) return min;
        // 24 random bits over 0..1, both ends included.
        const float u = float(gen_() >> 40) / float((1u << 24) - 1);
        float v = min + (max - min) * u;
        return v > max ? max : v < min ? min : v;
    }

  private:
    std::mt19937_64 gen_{0x5eed};
};

}  // namespace eng
