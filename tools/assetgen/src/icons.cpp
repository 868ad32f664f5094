// Board tiles: a cream rounded tile with a thin lip and shadow, an animal emoji on it.
#include <cstdio>

#include "emoji.h"
#include "output.h"

namespace ag {

// The list is built once, on the first call. Position matters: the first entry becomes icon_01,
// and the licence table pairs the same number with a sound file, so inserting or reordering
// entries renumbers both.
const std::vector<Animal>& animals() {
    // Chosen so that colour and outline alone tell them apart.
    static const std::vector<Animal> list = {
        {"dog", "\U0001F436", "U+1F436"},     {"cat", "\U0001F431", "U+1F431"},
        {"mouse", "\U0001F42D", "U+1F42D"},   {"rabbit", "\U0001F430", "U+1F430"},
        {"fox", "\U0001F98A", "U+1F98A"},     {"bear", "\U0001F43B", "U+1F43B"},
        {"panda", "\U0001F43C", "U+1F43C"},   {"whale", "\U0001F433", "U+1F433"},
        {"tiger", "\U0001F42F", "U+1F42F"},   {"lion", "\U0001F981", "U+1F981"},
        {"bee", "\U0001F41D", "U+1F41D"},     {"pig", "\U0001F437", "U+1F437"},
        {"frog", "\U0001F438", "U+1F438"},    {"ladybug", "\U0001F41E", "U+1F41E"},
        {"chicken", "\U0001F414", "U+1F414"}, {"penguin", "\U0001F427", "U+1F427"},
        {"owl", "\U0001F989", "U+1F989"},     {"turtle", "\U0001F422", "U+1F422"},
        {"octopus", "\U0001F419", "U+1F419"}, {"unicorn", "\U0001F984", "U+1F984"},
    };
    return list;
}

namespace {

constexpr int kSize = 128;

Image tile() {
    Image img(kSize, kSize);
    const float cx = 64, hw = 59, r = 22;
    const float top = 3, bottom = 122, lip = 5;
    float hh = (bottom - top) / 2, cy = (top + bottom) / 2;
    Sdf whole = roundRect(cx, cy, hw, hh, r);
    // The face is shorter than the tile and moved up by half the lip. It spans y 4.5 to 115.5
    // while the tile ends at 122, which leaves the darker lip showing below.
    Sdf face = roundRect(cx, cy - lip / 2, hw - 1.5f, hh - lip / 2 - 1.5f, r - 1.5f);
    // Painted first so the tile covers all but the shadow's outer edge.
    shadow(img, whole, 0, 2.0f, 2.0f, hex(0x0E4A5C, 0.38f));
    fill(img, whole, linear(0, top, 0, bottom, {{0, hex(0xE9D3A6)}, {1, hex(0xD9B77E)}}));
    fill(img, face, linear(0, top, 0, bottom - lip, {{0, hex(0xFFFFFF)}, {1, hex(0xFFF3D9)}}));
    // A faint rim keeps the tile crisp on the light board field.
    fill(img, stroke(face, 0.8f), hex(0xFFFFFF, 0.9f));
    fill(img, stroke(whole, 0.9f), hex(0xC99D5C, 0.55f));
    return img;
}

}  // namespace

void makeIcons(Output& out) {
    // The tile is the same for each icon, so it is drawn once and copied.
    const Image base = tile();
    int n = 0;
    for (const Animal& a : animals()) {
        ++n;
        Image animal = fitEmoji(renderEmoji(a.utf8), 94);
        Image img = base;
        // The animal gets its own layer so that its shadow follows the animal's outline and not
        // the tile's.
        Image layer(kSize, kSize);
        // 60 is the middle of the raised face, (4.5 + 115.5) / 2, not the middle of the 128 px
        // image.
        int ox = (kSize - animal.w) / 2, oy = 60 - animal.h / 2;
        blit(layer, animal, ox, oy);
        shadowOfImage(layer, 0, 2, 1.6f, hex(0x6B4A1E, 0.22f));
        blit(img, layer, 0, 0);
        char name[32];
        std::snprintf(name, sizeof name, "icons/icon_%02d.png", n);
        out.image(name, img, kSize / 2, kSize / 2, "icons");
    }
}

// The first level's pointing hand (Noto's backhand index pointing up).
void makeHand(Output& out) {
    // A larger side of 112 leaves at least 8 px on each edge for the shadow.
    Image hand = fitEmoji(renderEmoji("\U0001F446"), 112);
    Image img(128, 128);
    blit(img, hand, (128 - hand.w) / 2, (128 - hand.h) / 2);
    shadowOfImage(img, 0, 3, 2.0f, hex(0x0E4A5C, 0.35f));
    out.image("ui/hand.png", img, 64, 64, "icons");
}

}  // namespace ag
