/*
 * Builds button pictograms as signed-distance shapes and returns them without drawing anything. A
 * public function takes a centre and a side in pixels, sets up a Box, and places its parts in
 * fractions of that side, so one set of numbers serves any icon size. Parts are joined with unite,
 * cut with subtract and softened with inflate. v grows downwards, so negative v is the upper half,
 * and angles start at the right and pass through the bottom. Pictograms that need more than one
 * colour are split into functions whose coordinates must stay aligned.
 */
#include "glyphs.h"

#include <cmath>

namespace ag::glyph {

namespace {

// Maps box units (-0.5..0.5) to pixels.
struct Box {
    // The centre and side are in pixels. With cx = 50 and s = 100, u = -0.5 maps to 0 and u = 0.5
    // to 100.
    float cx, cy, s;
    float x(float u) const { return cx + u * s; }
    float y(float v) const { return cy + v * s; }
    // Scales a length without adding the centre. Radii and half-widths go through here, positions
    // through x, y or p.
    float d(float k) const { return k * s; }
    Vec2 p(float u, float v) const { return {x(u), y(v)}; }
};

// Takes its ends and its half-thickness w in box units. The round caps reach w beyond both ends.
Sdf line(const Box& b, float u0, float v0, float u1, float v1, float w) {
    return capsule(b.x(u0), b.y(v0), b.x(u1), b.y(v1), b.d(w));
}

// An arrowhead triangle at p pointing along unit direction (tx, ty).
Sdf head(Vec2 p, float tx, float ty, float len, float half, float round) {
    // (nx, ny) is the direction turned by a quarter, so p is the middle of the base and the tip
    // lies len ahead of it. The lengths are already pixels, hence the b.d() at the callers.
    float nx = -ty, ny = tx;
    Sdf tri = polygon({{p.x + tx * len, p.y + ty * len},
                       {p.x + nx * half, p.y + ny * half},
                       {p.x - nx * half, p.y - ny * half}});
    return inflate(tri, round);
}

}  // namespace

Sdf play(float cx, float cy, float s) {
    Box b{cx, cy, s};
    // Inflating by 0.06 rounds the corners but also enlarges the triangle, so the corners are set
    // inside the wanted outline: the left edge at -0.22 ends up at -0.28.
    return inflate(polygon({b.p(-0.22f, -0.33f), b.p(0.36f, 0), b.p(-0.22f, 0.33f)}), b.d(0.06f));
}

Sdf pause(float cx, float cy, float s) {
    Box b{cx, cy, s};
    // The bars' inner edges are at 0.17 - 0.11 = 0.06 from the centre, which leaves a gap of 0.12.
    return unite(roundRect(b.x(-0.17f), cy, b.d(0.11f), b.d(0.36f), b.d(0.07f)),
                 roundRect(b.x(0.17f), cy, b.d(0.11f), b.d(0.36f), b.d(0.07f)));
}

Sdf gear(float cx, float cy, float s) {
    Box b{cx, cy, s};
    std::vector<Sdf> parts{circle(cx, cy, b.d(0.31f))};
    // A bar runs right through the centre and makes two opposite teeth, so four bars at steps of
    // 45 degrees give eight.
    for (int i = 0; i < 4; ++i)
        parts.push_back(
            rotate(roundRect(cx, cy, b.d(0.1f), b.d(0.45f), b.d(0.04f)), cx, cy, i * kPi / 4));
    // The hole is cut after the union, since the bars cover the centre too.
    return subtract(unite(parts), circle(cx, cy, b.d(0.13f)));
}

Sdf question(float cx, float cy, float s) {
    Box b{cx, cy, s};
    float r = b.d(0.2f), w = b.d(0.09f);
    float ax = cx, ay = b.y(-0.16f);
    float end = 0.75f;  // radians past the right-hand side
    // Runs from the left over the top to the right, then 0.75 radians further down.
    Sdf hook = arc(ax, ay, r, kPi, 2 * kPi + end, w);
    // The point where the hook ends, about (0.15, -0.02) in box units; the neck starts there so
    // that the stroke has no break.
    float ex = ax + r * std::cos(end), ey = ay + r * std::sin(end);
    Sdf neck = capsule(ex, ey, cx, b.y(0.1f), w);
    Sdf stem = capsule(cx, b.y(0.1f), cx, b.y(0.13f), w);
    // The stem's round end reaches 0.13 + 0.09 = 0.22 and the dot starts at 0.35 - 0.1 = 0.25, so
    // they stay apart.
    return unite({hook, neck, stem, circle(cx, b.y(0.35f), b.d(0.1f))});
}

Sdf speaker(float cx, float cy, float s) {
    Box b{cx, cy, s};
    Sdf body = inflate(polygon({b.p(-0.4f, -0.1f), b.p(-0.22f, -0.1f), b.p(-0.02f, -0.3f),
                                b.p(-0.02f, 0.3f), b.p(-0.22f, 0.1f), b.p(-0.4f, 0.1f)}),
                       b.d(0.045f));
    // Both waves are centred on the body's right edge and open 0.85 radians to either side of
    // straight right.
    Sdf w1 = arc(b.x(-0.02f), cy, b.d(0.2f), -0.85f, 0.85f, b.d(0.055f));
    Sdf w2 = arc(b.x(-0.02f), cy, b.d(0.36f), -0.85f, 0.85f, b.d(0.055f));
    return unite({body, w1, w2});
}

Sdf note(float cx, float cy, float s) {
    Box b{cx, cy, s};
    Sdf h1 = rotate(ellipse(b.x(-0.2f), b.y(0.24f), b.d(0.14f), b.d(0.105f)), b.x(-0.2f),
                    b.y(0.24f), -0.35f);
    Sdf h2 = rotate(ellipse(b.x(0.22f), b.y(0.16f), b.d(0.14f), b.d(0.105f)), b.x(0.22f),
                    b.y(0.16f), -0.35f);
    float st = 0.045f;
    // The stems stand 0.11 right of their heads' centres and end at the centres' height: -0.03 +
    // 0.27 = 0.24 for the first.
    Sdf s1 = roundRect(b.x(-0.09f), b.y(-0.03f), b.d(st), b.d(0.27f), b.d(0.02f));
    Sdf s2 = roundRect(b.x(0.33f), b.y(-0.11f), b.d(st), b.d(0.27f), b.d(0.02f));
    Sdf beam = inflate(
        polygon({b.p(-0.12f, -0.26f), b.p(0.36f, -0.36f), b.p(0.36f, -0.24f), b.p(-0.12f, -0.14f)}),
        b.d(0.03f));
    return unite({h1, h2, s1, s2, beam});
}

Sdf house(float cx, float cy, float s) {
    Box b{cx, cy, s};
    float w = 0.075f;
    Sdf roof = unite(line(b, -0.4f, 0.0f, 0.0f, -0.36f, w), line(b, 0.0f, -0.36f, 0.4f, 0.0f, w));
    Sdf body = roundRect(cx, b.y(0.17f), b.d(0.27f), b.d(0.2f), b.d(0.06f));
    // Fills the triangle between the roof strokes and the top of the body at 0.17 - 0.2 = -0.03;
    // without it the gable would be hollow.
    Sdf gable = polygon({b.p(-0.27f, -0.03f), b.p(0, -0.27f), b.p(0.27f, -0.03f)});
    // Reaches down to 0.39, past the body's edge at 0.37, so the doorway is open at the bottom.
    Sdf door = roundRect(cx, b.y(0.27f), b.d(0.075f), b.d(0.12f), b.d(0.05f));
    return subtract(unite({roof, body, gable}), door);
}

Sdf restart(float cx, float cy, float s) {
    Box b{cx, cy, s};
    float r = b.d(0.25f), w = b.d(0.085f), y0 = b.y(0.04f);
    // Open at the top right; the head sits at the top and points into the gap.
    float a0 = -kPi / 2 + 1.05f, a1 = -kPi / 2 + 2 * kPi;
    // The ring leaves out 1.05 radians, about 60 degrees, clockwise from the top.
    Sdf ring = arc(cx, y0, r, a0, a1, w);
    Vec2 p{cx + r * std::cos(a1), y0 + r * std::sin(a1)};
    // The tangent at the ring's end. At the top it is (1, 0), so the head points right.
    float tx = -std::sin(a1), ty = std::cos(a1);
    return unite(ring, head(p, tx, ty, b.d(0.22f), b.d(0.19f), b.d(0.03f)));
}

Sdf newGame(float cx, float cy, float s) {
    Box b{cx, cy, s};
    Sdf tile =
        stroke(roundRect(b.x(-0.05f), b.y(0.05f), b.d(0.27f), b.d(0.3f), b.d(0.09f)), b.d(0.055f));
    Sdf start =
        inflate(polygon({b.p(-0.13f, -0.09f), b.p(0.06f, 0.05f), b.p(-0.13f, 0.19f)}), b.d(0.035f));
    Sdf sparkle = inflate(star(b.x(0.3f), b.y(-0.3f), b.d(0.15f), b.d(0.045f), 4, 0), b.d(0.01f));
    return unite({tile, start, sparkle});
}

Sdf undo(float cx, float cy, float s) {
    Box b{cx, cy, s};
    float w = 0.085f, r = 0.2f, u = 0.06f, top = -0.15f;
    // The right half of a circle. Its ends lie at top and top + 2 * r, -0.15 and 0.25, where the
    // two straight strokes join it.
    Sdf bend = arc(b.x(u), b.y(top + r), b.d(r), -kPi / 2, kPi / 2, b.d(w));
    Sdf upper = line(b, -0.12f, top, u, top, w);
    Sdf lower = line(b, u, top + 2 * r, -0.2f, top + 2 * r, w);
    return unite(
        {bend, upper, lower, head(b.p(-0.1f, top), -1, 0, b.d(0.2f), b.d(0.18f), b.d(0.03f))});
}

Sdf arrowLeft(float cx, float cy, float s) {
    Box b{cx, cy, s};
    float w = 0.085f;
    return unite({line(b, -0.3f, 0, 0.34f, 0, w), line(b, -0.32f, 0, -0.04f, -0.28f, w),
                  line(b, -0.32f, 0, -0.04f, 0.28f, w)});
}

// arrowLeft with the sign of every u reversed; change both together.
Sdf arrowRight(float cx, float cy, float s) {
    Box b{cx, cy, s};
    float w = 0.085f;
    return unite({line(b, 0.3f, 0, -0.34f, 0, w), line(b, 0.32f, 0, 0.04f, -0.28f, w),
                  line(b, 0.32f, 0, 0.04f, 0.28f, w)});
}

Sdf cross(float cx, float cy, float s) {
    Box b{cx, cy, s};
    return unite(line(b, -0.27f, -0.27f, 0.27f, 0.27f, 0.095f),
                 line(b, -0.27f, 0.27f, 0.27f, -0.27f, 0.095f));
}

Sdf bulb(float cx, float cy, float s) {
    Box b{cx, cy, s};
    Sdf glass = circle(cx, b.y(-0.1f), b.d(0.25f));
    Sdf neck =
        inflate(polygon({b.p(-0.15f, 0.02f), b.p(0.15f, 0.02f), b.p(0.1f, 0.2f), b.p(-0.1f, 0.2f)}),
                b.d(0.02f));
    // The corner radius equals the half-height, so the ends are fully round.
    Sdf base1 = roundRect(cx, b.y(0.26f), b.d(0.12f), b.d(0.035f), b.d(0.035f));
    Sdf base2 = roundRect(cx, b.y(0.345f), b.d(0.09f), b.d(0.035f), b.d(0.035f));
    return unite({glass, neck, base1, base2});
}

Sdf bulbRays(float cx, float cy, float s) {
    Box b{cx, cy, s};
    std::vector<Sdf> rays;
    const float angles[] = {-kPi / 2, -kPi / 2 - 0.8f, -kPi / 2 + 0.8f, -kPi + 0.15f, -0.15f};
    for (float a : angles) {
        float c = std::cos(a), sn = std::sin(a);
        // The rays spread from the centre of bulb's glass, (0, -0.1). They start at 0.34 - 0.04 =
        // 0.3, which leaves 0.05 around the glass of radius 0.25.
        rays.push_back(
            line(b, c * 0.34f, -0.1f + sn * 0.34f, c * 0.45f, -0.1f + sn * 0.45f, 0.04f));
    }
    return unite(rays);
}

Sdf bomb(float cx, float cy, float s) {
    Box b{cx, cy, s};
    Sdf body = circle(b.x(-0.05f), b.y(0.08f), b.d(0.3f));
    Sdf cap = rotate(roundRect(b.x(0.16f), b.y(-0.16f), b.d(0.1f), b.d(0.075f), b.d(0.025f)),
                     b.x(0.16f), b.y(-0.16f), kPi / 4);
    // Ends near (0.35, -0.28), under the star that bombSpark centres on (0.3, -0.3); move the two
    // together.
    Sdf fuse = arc(b.x(0.33f), b.y(-0.15f), b.d(0.13f), kPi + 0.2f, kPi * 1.55f, b.d(0.04f));
    return unite({body, cap, fuse});
}

Sdf bombSpark(float cx, float cy, float s) {
    Box b{cx, cy, s};
    return inflate(star(b.x(0.3f), b.y(-0.3f), b.d(0.13f), b.d(0.055f), 5, 0.2f), b.d(0.015f));
}

Sdf clockFace(float cx, float cy, float s) {
    Box b{cx, cy, s};
    return unite({circle(b.x(-0.04f), b.y(0.02f), b.d(0.34f)),
                  roundRect(b.x(-0.04f), b.y(-0.37f), b.d(0.08f), b.d(0.05f), b.d(0.03f)),
                  rotate(roundRect(b.x(-0.04f), b.y(-0.37f), b.d(0.06f), b.d(0.045f), b.d(0.02f)),
                         b.x(-0.04f), b.y(0.02f), 0.8f)});
}

Sdf clockHands(float cx, float cy, float s) {
    Box b{cx, cy, s};
    // The same centre as the face in clockFace, which has to move with it.
    float x = b.x(-0.04f), y = b.y(0.02f);
    return unite({capsule(x, y, x, y - b.d(0.2f), b.d(0.045f)),
                  capsule(x, y, x + b.d(0.15f), y + b.d(0.05f), b.d(0.045f)),
                  circle(x, y, b.d(0.06f))});
}

Sdf plus(float cx, float cy, float s) {
    Box b{cx, cy, s};
    return unite(line(b, -0.3f, 0, 0.3f, 0, 0.11f), line(b, 0, -0.3f, 0, 0.3f, 0.11f));
}

namespace {

// With dir = 1 the path falls from upper left to lower right, with -1 it climbs. Both cross at
// (-0.05, 0), and the head always points right.
Sdf shufflePath(const Box& b, float dir) {
    float w = 0.07f;
    Sdf path = unite({line(b, -0.4f, -0.2f * dir, -0.18f, -0.2f * dir, w),
                      line(b, -0.18f, -0.2f * dir, 0.08f, 0.2f * dir, w),
                      line(b, 0.08f, 0.2f * dir, 0.2f, 0.2f * dir, w)});
    return unite(path, head(b.p(0.17f, 0.2f * dir), 1, 0, b.d(0.22f), b.d(0.17f), b.d(0.025f)));
}

}  // namespace

Sdf shuffleUnder(float cx, float cy, float s) {
    return shufflePath(Box{cx, cy, s}, -1);
}
Sdf shuffleOver(float cx, float cy, float s) {
    return shufflePath(Box{cx, cy, s}, 1);
}

Sdf check(float cx, float cy, float s) {
    Box b{cx, cy, s};
    return unite(line(b, -0.3f, 0.0f, -0.08f, 0.24f, 0.1f),
                 line(b, -0.08f, 0.24f, 0.34f, -0.3f, 0.1f));
}

Sdf lockShackle(float cx, float cy, float s) {
    Box b{cx, cy, s};
    float r = b.d(0.2f), w = b.d(0.07f);
    // The legs end at 0.05, inside lockBody, whose top edge is at 0.18 - 0.25 = -0.07, so no gap
    // shows between them.
    return unite({arc(cx, b.y(-0.14f), r, kPi, 2 * kPi, w),
                  capsule(cx - r, b.y(-0.14f), cx - r, b.y(0.05f), w),
                  capsule(cx + r, b.y(-0.14f), cx + r, b.y(0.05f), w)});
}

Sdf lockBody(float cx, float cy, float s) {
    Box b{cx, cy, s};
    return roundRect(cx, b.y(0.18f), b.d(0.34f), b.d(0.25f), b.d(0.09f));
}

// A shape of its own, not a hole in lockBody, so it has to be painted after the body.
Sdf keyhole(float cx, float cy, float s) {
    Box b{cx, cy, s};
    return unite(circle(cx, b.y(0.13f), b.d(0.07f)),
                 inflate(polygon({b.p(-0.03f, 0.14f), b.p(0.03f, 0.14f), b.p(0.04f, 0.28f),
                                  b.p(-0.04f, 0.28f)}),
                         b.d(0.015f)));
}

Sdf starShape(float cx, float cy, float s) {
    Box b{cx, cy, s};
    return inflate(star(cx, b.y(0.03f), b.d(0.41f), b.d(0.215f), 5, 0), b.d(0.06f));
}

}  // namespace ag::glyph
