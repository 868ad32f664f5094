// Path pieces drawn when a pair goes: a glowing electric ribbon over one cell.
// Straight pieces run edge to edge at the cell's middle height and meet neighbours there;
// the half piece runs from the centre to the left edge and ends in a glowing dot.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "output.h"
#include "rng.h"

namespace ag {

namespace {

constexpr int kCell = 128;
constexpr float kMid = 64;

// Two sine waves added together. k is the number of cycles along the span, a the height in pixels
// and p the starting phase in radians.
struct Wiggle {
    float k1, a1, p1, k2, a2, p2;
};

using Curve = std::vector<Vec2>;

// The ribbon: straight outside [x0, x1] so the glow matches across the cell edges.
Curve ribbon(float x0, float x1, const Wiggle& w, float reach) {
    Curve c;
    // Starts a full cell left of the image, so pixels at the edge see a line that goes on and not
    // a rounded end.
    for (float x = -kCell; x <= reach; x += 1.0f) {
        float y = kMid;
        if (x > x0 && x < x1) {
            float u = (x - x0) / (x1 - x0);
            // Zero at both ends of the span, so the wave joins the straight parts without a step.
            float env = std::sin(kPi * u);
            y += env * (w.a1 * std::sin(2 * kPi * w.k1 * u + w.p1) +
                        w.a2 * std::sin(2 * kPi * w.k2 * u + w.p2));
        }
        c.push_back({x, y});
    }
    return c;
}

// A jagged spark that crosses the ribbon, pinned to the middle at both ends.
Curve spark(float x0, float x1, int kinks, float amp, uint64_t seed, float reach) {
    Rng rng(seed);
    Curve c{{-kCell, kMid}, {x0, kMid}};
    for (int i = 1; i < kinks; ++i) {
        float u = float(i) / kinks;
        // Kinks are evenly spaced and then shifted. With 5 kinks over 128 px the step is 25.6 px,
        // and a draw of 1 shifts by 6.4 px.
        float x = x0 + (x1 - x0) * (u + rng.bipolar() * 0.25f / kinks);
        c.push_back({x, kMid + std::sin(kPi * u) * amp * rng.bipolar()});
    }
    c.push_back({x1, kMid});
    // Skipped when reach equals x1, because a repeated point would be a segment of zero length.
    if (reach > x1) c.push_back({reach, kMid});
    return c;
}

// Projects the point on each segment and keeps the smallest squared distance, taking the root once
// at the end. Neighbouring points must differ, or t becomes 0 / 0.
float distance(const Curve& c, float x, float y) {
    float best = 1e9f;
    for (size_t i = 1; i < c.size(); ++i) {
        float ax = c[i - 1].x, ay = c[i - 1].y, ex = c[i].x - ax, ey = c[i].y - ay;
        float px = x - ax, py = y - ay;
        float t = std::clamp((px * ex + py * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        float dx = px - ex * t, dy = py - ey * t;
        best = std::min(best, dx * dx + dy * dy);
    }
    return std::sqrt(best);
}

const Color kGlow = hex(0xFF7A1A);
const Color kBody = hex(0xFFD23A);

Image draw(const Curve& main, const Curve& thread, bool dot) {
    Image img(kCell, kCell);
    // Distances are worked out once per pixel because the five fills below read them repeatedly.
    std::vector<float> dm(kCell * kCell), dt(kCell * kCell);
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            dm[y * kCell + x] = distance(main, fx, fy);
            dt[y * kCell + x] = distance(thread, fx, fy);
            if (dot) {
                float dd = std::hypot(fx - kMid, fy - kMid);
                // Treats the dot as a disc of radius 4 in the ribbon's distance, so later layers
                // widen it too: the 7.5 px body gives it a radius of 11.5.
                dm[y * kCell + x] = std::min(dm[y * kCell + x], dd - 4.0f);
            }
        }
    // Negative everywhere, so the glow fills reach each pixel and their alpha alone shapes them.
    Sdf all = [](float, float) { return -1e6f; };
    auto at = [&](const std::vector<float>& d, float x, float y) {
        int ix = std::clamp(int(x), 0, kCell - 1), iy = std::clamp(int(y), 0, kCell - 1);
        return d[iy * kCell + ix];
    };
    fill(img, all, [&](float x, float y) {
        float d = std::max(0.0f, at(dm, x, y));
        // A tight and a wide falloff added: alpha is 0.88 on the ribbon and about 0.45 at 10 px.
        float a = 0.62f * std::exp(-(d / 10) * (d / 10)) + 0.26f * std::exp(-(d / 24) * (d / 24));
        return withAlpha(kGlow, a);
    });
    fill(img, all, [&](float x, float y) {
        float d = std::max(0.0f, at(dt, x, y));
        return withAlpha(kGlow, 0.7f * std::exp(-(d / 4.0f) * (d / 4.0f)));
    });
    // Layers go from wide to narrow, as a later fill covers the earlier ones.
    fill(
        img, [&](float x, float y) { return at(dm, x, y) - 7.5f; }, kBody);
    fill(
        img, [&](float x, float y) { return at(dm, x, y) - 3.6f; }, hex(0xFFFFFF));
    fill(
        img, [&](float x, float y) { return at(dt, x, y) - 1.6f; }, hex(0xFFFBE0));
    return img;
}

}  // namespace

void makeLines(Output& out) {
    const Wiggle wig[3] = {
        {1, 7, 0, 3, 2.5f, 0.6f},
        {2, 6, 0.3f, 5, 2, 1.2f},
        {1.5f, -7, 0, 4, 3, 2.0f},
    };
    for (int i = 0; i < 3; ++i) {
        // Reaching a cell beyond the right edge mirrors the run-in on the left, so neighbouring
        // pieces match at the seam.
        Curve m = ribbon(0, kCell, wig[i], 2 * kCell);
        Curve t = spark(0, kCell, 5 + i, 11, 100 + i, 2 * kCell);
        char name[32];
        std::snprintf(name, sizeof name, "line_%d.png", i + 1);
        out.image(name, draw(m, t, false), kCell / 2, kCell / 2, "lines");
    }
    // Span and reach both stop at the centre, where the dot closes the end.
    Curve m = ribbon(0, kMid, {1, 5, 0, 2, 2, 0.8f}, kMid);
    Curve t = spark(0, kMid, 3, 8, 200, kMid);
    out.image("line_4.png", draw(m, t, true), kCell / 2, kCell / 2, "lines");
}

}  // namespace ag
