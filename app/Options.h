// The command line of the game.
#pragma once
#include <optional>
#include <string>

struct Options {
    // No window: a scripted run (headless or null backend).
    bool headless = false;
    // The backend by name (desktop, headless, null); empty for the default.
    std::string backend;
    std::string script;  // "-" for standard input
    std::string scene = "Menu";
    std::optional<std::string> lang;
    std::string dataDir;
    std::string assetsDir;
    std::string servicesConfig;  // the build's settings of the services
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::optional<unsigned long long> seed;
    bool help = false;
    bool version = false;
    std::string soak;         // "N" commands or "Ns" seconds of the soak bot
    std::string soakJournal;  // the soak's journal of committed states
    long long killTest = 0;   // runs of the kill test
};

// Parses argv; on a bad argument returns nullopt and fills error.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
// The synopsis, printed with an error; helpText() is it with every option explained.
const char* usageText();
const char* helpText();
// "pairlink 1.2.3": the version the build was made from.
std::string versionText();
