// Whether the settings overlay is open: class-wide, kept over scene changes. The main
// menu and the level pager open the overlay and know the flag as `Menu::isSettings`;
// the overlay itself, which stands below the screens, clears it.
#pragma once
#include <string>

class SettingsState {
  public:
    static inline bool isSettings = false;
    // The overlay is to open again when the screen, loaded again for a new language or
    // text size, starts; with the keyboard focus on the control so named.
    static inline bool reopen = false;
    static inline std::string refocus;
};
