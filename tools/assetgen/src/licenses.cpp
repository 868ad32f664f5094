// Writes assets/LICENSES.md from what was generated, so the record never drifts.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "output.h"

namespace ag {

namespace {

// The font package the icons were made with (Debian 12).
constexpr const char* kEmojiPackage = "fonts-noto-color-emoji 2.042-0+deb12u1";

}  // namespace

// Call it after the images and sounds have been made: the size and sound tables hold just what
// `out` has recorded by then. The tile tables come straight from animals() and moreTileSets()
// instead. Throws if the file can't be opened or closed properly.
void writeLicenses(const Output& out) {
    std::string path = out.full("LICENSES.md");
    // Replaces the file of an earlier run. fopen creates no folders, so the target folder must
    // exist by now.
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) throw std::runtime_error("cannot write " + path);
    // The whole text is one format string with a single %s, filled by kEmojiPackage at the end. A
    // literal percent sign added here would have to be written twice.
    std::fprintf(f,
                 "# Assets: sources and licences\n\n"
                 "This file is written by `tools/assetgen` (run `tools/assetgen/generate.sh`); "
                 "edit the tool, not this file.\n\n"
                 "## Made by the project's own tool\n\n"
                 "Every image and sound below, except the pictures inside "
                 "`icons/icon_NN.png`, `icons_fruit/icon_NN.png` and `icons_sea/icon_NN.png`, "
                 "is drawn or synthesized from scratch by `tools/assetgen` "
                 "(vector shapes, gradients and blurs in code; oscillators, noise, envelopes and "
                 "filters in code). No third-party artwork, samples or fonts are used for them. "
                 "They are part of Pairlink and under the project's own licence, like its "
                 "source code.\n\n"
                 "- UI: `ui/*.png`, `controls/pad.png`\n"
                 "- path pieces: `line_1.png` .. `line_4.png`\n"
                 "- the tile behind each picture in `icons/`, `icons_fruit/` and `icons_sea/`\n"
                 "- sounds: `sounds/*.wav`, including the music: `sounds/music.wav` (menu) and "
                 "`sounds/music_level.wav` (levels)\n\n"
                 "## Noto Color Emoji (the pictures of the three tile sets)\n\n"
                 "The pictures on the tiles (the animals, fruit and food, the sea) are the emoji "
                 "images of the Noto Color Emoji font by "
                 "Google, taken from the Debian package `%s` "
                 "(`/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf`). The emoji images are "
                 "licensed under the Apache License 2.0, the font under the SIL Open Font "
                 "License 1.1 (Copyright 2013-2017 Google Inc.; upstream "
                 "googlefonts/noto-emoji). The tool renders each emoji from the font's 109 pt "
                 "bitmap strike, scales it down and places it on our own tile.\n\n"
                 "| icon | animal | emoji code point | its call |\n"
                 "| --- | --- | --- | --- |\n",
                 kEmojiPackage);
    // Counts from one as makeSet does, so a row names the file that was really written for that
    // picture.
    int n = 0;
    for (const Animal& a : animals()) {
        ++n;
        // One number serves both the icon and its sound: the cat, second in the list, gives
        // icons/icon_02.png and sounds/animal_02.wav.
        std::fprintf(f, "| icons/icon_%02d.png | %s | %s | sounds/animal_%02d.wav |\n", n, a.name,
                     a.codepoints, n);
    }
    // The other sets play the animals' sounds, kind for kind.
    for (const TileSet& set : moreTileSets()) {
        // A blank line and a new heading row come first, because a Markdown table ends at the
        // blank line and each set needs its own.
        std::fprintf(f,
                     "\nThe tile set of %s, in `%s/`, from the same font; each kind plays the "
                     "sound of the animal of its number.\n\n"
                     "| icon | picture | emoji code point | its sound |\n"
                     "| --- | --- | --- | --- |\n",
                     set.title, set.folder);
        // Numbering starts again for each set. Without this the first fruit would be listed as
        // icon_21.png, with a sound number beyond the animals' 20.
        n = 0;
        for (const Animal& a : set.pictures) {
            ++n;
            // The folder comes from the set, but the sound stays in the animals' numbering: the
            // banana, second of the fruit, is listed with sounds/animal_02.wav.
            std::fprintf(f, "| %s/icon_%02d.png | %s | %s | sounds/animal_%02d.wav |\n", set.folder,
                         n, a.name, a.codepoints, n);
        }
    }
    // This text is a format string too, though it takes no arguments, so a percent sign needs
    // doubling here as well.
    std::fprintf(f,
                 "\n## Image sizes\n\n"
                 "Every image but the background is drawn at exactly twice its design size (design "
                 "pixels: 1280 x "
                 "720 screen, 100 per world unit), so the game shows each one at 200 image "
                 "pixels per world unit.\n\n"
                 "| file | pixels | design size |\n| --- | --- | --- |\n");
    // The design size is worked out from the record, not stored in the text: 128 x 128 pixels at a
    // scale of 2 are listed as 64 x 64.
    for (const ImageRecord& r : out.images())
        std::fprintf(f, "| %s | %d x %d | %d x %d |\n", r.path.c_str(), r.w, r.h, r.w / r.scale,
                     r.h / r.scale);
    // Unlike the tables, these notes are fixed text and have to be edited by hand when the
    // drawings or sounds they describe change. Their numbers hang together: 720 * 21 / 9 = 1680
    // for the background's width, and the bar's 592 x 20 is the frame's 600 x 28 less a 4 px rim
    // on each side.
    std::fprintf(f,
                 "\nLayout notes (design pixels):\n\n"
                 "- `ui/background.png` is 1680 x 720: the full width seen at 21:9; 16:9 shows "
                 "its middle 1280, 4:3 its middle 960.\n"
                 "- `ui/bar_time.png` (592 x 20) fills the inner area of `ui/bar_frame.png` "
                 "(600 x 28, a 4 px white rim): same centre.\n"
                 "- `ui/bonus_*.png` (110 x 110): the price badge's empty text area is centred "
                 "10 px right of and 40 px below the image centre, about 44 x 20; the coin sits "
                 "at its left.\n"
                 "- `ui/panel.png` (560 x 420) and `controls/pad.png` (512 x 128) include their "
                 "shadow: the visible panel is inset 12 px at the sides, 12 px at the top and "
                 "18 px at the bottom.\n"
                 "- `line_4.png` is the half piece: centre to the left edge at rotation 0.\n\n"
                 "## Sounds\n\n"
                 "16-bit mono PCM WAV. Effects at 44100 Hz, each under one second; the music "
                 "at 11025 Hz (menu) and 16000 Hz (levels) to keep the files small, each a "
                 "seamless loop of over a minute. Peaks are checked by "
                 "the tool and kept at or below 0.9 of full scale.\n\n"
                 "| file | seconds | rate | peak |\n| --- | --- | --- | --- |\n");
    // Seconds are rounded to three decimals and the peak to two, so a peak of 0.896 is listed as
    // 0.90.
    for (const SoundRecord& s : out.sounds())
        std::fprintf(f, "| %s | %.3f | %d | %.2f |\n", s.path.c_str(), s.seconds, s.rate, s.peak);
    // Closing writes out what is still buffered, so a full disk may show up only here. Checking
    // the result keeps a cut-off file from being reported as done.
    if (std::fclose(f) != 0) throw std::runtime_error("cannot finish " + path);
    // Reached only once the file has been closed without an error.
    std::printf("  LICENSES.md\n");
}

}  // namespace ag
