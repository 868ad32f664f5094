// Frame time. Game time advances by the frame's duration times the time scale; real
// time ignores the scale. The frame's duration is capped so a stalled frame does not
// eat the level clock.
#pragma once

namespace eng {

struct Time {
    float deltaTime = 0;          // scaled, capped
    float unscaledDeltaTime = 0;  // capped
    double time = 0;              // game time since start
    double realtime = 0;          // real time since start
    float timeScale = 1;
    float maximumDeltaTime = 0.1f;
    long long frameCount = 0;

    void advance(float realDelta) {
        if (!(realDelta > 0)) realDelta = 0;
        unscaledDeltaTime = realDelta > maximumDeltaTime ? maximumDeltaTime : realDelta;
        deltaTime = unscaledDeltaTime * timeScale;
        time += deltaTime;
        realtime += unscaledDeltaTime;
    }
};

}  // namespace eng
