// Prints draws of the game's generator from fixed seeds; check-libraries.sh builds it
// with libstdc++ and with libc++ (the browser's) and compares the two outputs.
#include <cstdio>

#include "engine/Random.h"

int main() {
    for (unsigned long long seed : {1ull, 42ull, 6214656724666684940ull, ~0ull}) {
        eng::Random r;
        r.seed(seed);
        for (int k = 0; k < 200; ++k) {
            int a = r.range(0, 18);
            int b = r.range(-1000, 1000000);
            float f = r.range(0.0f, 100.0f);
            std::printf("%d %d %.9g\n", a, b, double(f));
        }
    }
}
