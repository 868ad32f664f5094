// The game's icon for the desktop (app menu, task bar, software centre): two fox tiles
// of the board joined by the gold path, on the sky-blue of the background, drawn at
// 512 px and scaled down for each size the icon theme wants.
#include <cstdio>

#include "emoji.h"
#include "output.h"

namespace ag {

namespace {

constexpr int kBig = 512;

// A board tile as in icons.cpp, `s` pixels wide, with its top-left corner at (x, y).
void tile(Image& img, float x, float y, float s, const Image& animal) {
    const float k = s / 128;
    float cx = x + s / 2, top = y + 3 * k, bottom = y + 122 * k, lip = 5 * k;
    float hw = 59 * k, hh = (bottom - top) / 2, cy = (top + bottom) / 2, r = 22 * k;
    Sdf whole = roundRect(cx, cy, hw, hh, r);
    Sdf face = roundRect(cx, cy - lip / 2, hw - 1.5f * k, hh - lip / 2 - 1.5f * k, r - 1.5f * k);
    shadow(img, whole, 0, 5 * k, 6 * k, hex(0x0E4A5C, 0.45f));
    fill(img, whole, linear(0, top, 0, bottom, {{0, hex(0xE9D3A6)}, {1, hex(0xD9B77E)}}));
    fill(img, face, linear(0, top, 0, bottom - lip, {{0, hex(0xFFFFFF)}, {1, hex(0xFFF3D9)}}));
    fill(img, stroke(whole, 0.9f * k), hex(0xC99D5C, 0.55f));
    blit(img, animal, int(cx - animal.w / 2.0f), int(y + 60 * k - animal.h / 2.0f));
}

Image bigIcon() {
    Image img(kBig, kBig);
    Sdf plate = roundRect(256, 256, 232, 232, 96);
    shadow(img, plate, 0, 8, 10, hex(0x0E4A5C, 0.35f));
    fill(img, plate,
         linear(0, 24, 0, 488, {{0, hex(0xA3E6FB)}, {0.55f, hex(0x68D1EC)}, {1, hex(0x3CC2B3)}}));
    fill(img, stroke(inflate(plate, -3), 3), hex(0xFFFFFF, 0.55f));
    // The path with one turn, from the upper tile across and down to the lower one.
    Sdf path = unite(capsule(176, 150, 350, 150, 15), capsule(350, 150, 350, 336, 15));
    shadow(img, path, 0, 3, 4, hex(0x8A5A00, 0.35f));
    fill(img, path, linear(0, 135, 0, 350, {{0, hex(0xFFE27A)}, {1, hex(0xFFB020)}}));
    fill(img, stroke(path, 2), hex(0xFFFFFF, 0.6f));
    const float s = 200;
    Image fox = fitEmoji(renderEmoji("\U0001F98A"), int(94 * s / 128));
    tile(img, 60, 52, s, fox);
    tile(img, 250, 262, s, fox);
    return img;
}

}  // namespace

void makeAppIcons(const std::string& dir) {
    const Image big = bigIcon();
    for (int size : {48, 64, 128, 256, 512}) {
        std::string path = dir + "/" + std::to_string(size) + ".png";
        savePng(size == kBig ? big : resize(big, size, size), path);
        std::printf("  %s\n", path.c_str());
    }
}

}  // namespace ag
