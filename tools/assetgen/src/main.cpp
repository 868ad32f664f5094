// assetgen: draws Pairlink's images and synthesizes its sounds into the assets folder.
//   assetgen --out DIR [--only images|sounds] [--contact FILE.png] [--app-icons DIR]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "emoji.h"
#include "output.h"

// Exit codes: 2 for a bad command line, 1 when SDL or a drawing or writing step fails, 0
// otherwise. The output folder is required even when only app icons are wanted.
int main(int argc, char** argv) {
    std::string outDir, only, contact, appIcons;
    for (int i = 1; i < argc; ++i) {
        // Captures i by reference, so taking a value also moves the loop past it. In "--out
        // assets" the word "assets" is never read as an option.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "missing value after %s\n", argv[i]);
                std::exit(2);
            }
            return argv[++i];
        };
        if (!std::strcmp(argv[i], "--out"))
            outDir = next();
        else if (!std::strcmp(argv[i], "--only"))
            only = next();
        else if (!std::strcmp(argv[i], "--contact"))
            contact = next();
        else if (!std::strcmp(argv[i], "--app-icons"))
            appIcons = next();
        else {
            std::fprintf(stderr,
                         "usage: assetgen --out DIR [--only images|sounds|none] [--contact FILE]\n"
                         "                [--app-icons DIR]\n");
            return 2;
        }
    }
    if (outDir.empty()) {
        std::fprintf(stderr,
                     "usage: assetgen --out DIR [--only images|sounds|none] [--contact FILE]\n"
                     "                [--app-icons DIR]\n");
        return 2;
    }
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "SDL init failed: %s\n", SDL_GetError());
        return 1;
    }
    try {
        ag::Output out(outDir);
        // An empty filter turns both on. The word "none" matches neither, which leaves just the
        // contact sheet and app icons, if asked for.
        bool images = only.empty() || only == "images";
        bool sounds = only.empty() || only == "sounds";
        if (images) {
            std::printf("images:\n");
            ag::makeIcons(out);
            ag::makeHand(out);
            ag::makeLines(out);
            ag::makeUi(out);
        }
        if (sounds) {
            std::printf("sounds:\n");
            ag::makeSounds(out);
            ag::makeMusic(out);
        }
        // Skipped on a partial run, when the record in out would cover only images or only sounds.
        if (images && sounds) ag::writeLicenses(out);
        if (!contact.empty()) ag::writeContactSheet(out, contact);
        if (!appIcons.empty()) {
            std::printf("app icons:\n");
            ag::makeAppIcons(appIcons);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    // The font has to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    ag::closeEmojiFont();
    TTF_Quit();
    SDL_Quit();
    return 0;
}
