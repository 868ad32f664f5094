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

// The ways to play. Classic is the game as it always was; Journey moves tiles after
// every removal; Relaxed is Classic without a clock.
enum class Mode { Classic, Journey, Relaxed };
inline constexpr std::array<Mode, 3> kModes{Mode::Classic, Mode::Journey, Mode::Relaxed};
// "classic", "journey", "relaxed": the stored and the driver's names.
const char* modeName(Mode m);
// The mode of a name; false for a name that is none.
bool modeOf(const std::string& name, Mode& out);

// Columns x rows. Classic is always 10 x 7; the others choose among these.
struct BoardSize {
    int cols = 10, rows = 7;
    friend bool operator==(BoardSize, BoardSize) = default;
};
inline constexpr std::array<BoardSize, 4> kBoardSizes{{{8, 5}, {10, 7}, {14, 8}, {18, 10}}};
// "14x8"; and back (false for a text that is not one of kBoardSizes).
std::string sizeName(BoardSize s);
bool sizeOf(const std::string& name, BoardSize& out);

// The tile sets, by stored name; the first is the animals, the default.
inline constexpr std::array<const char*, 3> kTilesets{"animals", "fruit", "sea"};
// The image of kind `n` (1..20) of a set: "icons/icon_07" for the animals,
// "icons_fruit/icon_07" for the others. An unknown set draws the animals.
std::string tileImage(const std::string& set, int n);

// The stored choices; Classic, 10 x 7 and the animals where none (or a bad one) is stored.
Mode chosenMode(const eng::SettingsStore& st);
BoardSize chosenSize(const eng::SettingsStore& st, Mode m);  // 10 x 7 for Classic
std::string chosenTileset(const eng::SettingsStore& st);
void chooseMode(eng::World& w, Mode m);
void chooseSize(eng::World& w, Mode m, BoardSize s);  // ignored for Classic
void chooseTileset(eng::World& w, const std::string& set);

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

// The accessibility panel's choices, as they are in force now (put there by apply() and
// by each choose...); read by whatever draws, moves or times the game.
struct Access {
    bool highContrast = false;  // tiles outlined on a plain light field, texts on plates
    bool reduceMotion = false;  // no shake, glide or flight: short fades instead
    int clockPace = 100;        // Classic's level clock runs at 100 / clockPace
    bool holdToggle = false;    // a second tap on the selected tile lights its kind
};
inline Access access;
// The longest an animation may last with reduced motion, seconds.
inline constexpr float kReducedMotionSeconds = 0.2f;
inline constexpr std::array<int, 3> kClockPaces{100, 150, 200};

// Stored, and put in force at once. A pace that is not one of kClockPaces is ignored.
bool highContrast(eng::World& w);
void chooseHighContrast(eng::World& w, bool on);
bool reduceMotion(eng::World& w);
void chooseReduceMotion(eng::World& w, bool on);
// What the system asks for (a browser's prefers-reduced-motion): in force while the
// player has made no choice of their own in the panel; not stored.
void systemReducesMotion(eng::World& w, bool on);
inline bool systemReducedMotion = false;
int clockPacePercent(const eng::SettingsStore& st);  // 100 where none or a bad one is stored
void chooseClockPace(eng::World& w, int percent);
// The Classic game in play's pace (Keys::gamePace), in percent; 100 where none is stored.
int gamePace(const eng::SettingsStore& st);
// A Classic game starts (`fresh`) or goes on: its pace becomes the chosen one, or stays
// the slower one it already had, so a game is never counted as plainer than it was.
// Returns the pace in percent.
int startGamePace(eng::SettingsStore& st, bool fresh);
// The player's keys (Keys::key(action) holds a key's name), put in force by apply().
// chooseKey binds one (a key another action had swaps the two) and stores them all.
void chooseKey(eng::World& w, eng::Key action, const std::string& key);
void resetKeys(eng::World& w);
bool holdToggle(eng::World& w);
void chooseHoldToggle(eng::World& w, bool on);

}  // namespace choices
