// Frame time. Game time advances by the frame's duration times the time scale; real
// time ignores the scale. The frame's duration is capped so a stalled frame does not
// eat the level clock; a rest the loop chose is not a stall.
#pragma once
#include <cmath>
#include <limits>

namespace eng {

struct Time {
    float deltaTime = 0;          // scaled, capped
    float unscaledDeltaTime = 0;  // capped
    double time = 0;              // game time since start
    double realtime = 0;          // real time since start
    float timeScale = 1;
    float maximumDeltaTime = 0.1f;
    long long frameCount = 0;

    // `rested` is the part of realDelta the loop spent waiting on purpose, because
    // nothing was due before its end: that is not a stall, and only the rest is capped.
    void advance(float realDelta, float rested = 0) {
        if (!(realDelta > 0)) realDelta = 0;
        if (!(rested > 0)) rested = 0;
        if (rested > realDelta) rested = realDelta;
        const float busy = realDelta - rested;
        unscaledDeltaTime = rested + (busy > maximumDeltaTime ? maximumDeltaTime : busy);
        deltaTime = unscaledDeltaTime * timeScale;
        time += deltaTime;
        realtime += unscaledDeltaTime;
    }
};

// The real seconds until a length that changes at a steady rate (pixels a second,
// shrinking when negative) reaches its next whole pixel: when a bar that follows a clock
// is next drawn differently. Infinite for a length that does not change.
inline double secondsToNextPixel(double pixels, double pixelsPerSecond) {
    if (!(pixelsPerSecond != 0)) return std::numeric_limits<double>::infinity();
    const double step =
        pixelsPerSecond > 0 ? std::floor(pixels) + 1 - pixels : pixels - (std::ceil(pixels) - 1);
    return step / std::abs(pixelsPerSecond);
}

}  // namespace eng
