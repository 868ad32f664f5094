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

// Object names: "B_daily_classic", "L_daily_journey_about".
std::string modeButton(const std::string& mode);
std::string aboutLabel(const std::string& mode);

// The panel built by the scene (hidden); its buttons are wired here.
void attach(eng::GameObject* layer);
// Fills the texts for today and shows the panel.
void open(eng::World& w);
bool shown();
void close();
// What a mode's line says: its status, and for Journey the day's movement first.
std::string about(const eng::SettingsStore& st, const std::string& date, const std::string& mode);

}  // namespace DailyChoice
