// Review aids, not shipped: a contact sheet of every image at design size, and a mock
// 1280 x 720 game screen built from the written files.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "output.h"

namespace ag {

namespace {

// Turns a written PNG back into an Image and throws if the file can't be loaded. Image pixels hold
// colour already multiplied by alpha, so each channel is scaled by a: bytes (255, 0, 0, 128)
// become about (0.5, 0, 0, 0.5).
Image load(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) throw std::runtime_error("cannot read back " + path + ": " + IMG_GetError());
    // RGBA32 puts the bytes in R, G, B, A order in memory on either endianness, which the indexing
    // below relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    Image img(s->w, s->h);
    for (int y = 0; y < s->h; ++y) {
        // pitch is the row length in bytes and may include padding, so rows can't be stepped by w
        // * 4.
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            float a = row[x * 4 + 3] / 255.0f;
            img.at(x, y) = {row[x * 4] / 255.0f * a, row[x * 4 + 1] / 255.0f * a,
                            row[x * 4 + 2] / 255.0f * a, a};
        }
    }
    SDL_FreeSurface(s);
    return img;
}

// At design size: the game shows every image at half its pixel size at 1280 x 720.
Image design(const Output& out, const std::string& path, float scale = 1.0f) {
    Image img = load(out.full(path));
    // A 128 px icon at scale 66/64 becomes 66 px. The lower limit of 1 keeps a tiny image from
    // rounding to nothing.
    int w = std::max(1, int(std::lround(img.w * 0.5f * scale)));
    int h = std::max(1, int(std::lround(img.h * 0.5f * scale)));
    return resize(img, w, h);
}

// Places src by its centre; the halves are integer divisions, so an even-sized image covers one
// pixel more on the left and top.
void put(Image& dst, const Image& src, int cx, int cy) {
    blit(dst, src, cx - src.w / 2, cy - src.h / 2);
}

Image backdrop(const Output& out, int w, int h) {
    Image bg(w, h);
    Image full = load(out.full("ui/background.png"));
    // The larger ratio makes the picture cover both sides, and the excess is cropped equally. A
    // 1680 x 720 picture on 1280 x 720 gets k = 1 and is drawn at x = -200. Rounding up avoids an
    // uncovered edge.
    float k = std::max(float(w) / full.w, float(h) / full.h);
    Image scaled = resize(full, int(std::ceil(full.w * k)), int(std::ceil(full.h * k)));
    blit(bg, scaled, (w - scaled.w) / 2, (h - scaled.h) / 2);
    return bg;
}

// Paints back to front, so the order of the put calls decides what covers what. The images used
// here must already be on disk, as a failed load throws.
void mockScreen(const Output& out, const std::string& path) {
    Image scr = backdrop(out, 1280, 720);
    put(scr, design(out, "ui/board_field.png"), 640, 372);
    const int pitch = 66, cols = 10, rows = 7;
    // Centre of cell (0,0): x0 = 640 - 297 = 343 and y0 = 372 - 198 = 174, which puts the middle
    // of the grid on the board's centre.
    int x0 = 640 - pitch * (cols - 1) / 2, y0 = 372 - pitch * (rows - 1) / 2;
    // Enlarges 64 px cells to the 66 px pitch, so tiles and path pieces meet without gaps.
    float k = pitch / 64.0f;
    std::vector<Image> icons;
    for (int i = 1; i <= 20; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "icons/icon_%02d.png", i);
        icons.push_back(design(out, name, k));
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // The end cells (3,1) and (6,5) keep their tiles, and the half pieces are drawn over
            // them.
            if (r == 3 && c >= 2 && c <= 5) continue;  // cleared cells under a path
            if ((r == 4 || r == 5) && c == 5) continue;
            put(scr, icons[(r * cols + c) % 20], x0 + c * pitch, y0 + r * pitch);
        }
    // A path with one turn: from (3,1) right to (3,5), then down to (6,5).
    Image half = design(out, "line_4.png", k);
    // Expects a square image, because the result has its sides swapped even for a half turn. A
    // value other than 1 or 2 is handled as three turns.
    auto turned = [&](const Image& src, int quarter) {  // clockwise quarter turns
        Image o(src.h, src.w);
        for (int y = 0; y < src.h; ++y)
            for (int x = 0; x < src.w; ++x) {
                if (quarter == 1)
                    o.at(src.h - 1 - y, x) = src.at(x, y);
                else if (quarter == 2)
                    o.at(src.w - 1 - x, src.h - 1 - y) = src.at(x, y);
                else
                    o.at(y, src.w - 1 - x) = src.at(x, y);
            }
        return o;
    };
    auto cell = [&](int r, int c, const Image& img) {
        put(scr, img, x0 + c * pitch, y0 + r * pitch);
    };
    // The half piece reaches from the centre to the left edge. Two turns point it right, three
    // point it down and one points it up, so the corner at (3,5) is two half pieces laid together.
    cell(3, 1, turned(half, 2));
    cell(3, 2, design(out, "line_1.png", k));
    cell(3, 3, design(out, "line_2.png", k));
    cell(3, 4, design(out, "line_3.png", k));
    cell(3, 5, half);
    cell(3, 5, turned(half, 3));
    cell(4, 5, turned(design(out, "line_1.png", k), 1));
    cell(5, 5, turned(design(out, "line_2.png", k), 1));
    cell(6, 5, turned(half, 1));
    // Top strip.
    put(scr, design(out, "ui/bar_frame.png"), 640, 30);
    put(scr, design(out, "ui/bar_time.png"), 640, 30);
    put(scr, design(out, "ui/bar_combo.png"), 640, 56);
    put(scr, design(out, "ui/coin.png"), 190, 40);
    put(scr, design(out, "ui/btn_pause.png", 0.75f), 1230, 42);
    put(scr, design(out, "ui/btn_sound.png", 0.75f), 1150, 42);
    // Bottom strip.
    const char* bonus[] = {"ui/bonus_hint.png", "ui/bonus_bomb.png", "ui/bonus_time.png",
                           "ui/bonus_shuffle.png"};
    for (int i = 0; i < 4; ++i)
        put(scr, design(out, bonus[i], 0.78f), 460 + i * 120, 672);
    savePng(scr, path);

    // The same screen under a pause overlay.
    Image ov = scr;
    Image shade(1280, 720);
    // The tint is multiplied by its 0.55 alpha here because blit works on such premultiplied
    // pixels.
    for (auto& p : shade.px)
        p = {0.03f * 0.55f, 0.12f * 0.55f, 0.2f * 0.55f, 0.55f};
    blit(ov, shade, 0, 0);
    put(ov, design(out, "ui/panel.png"), 640, 360);
    put(ov, design(out, "ui/button_wide.png"), 640, 400);
    put(ov, design(out, "ui/btn_restart.png"), 520, 500);
    put(ov, design(out, "ui/btn_menu.png"), 640, 500);
    put(ov, design(out, "ui/btn_play.png"), 760, 500);
    put(ov, design(out, "ui/btn_close.png", 0.7f), 890, 190);
    put(ov, design(out, "ui/star.png"), 580, 280);
    put(ov, design(out, "ui/star.png"), 640, 270);
    put(ov, design(out, "ui/star_empty.png"), 700, 280);
    // Drops the last four characters, so path must end in an extension of that length, such as
    // .png.
    std::string p2 = path.substr(0, path.size() - 4) + "_overlay.png";
    savePng(ov, p2);
}

}  // namespace

// Call this after the images are written, since the records only name files that are read back
// here. Positions are worked out first because the sheet's height is known only after the last
// shelf.
void writeContactSheet(const Output& out, const std::string& path) {
    const int W = 1600, pad = 14;
    // Lay out at design size, shelf by shelf, group by group.
    struct Item {
        Image img;
        int x, y;
    };
    std::vector<Item> items;
    int x = pad, y = pad, shelf = 0;
    std::string lastGroup;
    for (const ImageRecord& r : out.images()) {
        // Already shown behind the whole sheet by backdrop.
        if (r.path == "ui/background.png") continue;
        Image img = design(out, r.path, r.w > 1400 ? 0.5f : 1.0f);
        // A new group starts a new shelf; the empty lastGroup keeps the first image from doing so.
        if (r.group != lastGroup && !lastGroup.empty()) {
            x = pad;
            y += shelf + pad;
            shelf = 0;
        }
        lastGroup = r.group;
        if (x + img.w + pad > W) {
            x = pad;
            y += shelf + pad;
            shelf = 0;
        }
        items.push_back({img, x, y});
        x += img.w + pad;
        shelf = std::max(shelf, img.h);
    }
    int H = y + shelf + pad;
    Image sheet = backdrop(out, W, H);
    for (auto& it : items)
        blit(sheet, it.img, it.x, it.y);
    savePng(sheet, path);
    mockScreen(out, path.substr(0, path.size() - 4) + "_mock.png");
}

}  // namespace ag
