// Pairlink: the game's entry point.
#include <iostream>

#include "app/Options.h"
#include "app/Setup.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "pairlink: " << error << "\n" << usageText();
        return 2;
    }
    // Help is tested before version, so a command line that asks for both prints only the help.
    // Either request returns 0 without reaching runGame.
    if (options->help) {
        std::cout << helpText();
        return 0;
    }
    if (options->version) {
        std::cout << versionText() << "\n";
        return 0;
    }
    return runGame(*options);
}
