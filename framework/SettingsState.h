// Whether the settings overlay is open: class-wide, kept over scene changes. The main
// menu and the level pager open the overlay and know the flag as `Menu::isSettings`;
// the overlay itself, which stands below the screens, clears it.
#pragma once

class SettingsState {
  public:
    static inline bool isSettings = false;
};
