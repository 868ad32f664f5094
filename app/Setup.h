// Puts a world together from the command line (assets, language, data folder, screen,
// random seed, the registered scenes) and runs it on the backend the command line
// chooses: the one --backend names, else "headless" with --headless, else "desktop".
#pragma once
#include <chrono>
#include <filesystem>
#include <string>

#include "app/Options.h"
#include "engine/Backend.h"
#include "engine/World.h"

void setUpWorld(eng::World& world, const Options& options);
// The data folder of an installed game (assets and services.json): the folder the
// install puts beside the binary's (bin/../share/pairlink), when it exists; else empty.
std::filesystem::path installedDataDir(const std::filesystem::path& binary);
// The name of the backend the options ask for.
std::string backendName(const Options& options);
// Starts the chosen backend and runs the game on it; the process exit status.
int runGame(const Options& options);
// The window a launch opens: the command line's, in full screen also when the player
// left the game in full screen last time.
eng::WindowOptions shownWindow(const Options& options, eng::World& world);
// At the end of a run: keeps whether the window was in full screen, and commits.
void keepWindowState(eng::World& world);
// Ends the process with `status` once `limit` has passed, unless it has ended by then:
// called when the game is saved and only letting go of things is left.
void endWithin(std::chrono::milliseconds limit, int status);
