// The desktop game: an SDL window ("Pairlink", resizable, or desktop fullscreen) that
// runs the world one frame per display refresh. The left mouse button and touch are
// the finger, Escape and Backspace the back key, closing the window the menu's quit.
// While the window is minimised or hidden no frames run, so the game waits.
#pragma once
#include <functional>
#include <vector>

#include "app/Options.h"
#include "engine/World.h"
#include "engine/sdl/Painter.h"

struct DesktopHooks {
    // The window lost the keyboard focus (the player switched away).
    std::function<void(eng::World&)> onFocusLost;
    // Drawn over every frame, after the canvas (an immediate-mode interface).
    std::vector<eng::sdl::Overlay> overlays;
};

// Runs until the game quits; the process exit status.
int runDesktop(const Options& options, const DesktopHooks& hooks = {});
