// Pairlink: the game's entry point.
#include <iostream>

#include "app/Options.h"
#include "app/Setup.h"
#ifdef PAIRLINK_HAS_SDL
#include "app/Desktop.h"
#endif

int main(int argc, char** argv) {
    std::string error;
    auto options = parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "pairlink: " << error << "\n" << usageText();
        return 2;
    }
    if (options->help) {
        std::cout << usageText();
        return 0;
    }
#ifdef PAIRLINK_HAS_SDL
    if (!options->headless) return runDesktop(*options);
#endif
    return runHeadless(*options);
}
