// The language and text size the player chose in the settings, kept in the store
// (Keys::language, Keys::textSize) and put in force at every screen's start.
#pragma once
#include <array>
#include <string>

#include "engine/World.h"

namespace choices {

struct Language {
    const char* english;  // as the platform names it
    const char* own;      // as the language names itself, shown in the settings
};
// The settings' order.
inline constexpr std::array<Language, 11> kLanguages{{
    {"Chinese", "中文"},
    {"German", "Deutsch"},
    {"English", "English"},
    {"Spanish", "Español"},
    {"French", "Français"},
    {"Italian", "Italiano"},
    {"Japanese", "日本語"},
    {"Korean", "한국어"},
    {"Polish", "Polski"},
    {"Portuguese", "Português"},
    {"Russian", "Русский"},
}};
inline constexpr std::array<int, 3> kTextSizes{100, 125, 150};

// The index in kLanguages of an English name; -1 for one not among them.
int languageIndex(const std::string& english);
// The stored choice; "" when the player has not chosen (or the store holds no language).
std::string chosenLanguage(const eng::SettingsStore& st);
// The stored text size in percent, 100 when none or not one of kTextSizes.
int textSizePercent(const eng::SettingsStore& st);

// Puts the stored choices in force: the text scale, and the language unless the command
// line or the driver named one. Does nothing while the world has no store to read (a
// world with no data folder that has not opened the default one).
void apply(eng::World& w);

// The player's choice, stored and in force at once; the screen in view is to be loaded
// again for its labels to follow.
void chooseLanguage(eng::World& w, const std::string& english);
void chooseTextSize(eng::World& w, int percent);

}  // namespace choices
