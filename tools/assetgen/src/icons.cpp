// Board tiles: a cream rounded tile with a thin lip and shadow, an animal emoji on it.
#include <cstdio>

#include "emoji.h"
#include "output.h"

namespace ag {

// The order is part of the data: a picture's place, counted from one, becomes its file number and
// the number of its sound in the licence table. The fox is fifth, so it gets icon_05.png and
// animal_05.wav. The third field repeats the emoji's code point as text for that table and must be
// changed with the second. The list is built on the first call and shared afterwards.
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

// Sounds go by position, not by name: the octopus opens the sea set and so is listed with
// animal_01.wav, the dog's, although the animals have an octopus of their own at 19. Keep a set as
// long as the animals' list, 20 entries, or its last rows would name sounds no animal has. The
// title is set into a sentence after "The tile set of", so it has to read well there.
const std::vector<TileSet>& moreTileSets() {
    // Each told apart by its outline first: no two round fruits of one size, no two fish
    // seen alike.
    static const std::vector<TileSet> list = {
        {"icons_fruit",
         "fruit and food",
         {
             {"apple", "\U0001F34E", "U+1F34E"},      {"banana", "\U0001F34C", "U+1F34C"},
             {"grapes", "\U0001F347", "U+1F347"},     {"watermelon", "\U0001F349", "U+1F349"},
             {"strawberry", "\U0001F353", "U+1F353"}, {"pineapple", "\U0001F34D", "U+1F34D"},
             {"cherries", "\U0001F352", "U+1F352"},   {"lemon", "\U0001F34B", "U+1F34B"},
             {"carrot", "\U0001F955", "U+1F955"},     {"corn", "\U0001F33D", "U+1F33D"},
             {"mushroom", "\U0001F344", "U+1F344"},   {"pretzel", "\U0001F968", "U+1F968"},
             {"pizza", "\U0001F355", "U+1F355"},      {"cupcake", "\U0001F9C1", "U+1F9C1"},
             {"doughnut", "\U0001F369", "U+1F369"},   {"ice cream", "\U0001F366", "U+1F366"},
             {"croissant", "\U0001F950", "U+1F950"},  {"aubergine", "\U0001F346", "U+1F346"},
             {"avocado", "\U0001F951", "U+1F951"},    {"burger", "\U0001F354", "U+1F354"},
         }},
        {"icons_sea",
         "the sea",
         {
             {"octopus", "\U0001F419", "U+1F419"},
             {"crab", "\U0001F980", "U+1F980"},
             {"tropical fish", "\U0001F420", "U+1F420"},
             {"blowfish", "\U0001F421", "U+1F421"},
             {"shark", "\U0001F988", "U+1F988"},
             {"dolphin", "\U0001F42C", "U+1F42C"},
             {"whale", "\U0001F433", "U+1F433"},
             {"sailboat", "\u26F5", "U+26F5"},
             {"lobster", "\U0001F99E", "U+1F99E"},
             {"shrimp", "\U0001F990", "U+1F990"},
             {"shell", "\U0001F41A", "U+1F41A"},
             {"coral", "\U0001FAB8", "U+1FAB8"},
             {"seal", "\U0001F9AD", "U+1F9AD"},
             {"turtle", "\U0001F422", "U+1F422"},
             {"jellyfish", "\U0001FABC", "U+1FABC"},
             {"otter", "\U0001F9A6", "U+1F9A6"},
             {"oyster", "\U0001F9AA", "U+1F9AA"},
             {"crocodile", "\U0001F40A", "U+1F40A"},
             {"anchor", "\u2693", "U+2693"},
             {"fish", "\U0001F41F", "U+1F41F"},
         }},
    };
    return list;
}

namespace {

// Pixels per side, twice the design size of 64.
constexpr int kSize = 128;

// Paints from back to front: shadow, lip, face, then the rims, as later layers cover earlier ones.
// The tile ends at 122 of 128 pixels, which leaves room below for the shadow.
Image tile() {
    Image img(kSize, kSize);
    const float cx = 64, hw = 59, r = 22;
    const float top = 3, bottom = 122, lip = 5;
    float hh = (bottom - top) / 2, cy = (top + bottom) / 2;
    Sdf whole = roundRect(cx, cy, hw, hh, r);
    // Shorter than the whole by the lip and moved up by half of it, so the lip shows only at the
    // bottom. The face runs from 4.5 to 115.5, the tile from 3 to 122, and the face's centre is at
    // 60.
    Sdf face = roundRect(cx, cy - lip / 2, hw - 1.5f, hh - lip / 2 - 1.5f, r - 1.5f);
    shadow(img, whole, 0, 2.0f, 2.0f, hex(0x0E4A5C, 0.38f));
    fill(img, whole, linear(0, top, 0, bottom, {{0, hex(0xE9D3A6)}, {1, hex(0xD9B77E)}}));
    fill(img, face, linear(0, top, 0, bottom - lip, {{0, hex(0xFFFFFF)}, {1, hex(0xFFF3D9)}}));
    // A faint rim keeps the tile crisp on the light board field.
    fill(img, stroke(face, 0.8f), hex(0xFFFFFF, 0.9f));
    fill(img, stroke(whole, 0.9f), hex(0xC99D5C, 0.55f));
    return img;
}

// One set's tiles as FOLDER/icon_01.png .. icon_20.png.
void makeSet(Output& out, const Image& base, const std::string& folder,
             const std::vector<Animal>& pictures) {
    int n = 0;
    for (const Animal& a : pictures) {
        ++n;
        // 94 pixels on the longer side fit inside the face, which is 115 wide and 111 high.
        Image picture = fitEmoji(renderEmoji(a.utf8), 94);
        // A copy, so the next picture starts from the bare tile again.
        Image img = base;
        // The picture gets a layer of its own because the shadow is made from what the image
        // holds; on the finished tile it would follow the tile's outline instead of the animal's.
        Image layer(kSize, kSize);
        // Centred across the image, but on the face's middle at 60 in height, not at 64. A picture
        // of 94 x 80 lands at (17, 20).
        int ox = (kSize - picture.w) / 2, oy = 60 - picture.h / 2;
        blit(layer, picture, ox, oy);
        shadowOfImage(layer, 0, 2, 1.6f, hex(0x6B4A1E, 0.22f));
        blit(img, layer, 0, 0);
        char name[32];
        // Two digits with a leading zero, the same pattern that writeLicenses prints; change both
        // together.
        std::snprintf(name, sizeof name, "/icon_%02d.png", n);
        out.image(folder + name, img, kSize / 2, kSize / 2, "icons");
    }
}

}  // namespace

// Walks the same lists in the same order as writeLicenses, which is what keeps the file numbers
// and the table in step.
void makeIcons(Output& out) {
    const Image base = tile();
    makeSet(out, base, "icons", animals());
    for (const TileSet& set : moreTileSets())
        makeSet(out, base, set.folder, set.pictures);
}

// The first level's pointing hand (Noto's backhand index pointing up).
void makeHand(Output& out) {
    // At most 112 of 128 pixels, so at least 8 stay free on each side for the shadow.
    Image hand = fitEmoji(renderEmoji("\U0001F446"), 112);
    Image img(128, 128);
    blit(img, hand, (128 - hand.w) / 2, (128 - hand.h) / 2);
    shadowOfImage(img, 0, 3, 2.0f, hex(0x0E4A5C, 0.35f));
    out.image("ui/hand.png", img, 64, 64, "icons");
}

}  // namespace ag
