// The numbers of a level, as pure functions: the board's size, its full time, how
// money, level and combo grow, the combo chain's step, and the ranges a stored value is
// brought into when it is read. Sums saturate: no value read from the store or earned
// in play can overflow.
#pragma once
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace model {

// The board: 10 columns by 7 rows, 35 pairs.
inline constexpr int kColumns = 10;
inline constexpr int kRows = 7;

inline constexpr int kFirstLevelTime = 300;
inline constexpr int kTimeStepPerLevel = 5;
// The shortest level: 35 pairs in a minute, about 1.7 s a pair, is a brisk pace that
// a player can still keep (the combo window alone is 5 s). Reached at level 49.
inline constexpr int kShortestLevelTime = 60;
inline constexpr float kComboWindow = 5;
// Time bought with the extra-time bonus may stand above the level's time; a stored
// clock is allowed this much above it, so a real save keeps its bought time and a
// damaged one still runs out.
inline constexpr float kMostBoughtTime = 3600;

inline int64_t clampToInt(int64_t v, int64_t lo = INT_MIN) {
    return std::clamp<int64_t>(v, lo, INT_MAX);
}

// 300 - 5 x (level - 1) seconds, never below the shortest level time.
inline float levelTime(int n) {
    int64_t t = kFirstLevelTime - int64_t(kTimeStepPerLevel) * (int64_t(n) - 1);
    return float(std::clamp<int64_t>(t, kShortestLevelTime, kFirstLevelTime));
}

// Money after adding `amount` (which may be negative): 0 to INT_MAX.
inline int addMoney(int money, int64_t amount) {
    return int(std::clamp<int64_t>(int64_t(money) + amount, 0, INT_MAX));
}

// The points of the n-th removal of a chain: 10 x n.
inline int64_t chainPoints(int combo) {
    return 10 * int64_t(combo);
}

inline int nextCount(int n) {
    return n == INT_MAX ? n : n + 1;
}

// One removal's step of the combo chain.
struct ChainStep {
    int combo = 0;               // the chain after this removal
    bool restartWindow = false;  // the window is set to kComboWindow and counts down
    bool popUp = false;          // the combo pop-up plays
    bool showCount = false;      // "L_combo" shows "X" and the chain
    int64_t points = 0;          // what the removal earns
};

// A tapped or hinted pair starts the window on the first removal of a chain and shows
// the pop-up on the second; the bomb does neither (a first removal by the bomb leaves
// a chain of 1 that does not count down). From the second removal on, both set the
// window afresh and show the count.
inline ChainStep chainStep(int combo, bool byBomb) {
    ChainStep s;
    s.combo = nextCount(combo);
    s.showCount = s.combo >= 2;
    s.restartWindow = s.showCount || (!byBomb && combo == 0);
    s.popUp = !byBomb && s.combo == 2;
    s.points = chainPoints(s.combo);
    return s;
}

// The combo bar's length for the time left in the window.
inline float comboBar(float timer2) {
    return timer2 / kComboWindow;
}

// ---- stored values brought into range ----

inline int storedLevel(int v) {
    return std::max(v, 1);
}
inline int storedMoney(int v) {
    return std::max(v, 0);
}
inline int storedCombo(int v) {
    return std::max(v, 0);
}
// The level clock: finite, above 0, up to the level's time plus bought time. A saved
// game never holds a clock at 0 or below (that level was lost), so that, like any damage,
// gives the full time rather than a level lost on its first frame.
inline float storedLevelClock(float v, float levelTime) {
    if (!std::isfinite(v) || v <= 0) return levelTime;
    return std::clamp(v, 0.0f, levelTime + kMostBoughtTime);
}
// The combo window: finite, 0 to 5 s.
inline float storedComboClock(float v) {
    if (!std::isfinite(v)) return kComboWindow;
    return std::clamp(v, 0.0f, kComboWindow);
}
// The record: money 0 and up, levels 0 and up.
inline int storedRecord(int v) {
    return std::max(v, 0);
}

}  // namespace model
