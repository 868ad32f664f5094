// Every key of the settings store, spelled once. Board keys are the prefix, then the
// row, then the column, in plain decimal with no separator (row 3, column 7: icon37).
#pragma once
#include <string>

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

namespace detail {
inline std::string cellKey(const char* what, int i, int j) {
    return what + std::to_string(i) + std::to_string(j);
}
// Every cell's keys of a board up to 10 x 10, made once: a board save names 140 of them.
struct CellKeys {
    std::string icon[10][10], active[10][10];
    CellKeys() {
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j) {
                icon[i][j] = cellKey("icon", i, j);
                active[i][j] = cellKey("active", i, j);
            }
    }
};
inline const CellKeys& cellKeys() {
    static const CellKeys keys;
    return keys;
}
inline bool inCellTable(int i, int j) {
    return unsigned(i) < 10 && unsigned(j) < 10;
}
}  // namespace detail

inline std::string icon(int i, int j) {
    if (detail::inCellTable(i, j)) return detail::cellKeys().icon[i][j];
    return detail::cellKey("icon", i, j);
}
inline std::string active(int i, int j) {
    if (detail::inCellTable(i, j)) return detail::cellKeys().active[i][j];
    return detail::cellKey("active", i, j);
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
// Stars of a level ("level5"), not the same key as the plain "level".
inline std::string levelStars(int id) {
    return "level" + std::to_string(id);
}

}  // namespace Keys
