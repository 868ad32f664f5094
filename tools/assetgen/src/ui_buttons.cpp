// Round buttons, bonus buttons, the wide button and the coin.
#include <cmath>

#include "glyphs.h"
#include "output.h"
#include "ui.h"

namespace ag::ui {

// The braces fill Candy in field order, face first and deep second. Swapping the two would put the
// dark tone on the body and the bright one on the lip. Alpha is left at hex's default of 1, so
// code that wants a see-through tint wraps the colour in withAlpha.
Candy green() {
    return {hex(0x4CC94C), hex(0x23873A)};
}
Candy blue() {
    return {hex(0x3D9DF5), hex(0x1D62B8)};
}
Candy purple() {
    return {hex(0xA56BF2), hex(0x6537B8)};
}
Candy orange() {
    return {hex(0xFF9A1F), hex(0xC8600A)};
}
Candy red() {
    return {hex(0xFF5A5F), hex(0xC22A3C)};
}
Candy teal() {
    return {hex(0x1FBFAE), hex(0x0E7D78)};
}
Candy pink() {
    return {hex(0xF45FA8), hex(0xB02A6E)};
}
Candy gold() {
    return {hex(0xFFC933), hex(0xC9820C)};
}

Color ink() {
    return hex(0x3B2A1A);
}
// Same value as the face colour in blue(), but written out separately, so a change to one does not
// carry over to the other.
Color outline() {
    return hex(0x3D9DF5);
}
// Opaque as returned; the shadows in this file lower it to between 0.35 and 0.4 with withAlpha.
Color shadowTint() {
    return hex(0x0B3A52);
}

// Both stops are white and only alpha falls, from strength at top to zero at bottom, so the light
// fades without greying the colour below. The fill covers the whole of face, so callers first
// intersect the body with a smaller shape to keep the shine near the top and off the rim.
void gloss(Image& img, const Sdf& face, float top, float bottom, float strength) {
    fill(img, face,
         linear(0, top, 0, bottom, {{0, hex(0xFFFFFF, strength)}, {1, hex(0xFFFFFF, 0)}}));
}

// The emboss goes down first so that only the part sticking out below the white shape stays
// visible. The white gradient spans the image height, not the shape's, so how far a pictogram is
// tinted depends on where it sits in the image.
void icon(Image& img, const Sdf& shape, Color emboss, float drop) {
    fill(img, translate(shape, 0, drop), withAlpha(emboss, 0.75f));
    fill(img, shape, linear(0, 0, 0, float(img.h), {{0, hex(0xFFFFFF)}, {1, hex(0xF1F6FF)}}));
}

// Sizes and offsets are fractions of r, so the same drawing serves the 18 px badge coin and the 35
// px standalone one.
void coin(Image& img, float cx, float cy, float r) {
    Candy g = gold();
    shadow(img, circle(cx, cy, r), 0, r * 0.08f, r * 0.08f, withAlpha(shadowTint(), 0.35f));
    fill(img, circle(cx, cy, r), g.deep);
    // The disc is smaller than the dark one and raised, which makes the rim uneven: 0.04 r at the
    // top and 0.16 r at the bottom. With r = 35 that is 1.4 px against 5.6 px, read as thickness.
    fill(img, circle(cx, cy - r * 0.06f, r * 0.9f),
         linear(0, cy - r, 0, cy + r, {{0, hex(0xFFE27A)}, {1, hex(0xF5A623)}}));
    fill(img, stroke(circle(cx, cy - r * 0.06f, r * 0.68f), r * 0.05f), withAlpha(g.deep, 0.55f));
    // Inflating rounds the star's points; the dark copy is then derived from the same shape, so
    // the two outlines match.
    Sdf st = inflate(star(cx, cy - r * 0.04f, r * 0.42f, r * 0.2f, 5, 0), r * 0.04f);
    fill(img, translate(st, 0, r * 0.05f), withAlpha(g.deep, 0.7f));
    fill(img, st, hex(0xFFF3B0));
    gloss(img,
          intersect(circle(cx, cy - r * 0.06f, r * 0.9f),
                    ellipse(cx, cy - r * 0.55f, r * 0.75f, r * 0.45f)),
          cy - r, cy - r * 0.2f, 0.55f);
}

namespace {

using GlyphFn = Sdf (*)(float, float, float);

// 96 x 96 design: white ring, candy body with a lip, gloss and an embossed white icon.
Image roundButton(Candy c, GlyphFn glyph) {
    Image img(192, 192);
    // The centre sits 4 px above the middle of the image to leave room for the shadow: the ring
    // ends at 172, its shadow at 177, and the remaining 15 px take the blur.
    const float cx = 96, cy = 92;
    Sdf ring = circle(cx, cy, 80);
    shadow(img, ring, 0, 5, 4, withAlpha(shadowTint(), 0.38f));
    fill(img, ring, linear(0, 12, 0, 172, {{0, hex(0xFFFFFF)}, {1, hex(0xE3EEF5)}}));
    fill(img, circle(cx, cy + 3, 70), c.deep);
    // The face spans 22 to 160 and the dark disc 25 to 165, so 5 px of the deep colour show below
    // as the lip. The gradient below uses the same 22 and 160; move them together.
    Sdf face = circle(cx, cy - 1, 69);
    fill(img, face,
         linear(0, cy - 70, 0, cy + 68,
                {{0, lighter(c.face, 0.28f)}, {0.55f, c.face}, {1, darker(c.face, 0.08f)}}));
    // The ellipse ends at y = 84, exactly where the gloss reaches zero, so its lower edge does not
    // show.
    gloss(img, intersect(face, ellipse(cx, cy - 38, 52, 30)), cy - 70, cy - 8, 0.5f);
    icon(img, glyph(cx, cy - 2, 96), c.deep, 4);
    return img;
}

// 110 x 110 design: a rounded-square candy with a white price badge over its bottom edge;
// the badge holds a coin on the left and room for the price the game writes.
Image bonusButton(Candy c, const std::function<void(Image&, float, float, float)>& art) {
    Image img(220, 220);
    const float cx = 110;
    Sdf ring = roundRect(cx, 92, 92, 86, 44);
    shadow(img, ring, 0, 5, 4, withAlpha(shadowTint(), 0.38f));
    fill(img, ring, linear(0, 6, 0, 178, {{0, hex(0xFFFFFF)}, {1, hex(0xE3EEF5)}}));
    fill(img, roundRect(cx, 95, 83, 76, 37), c.deep);
    // Same size as the dark shape but 4 px higher, which leaves a lip at the bottom and no rim at
    // the sides.
    Sdf face = roundRect(cx, 91, 83, 76, 37);
    fill(img, face,
         linear(0, 15, 0, 167,
                {{0, lighter(c.face, 0.28f)}, {0.55f, c.face}, {1, darker(c.face, 0.08f)}}));
    gloss(img, intersect(face, roundRect(cx, 52, 70, 34, 30)), 15, 86, 0.45f);
    // Drawn after the gloss, so the picture is not whitened by it, and before the badge, which
    // covers whatever reaches down to y = 165.
    art(img, cx, 84, 112);
    Sdf badge = roundRect(cx, 190, 72, 25, 25);
    shadow(img, badge, 0, 3, 3, withAlpha(shadowTint(), 0.4f));
    fill(img, badge, c.deep);
    fill(img, roundRect(cx, 190, 68, 21, 21),
         linear(0, 169, 0, 211, {{0, hex(0xFFFFFF)}, {1, hex(0xFFF1D6)}}));
    // The coin takes x from 46 to 82 of a white area running from 42 to 178, leaving about 96 px
    // to its right.
    coin(img, 64, 190, 18);
    return img;
}

// Fixes the drop at 4 px, the same depth roundButton uses.
void whiteArt(Image& img, const Sdf& s, Color emboss) {
    icon(img, s, emboss, 4);
}

Image wideButton(Candy c) {
    Image img(520, 160);
    const float cx = 260, cy = 75;
    // A corner radius equal to the half height turns the rectangle into a pill; the inner shapes
    // follow the same rule, so changing a height means changing its radius too.
    Sdf ring = roundRect(cx, cy, 256, 68, 68);
    shadow(img, ring, 0, 5, 4, withAlpha(shadowTint(), 0.38f));
    fill(img, ring, linear(0, 7, 0, 143, {{0, hex(0xFFFFFF)}, {1, hex(0xE3EEF5)}}));
    fill(img, roundRect(cx, cy + 3, 247, 59, 59), c.deep);
    Sdf face = roundRect(cx, cy - 1, 247, 58, 58);
    fill(img, face,
         linear(0, cy - 59, 0, cy + 57,
                {{0, lighter(c.face, 0.28f)}, {0.55f, c.face}, {1, darker(c.face, 0.08f)}}));
    gloss(img, intersect(face, roundRect(cx, cy - 30, 225, 24, 24)), cy - 59, cy, 0.45f);
    return img;
}

}  // namespace

// Design sizes passed to out.image are half the pixel sizes set in the drawing functions, such as
// 96 for a 192 px button; resizing one requires resizing the other.
void makeButtons(Output& out) {
    struct Round {
        const char* name;
        Candy c;
        GlyphFn g;
    };
    const Round rounds[] = {
        {"ui/btn_play.png", green(), glyph::play},
        {"ui/btn_settings.png", blue(), glyph::gear},
        {"ui/btn_help.png", purple(), glyph::question},
        {"ui/btn_pause.png", orange(), glyph::pause},
        {"ui/btn_sound.png", blue(), glyph::speaker},
        {"ui/btn_music.png", blue(), glyph::note},
        {"ui/btn_menu.png", orange(), glyph::house},
        {"ui/btn_restart.png", red(), glyph::restart},
        {"ui/btn_newgame.png", red(), glyph::newGame},
        {"ui/btn_undo.png", purple(), glyph::undo},
        {"ui/btn_best.png", orange(), glyph::starShape},
        {"ui/btn_back.png", teal(), glyph::arrowLeft},
        {"ui/btn_next.png", teal(), glyph::arrowRight},
        {"ui/btn_close.png", pink(), glyph::cross},
    };
    for (const Round& r : rounds)
        out.image(r.name, roundButton(r.c, r.g), 96, 96, "buttons");

    out.image("ui/button_wide.png", wideButton(green()), 260, 80, "buttons");

    const Color yellow = hex(0xFFE45C);
    Candy hint = purple();
    out.image("ui/bonus_hint.png",
              bonusButton(hint,
                          [&](Image& img, float x, float y, float s) {
                              // The rays are yellow, so they cannot go through icon, which paints
                              // white; their emboss is made by hand, 3 px down.
                              fill(img, translate(glyph::bulbRays(x, y, s), 0, 3),
                                   withAlpha(hint.deep, 0.75f));
                              fill(img, glyph::bulbRays(x, y, s), yellow);
                              whiteArt(img, glyph::bulb(x, y, s), hint.deep);
                          }),
              110, 110, "bonus");
    Candy bomb = red();
    out.image("ui/bonus_bomb.png",
              bonusButton(bomb,
                          [&](Image& img, float x, float y, float s) {
                              whiteArt(img, glyph::bomb(x, y, s), bomb.deep);
                              // Growing the spark by 3 px outlines it on all sides, unlike the
                              // emboss, which shows only below.
                              fill(img, inflate(glyph::bombSpark(x, y, s), 3),
                                   withAlpha(bomb.deep, 0.6f));
                              fill(img, glyph::bombSpark(x, y, s), yellow);
                              // A shine on the body, in the button's colour.
                              fill(img,
                                   arc(x - s * 0.05f, y + s * 0.08f, s * 0.19f, kPi * 1.05f,
                                       kPi * 1.45f, s * 0.035f),
                                   withAlpha(lighter(bomb.face, 0.35f), 0.9f));
                          }),
              110, 110, "bonus");
    Candy time = green();
    out.image("ui/bonus_time.png",
              bonusButton(time,
                          [&](Image& img, float x, float y, float s) {
                              whiteArt(img, glyph::clockFace(x, y, s), time.deep);
                              fill(img, glyph::clockHands(x, y, s), time.deep);
                              // With s = 112 the plus is centred about 34 px right of and 30 px
                              // below the clock's centre. Its dark outline is drawn over the clock
                              // to keep the two apart.
                              Sdf p = glyph::plus(x + s * 0.3f, y + s * 0.27f, s * 0.42f);
                              fill(img, inflate(p, 4), time.deep);
                              fill(img, p, yellow);
                          }),
              110, 110, "bonus");
    Candy shuf = blue();
    out.image("ui/bonus_shuffle.png",
              bonusButton(shuf,
                          [&](Image& img, float x, float y, float s) {
                              s *= 0.9f;
                              whiteArt(img, glyph::shuffleUnder(x, y, s), shuf.deep);
                              // The under arrow must already be drawn, since the gap is painted
                              // over it. The circle limits that gap to about 16 px around the
                              // crossing; elsewhere a flat colour could show against the body's
                              // gradient.
                              Sdf over = glyph::shuffleOver(x, y, s);
                              // A gap in the body colour shows which arrow is on top.
                              fill(img,
                                   intersect(inflate(over, 5), circle(x - s * 0.05f, y, s * 0.16f)),
                                   shuf.face);
                              whiteArt(img, over, shuf.deep);
                          }),
              110, 110, "bonus");

    Image c(80, 80);
    coin(c, 40, 39, 35);
    out.image("ui/coin.png", c, 40, 40, "small");
}

}  // namespace ag::ui
