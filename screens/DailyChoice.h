// The menu's Daily entry opens this small panel: the day's Classic game and the day's
// Journey game (with the day's movement), each saying whether it has been scored; a
// tap on one plays it. Its objects are built with the menu's scene and handed over.
#pragma once
#include <string>

#include "engine/store/SettingsStore.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace DailyChoice {

// Object names: the button "B_daily_journey", its word "L_daily_journey" and what the
// day holds "B_daily_journey_value" (as a screen reader finds a choice's name and value).
std::string modeButton(const std::string& mode);
std::string wordLabel(const std::string& mode);
std::string aboutLabel(const std::string& mode);

// Each mode's line is wrapped to this width (world units), in two lines at most.
inline constexpr float kAboutWidth = 3.3f;

// The panel built by the scene (hidden); its buttons are wired here.
void attach(eng::GameObject* layer);
// Fills the texts for today and shows the panel.
void open(eng::World& w);
bool shown();
void close();
// What a mode's line says: its status, and for Journey the day's movement first.
std::string about(const eng::SettingsStore& st, const std::string& date, const std::string& mode);

}  // namespace DailyChoice
