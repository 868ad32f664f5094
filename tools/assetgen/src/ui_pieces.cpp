// Background, panels, bars and the small pieces (dots, stars, lock, tiles, checkbox).
#include <cmath>

#include "glyphs.h"
#include "output.h"
#include "rng.h"
#include "ui.h"

namespace ag::ui {

namespace {

// 1680 x 720 design: wide enough for 21:9 at the fixed 7.2-unit view height, so no
// aspect from 4:3 to 21:9 ever needs it stretched; the middle 1280 is the 16:9 view.
Image background() {
    const int W = 3360, H = 1440;
    Image img(W, H);
    // Far inside everywhere, so a fill with it covers the whole image and no edge is softened.
    Sdf all = [](float, float) { return -1e6f; };
    fill(img, all,
         linear(0, 0, 0, H, {{0, hex(0xA3E6FB)}, {0.5f, hex(0x68D1EC)}, {1, hex(0x3CC2B3)}}));
    fill(
        img, all,
        radial(W / 2.0f, H * 0.25f, W * 0.45f, {{0, hex(0xFFFFFF, 0.28f)}, {1, hex(0xFFFFFF, 0)}}));
    // Big soft bubbles.
    // Big soft bubbles, kept apart so they never clump.
    Rng rng(7);
    // placed and radii run in parallel: index j is one bubble, so both must grow together.
    std::vector<Vec2> placed;
    std::vector<float> radii;
    // Stops at 14 bubbles or after 400 tries, whichever comes first, so a crowded layout ends with
    // fewer bubbles instead of looping forever.
    for (int tries = 0; tries < 400 && placed.size() < 14; ++tries) {
        // Each try draws three numbers even when it is rejected, so a change to these ranges or
        // their order moves every later bubble.
        float x = rng.range(0, W), y = rng.range(0, H), r = rng.range(80, 280);
        bool clear = true;
        // Bubbles stay at least 60 px apart edge to edge: radii 100 and 200 need centres at least
        // 360 px apart.
        for (size_t j = 0; j < placed.size(); ++j)
            if (std::hypot(placed[j].x - x, placed[j].y - y) < radii[j] + r + 60) clear = false;
        if (!clear) continue;
        placed.push_back({x, y});
        radii.push_back(r);
        fill(img, circle(x, y, r), hex(0xFFFFFF, 0.05f));
        fill(img, stroke(circle(x, y, r - 6), 3), hex(0xFFFFFF, 0.06f));
    }
    // A quiet lattice of dots, rows offset by half a step.
    const float step = 96;
    // Folds each pixel into its own 96 px cell and measures to the cell's centre. Even rows have
    // dots at x 48, 144 and so on; odd rows, shifted by 48, at 0, 96 and so on. The folding relies
    // on x and y not being negative, since fmod keeps the sign.
    Sdf dots = [=](float x, float y) {
        float row = std::floor(y / step);
        float ox = std::fmod(row, 2.0f) == 0 ? 0 : step / 2;
        float lx = std::fmod(x + ox, step) - step / 2, ly = std::fmod(y, step) - step / 2;
        return std::sqrt(lx * lx + ly * ly) - 6.5f;
    };
    fill(img, dots, linear(0, 0, 0, H, {{0, hex(0xFFFFFF, 0.16f)}, {1, hex(0xFFFFFF, 0.08f)}}));
    // Two gentle hills along the bottom.
    // Inside (negative) below the wavy line.
    auto hill = [=](float base, float amp, float period, float phase) -> Sdf {
        // Captured by value, because the returned shape outlives the parameters of this call. It
        // measures straight down, not the shortest way, which stays close to a true distance since
        // the slopes used here are at most about 0.14 (26 / 190).
        return [=](float x, float y) { return base + amp * std::sin(x / period + phase) - y; };
    };
    // The first line waves between y 1236 and 1304 and the second between 1314 and 1366, so they
    // never cross and the hill painted last stays the lower one.
    fill(img, hill(H - 170, 34, 260, 0.7f), hex(0x2BB3A8, 0.35f));
    fill(img, hill(H - 100, 26, 190, 2.1f), hex(0x22A89E, 0.35f));
    return img;
}

Image boardField() {
    Image img(1440, 1040);
    Sdf f = roundRect(720, 520, 714, 514, 52);
    fill(img, f, linear(0, 0, 0, 1040, {{0, hex(0xFFFFFF, 0.34f)}, {1, hex(0xFFFFFF, 0.22f)}}));
    // A soft inner shade along the top edge makes the field read as a shallow tray.
    fill(img, intersect(f, inflate(stroke(f, 0), 22)),
         linear(0, 6, 0, 40, {{0, hex(0x0B6E8A, 0.10f)}, {1, hex(0x0B6E8A, 0)}}));
    // Pulled in by 2.5 px so that the bright rim lies within the field's edge.
    fill(img, stroke(inflate(f, -2.5f), 2.5f), hex(0xFFFFFF, 0.7f));
    return img;
}

// A cream panel with a coloured outline and a soft shadow, inset to leave room for it.
Image panel(int w, int h, float radius, float border, Color edge) {
    Image img(w, h);
    // The centre is 6 px high and the half sizes leave 24 px free at the sides and top but 36 px
    // at the bottom, where the shadow drops by 10.
    float cx = w / 2.0f, cy = h / 2.0f - 6;
    float hw = w / 2.0f - 24, hh = h / 2.0f - 30;
    Sdf outer = roundRect(cx, cy, hw, hh, radius);
    shadow(img, outer, 0, 10, 10, withAlpha(shadowTint(), 0.35f));
    fill(img, outer, hex(0xFFFFFF));
    // Each inset takes the same amount off the corner radius, which keeps the corners concentric:
    // 60, 56, 44 for the big panel. The radius must therefore be larger than 4 + border.
    Sdf band = roundRect(cx, cy, hw - 4, hh - 4, radius - 4);
    fill(img, band,
         linear(0, cy - hh, 0, cy + hh, {{0, lighter(edge, 0.1f)}, {1, darker(edge, 0.12f)}}));
    Sdf inner = roundRect(cx, cy, hw - 4 - border, hh - 4 - border, radius - 4 - border);
    fill(img, inner, linear(0, cy - hh, 0, cy + hh, {{0, hex(0xFFFDF7)}, {1, hex(0xFFF0D4)}}));
    // Inner shade under the outline's top edge.
    fill(img, intersect(inner, inflate(stroke(inner, 0), 14)),
         linear(0, cy - hh, 0, cy - hh + 40, {{0, hex(0x7A5A20, 0.12f)}, {1, hex(0x7A5A20, 0)}}));
    return img;
}

Image white() {
    Image img(16, 16);
    // Every pixel is set directly, so the edges are as opaque as the middle.
    for (Px& p : img.px)
        p = {1, 1, 1, 1};
    return img;
}

Image barFrame() {
    Image img(1200, 56);
    Sdf outer = roundRect(600, 28, 599, 27, 27);
    fill(img, outer, hex(0xFFFFFF));
    // The track is 1184 x 40 px, the size of the time bar's fill made in makePieces, so the two
    // must change together.
    Sdf track = roundRect(600, 28, 592, 20, 20);
    fill(img, track, linear(0, 8, 0, 48, {{0, hex(0x0A4460, 0.62f)}, {1, hex(0x1A6B88, 0.5f)}}));
    fill(img, intersect(track, inflate(stroke(track, 0), 6)),
         linear(0, 8, 0, 20, {{0, hex(0x05263A, 0.3f)}, {1, hex(0x05263A, 0)}}));
    return img;
}

// A glossy pill fill; colour runs from left to right.
Image barFill(int w, int h, Color left, Color right) {
    Image img(w, h);
    float r = h / 2.0f - 0.5f;
    Sdf pill = roundRect(w / 2.0f, h / 2.0f, w / 2.0f - 0.5f, r, r);
    fill(img, pill, [=](float x, float y) {
        Color c = mix(left, right, x / w);
        float v = y / h;
        // The shade starts from zero at 60% of the height, so no line shows there, and reaches
        // 0.14 at the bottom (0.4 x 0.35).
        if (v > 0.6f) c = darker(c, (v - 0.6f) * 0.35f);
        return c;
    });
    Sdf shine = roundRect(w / 2.0f, h * 0.3f, w / 2.0f - r * 0.7f, h * 0.14f, h * 0.14f);
    fill(img, shine, hex(0xFFFFFF, 0.45f));
    return img;
}

Image dot(bool active) {
    Image img(48, 48);
    if (active) {
        shadow(img, circle(24, 24, 18), 0, 2, 2, withAlpha(shadowTint(), 0.35f));
        fill(img, circle(24, 24, 18), hex(0xFFFFFF));
        fill(img, circle(24, 24, 12.5f),
             linear(0, 12, 0, 36, {{0, lighter(orange().face, 0.2f)}, {1, orange().face}}));
    } else {
        fill(img, circle(24, 24, 13), hex(0xFFFFFF, 0.6f));
        fill(img, stroke(circle(24, 24, 12), 1.2f), withAlpha(shadowTint(), 0.35f));
    }
    return img;
}

Image starImage(bool earned) {
    Image img(96, 96);
    // Both states share this shape and canvas, so swapping them moves nothing. The layers go from
    // largest to smallest: a white rim 3 px outside, a darker edge, then the face 4 px inside.
    Sdf s = glyph::starShape(48, 47, 88);
    if (earned) {
        shadow(img, s, 0, 3, 2.5f, withAlpha(shadowTint(), 0.35f));
        fill(img, inflate(s, 3), hex(0xFFFFFF));
        fill(img, s, hex(0xE08600));
        Sdf face = inflate(s, -4);
        fill(img, face, linear(0, 8, 0, 88, {{0, hex(0xFFEC7A)}, {1, hex(0xFFB41C)}}));
        gloss(img, intersect(face, ellipse(44, 30, 26, 16)), 10, 44, 0.6f);
    } else {
        fill(img, inflate(s, 3), hex(0xFFFFFF, 0.9f));
        fill(img, s, hex(0xB9B09C));
        fill(img, inflate(s, -4), linear(0, 8, 0, 88, {{0, hex(0xE2DCCD)}, {1, hex(0xD2CAB6)}}));
    }
    return img;
}

Image lock() {
    Image img(96, 96);
    const float cx = 48, cy = 48, s = 84;
    // The shackle, body and keyhole all take the same centre and size, since that is what lines
    // them up.
    Sdf shackle = glyph::lockShackle(cx, cy, s), body = glyph::lockBody(cx, cy, s);
    // One shadow for the joined shape; two separate ones would darken where they overlap.
    shadow(img, unite(inflate(shackle, 3), inflate(body, 3)), 0, 3, 2.5f,
           withAlpha(shadowTint(), 0.35f));
    fill(img, inflate(shackle, 3), hex(0xFFFFFF));
    fill(img, shackle, linear(0, 10, 0, 50, {{0, hex(0xC9D4DE)}, {1, hex(0x7D8E9E)}}));
    fill(img, inflate(body, 3), hex(0xFFFFFF));
    fill(img, body, hex(0xC9820C));
    Sdf face = inflate(body, -3.5f);
    fill(img, face, linear(0, 42, 0, 86, {{0, hex(0xFFD659)}, {1, hex(0xF5A623)}}));
    gloss(img, intersect(face, roundRect(cx, 52, 22, 6, 6)), 44, 58, 0.5f);
    fill(img, glyph::keyhole(cx, cy, s), hex(0x7A4A08));
    return img;
}

Image levelWindow() {
    Image img(280, 280);
    const float cx = 140;
    Sdf ring = roundRect(cx, 134, 128, 124, 44);
    shadow(img, ring, 0, 6, 5, withAlpha(shadowTint(), 0.38f));
    fill(img, ring, hex(0xFFFFFF));
    // The darker copy lies 4 px lower, so only a strip of it shows below the outline colour.
    fill(img, roundRect(cx, 137, 120, 116, 38), darker(outline(), 0.2f));
    fill(img, roundRect(cx, 133, 120, 116, 38), outline());
    Sdf face = roundRect(cx, 131, 110, 106, 30);
    fill(img, face, linear(0, 25, 0, 237, {{0, hex(0xFFFFFF)}, {1, hex(0xFFF0D4)}}));
    fill(img, intersect(face, inflate(stroke(face, 0), 10)),
         linear(0, 25, 0, 50, {{0, hex(0x7A5A20, 0.12f)}, {1, hex(0x7A5A20, 0)}}));
    return img;
}

Image checkbox() {
    Image img(96, 96);
    // Always drawn empty: the mark is an image of its own on the same 96 x 96 canvas.
    Sdf box = roundRect(48, 47, 38, 38, 14);
    shadow(img, box, 0, 3, 2.5f, withAlpha(shadowTint(), 0.35f));
    fill(img, box, outline());
    Sdf face = roundRect(48, 47, 31, 31, 9);
    fill(img, face, hex(0xFFFFFF));
    fill(img, intersect(face, inflate(stroke(face, 0), 6)),
         linear(0, 16, 0, 28, {{0, hex(0x0B3A52, 0.18f)}, {1, hex(0x0B3A52, 0)}}));
    return img;
}

Image checkmark() {
    Image img(96, 96);
    Sdf c = glyph::check(48, 46, 84);
    shadow(img, inflate(c, 4), 0, 3, 2.5f, withAlpha(shadowTint(), 0.35f));
    fill(img, inflate(c, 4), hex(0xFFFFFF));
    fill(img, c, linear(0, 10, 0, 86, {{0, lighter(green().face, 0.15f)}, {1, green().deep}}));
    return img;
}

// The selected tile's frame: a bright rounded ring with a soft glow outside it, white so
// the game tints it.
Image tileFrame() {
    Image img(168, 168);
    Sdf ring = stroke(roundRect(84, 84, 70, 70, 26), 5);
    // No offset, and white instead of the shadow tint, turn this shadow into a glow that a tint
    // colours along with the ring. The ring's line runs 14 px from the border to give it room.
    shadow(img, ring, 0, 0, 5.0f, hex(0xFFFFFF, 0.8f));
    fill(img, ring, hex(0xFFFFFF));
    return img;
}

}  // namespace

void makePieces(Output& out) {
    // The background is soft enough at its design size, and a quarter of the pixels
    // makes the game's first frame much quicker to load.
    out.image("ui/background.png", resize(background(), 1680, 720), 1680, 720, "panels", false, 1);
    // The two numbers are half the image's pixels here and below, so they must follow any change
    // to a canvas size: 1440 x 1040 goes with 720 x 520.
    out.image("ui/board_field.png", boardField(), 720, 520, "panels");
    out.image("ui/panel.png", panel(1120, 840, 60, 12, outline()), 560, 420, "panels");
    out.image("controls/pad.png", panel(1024, 256, 44, 10, outline()), 512, 128, "panels");
    out.image("ui/white.png", white(), 8, 8, "small");
    out.image("ui/tile_frame.png", tileFrame(), 84, 84, "small");
    out.image("ui/bar_frame.png", barFrame(), 600, 28, "bars");
    out.image("ui/bar_time.png", barFill(1184, 40, hex(0x3FCF4A), hex(0xFFE040)), 592, 20, "bars");
    out.image("ui/bar_combo.png", barFill(1200, 28, hex(0xFFC533), hex(0xFF7417)), 600, 14, "bars");
    out.image("ui/dot.png", dot(false), 24, 24, "small");
    out.image("ui/dot_active.png", dot(true), 24, 24, "small");
    out.image("ui/star.png", starImage(true), 48, 48, "small");
    out.image("ui/star_empty.png", starImage(false), 48, 48, "small");
    out.image("ui/lock.png", lock(), 48, 48, "small");
    out.image("ui/checkbox.png", checkbox(), 48, 48, "small");
    out.image("ui/checkmark.png", checkmark(), 48, 48, "small");
    out.image("ui/level_window.png", levelWindow(), 140, 140, "small");
}

}  // namespace ag::ui

namespace ag {

void makeUi(Output& out) {
    ui::makePieces(out);
    ui::makeButtons(out);
}

}  // namespace ag
