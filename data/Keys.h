// Every key of the settings store, spelled once. Board keys are the prefix, then the
// row, then the column, in plain decimal with no separator (row 3, column 7: icon37).
#pragma once
#include <string>

#include "model/SavedGame.h"

namespace Keys {

inline constexpr const char* one = "one";
inline constexpr const char* newgames = "newgames";
inline constexpr const char* newLevel = "new";  // the saved level was won
inline constexpr const char* level = "level";
inline constexpr const char* money = "money";
inline constexpr const char* moneyr = "moneyr";
inline constexpr const char* levelr = "levelr";
inline constexpr const char* timer1 = "timer1";
inline constexpr const char* timer2 = "timer2";
inline constexpr const char* combo = "combo";
inline constexpr const char* screen = "screen";
inline constexpr const char* lastPosition = "lastPosition";
inline constexpr const char* policy_accept = "policy_accept";
inline constexpr const char* soundVolume = "soundVolume";
inline constexpr const char* musicVolume = "musicVolume";
inline constexpr const char* isSound = "isSound";
inline constexpr const char* isMusic = "isMusic";
inline constexpr const char* score = "score";
inline constexpr const char* gold = "gold";
inline constexpr const char* maxLevel = "maxLevel";
// The best-games table and its counts.
inline constexpr const char* bestCount = "bestCount";
inline constexpr const char* gamesPlayed = "gamesPlayed";
inline constexpr const char* bestCombo = "bestCombo";
// 1: only boards the solver can clear are dealt and reshuffled.
inline constexpr const char* solvable = "solvable";
// The window filled the screen when the game last ran (1) or not (0 or absent).
inline constexpr const char* fullscreen = "fullscreen";
// The language the player chose in the settings, by its English name ("German"); absent
// until then, so the system's language rules. --lang and the driver's lang win over it.
inline constexpr const char* language = "language";
// The text size the player chose, in percent: 100, 125 or 150 (anything else reads as 100).
inline constexpr const char* textSize = "textSize";
// The way to play the menu's Play and the chooser start ("classic", "journey",
// "relaxed"), the board size of each mode that has one ("14x8"), and the tile set.
inline constexpr const char* mode = "mode";
inline constexpr const char* journeySize = "journey.size";
inline constexpr const char* relaxedSize = "relaxed.size";
inline constexpr const char* tileset = "tileset";
// The accessibility panel: 1 or 0 (absent is off) for the high-contrast theme, reduced
// motion and the toggle that stands for a hold; Classic's clock pace in percent (100,
// 150, 200; anything else reads as 100).
inline constexpr const char* highContrast = "highContrast";
inline constexpr const char* reduceMotion = "reduceMotion";
inline constexpr const char* holdToggle = "holdToggle";
inline constexpr const char* clockPace = "clockPace";
// The pace the Classic game in play is played at, in percent: the slowest its levels
// have had (a game started at 150 % stays a 150 % game).
inline constexpr const char* gamePace = "gamePace";

// The classic board's keys, as the saved-game codec writes them.
inline std::string icon(int i, int j) {
    return model::SavedGame().iconKey(i, j);
}
inline std::string active(int i, int j) {
    return model::SavedGame().activeKey(i, j);
}

// The n-th best game (0 the best): levels completed, money, date.
inline std::string bestLevels(int n) {
    return "bestLevels" + std::to_string(n);
}
inline std::string bestMoney(int n) {
    return "bestMoney" + std::to_string(n);
}
inline std::string bestDate(int n) {
    return "bestDate" + std::to_string(n);
}
// The key the player chose for an action ("keys.left" = "A"); absent: the default.
inline std::string key(const std::string& action) {
    return "keys." + action;
}
// Its clock pace in percent; absent for a game at the plain pace.
inline std::string bestPace(int n) {
    return "bestPace" + std::to_string(n);
}
// Stars of a level ("level5"), not the same key as the plain "level".
inline std::string levelStars(int id) {
    return "level" + std::to_string(id);
}

}  // namespace Keys
