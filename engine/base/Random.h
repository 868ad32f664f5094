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
    int range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(gen_);
    }
    float range(float min, float max) {
        if (!(max > min)) return min;
        float top = std::nextafter(max, std::numeric_limits<float>::infinity());
        float v = std::uniform_real_distribution<float>(min, top)(gen_);
        return v > max ? max : v;
    }

  private:
    std::mt19937_64 gen_{0x5eed};
};

}  // namespace eng
