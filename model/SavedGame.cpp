/*
 * Translates a game to and from a store's typed values, with one key scheme for the classic board
 * and a prefixed one for other games. Cells are named through iconKey and activeKey and single
 * values through key, so writing and reading agree. readBoard validates nothing; playable inspects
 * the same stored cells and is the test to make before that board is used.
 */
#include "model/SavedGame.h"

#include <vector>

#include "model/Play.h"

namespace model {

SavedGame::SavedGame() : shape_(kClassicShape) {}

SavedGame::SavedGame(Shape shape, std::string prefix) : shape_(shape), prefix_(std::move(prefix)) {}

namespace {
// Every cell's keys of a board up to 10 x 10, made once.
struct ClassicKeys {
    std::string icon[10][10], active[10][10];
    ClassicKeys() {
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j) {
                icon[i][j] = "icon" + std::to_string(i) + std::to_string(j);
                active[i][j] = "active" + std::to_string(i) + std::to_string(j);
            }
    }
};
const ClassicKeys& classicKeys() {
    static const ClassicKeys keys;
    return keys;
}
}  // namespace

// Both indices must be 0 to 9, as the array access is unchecked. The returned reference stays good
// because the table is static.
const std::string& SavedGame::classicIconKey(int i, int j) {
    return classicKeys().icon[i][j];
}
const std::string& SavedGame::classicActiveKey(int i, int j) {
    return classicKeys().active[i][j];
}

std::string SavedGame::cellKey(const char* what, int i, int j) const {
    // The classic board's rows and columns are single digits: its keys cannot collide.
    if (classic()) return what + std::to_string(i) + std::to_string(j);
    // Without the dots, row 1 column 11 and row 11 column 1 would both end in 111.
    std::string k = prefix_;
    k += '.';
    k += what;
    k += '.';
    k += std::to_string(i);
    k += '.';
    k += std::to_string(j);
    return k;
}

std::string SavedGame::iconKey(int i, int j) const {
    // The unsigned cast turns a negative index into a huge number, so one comparison checks both
    // ends of the range.
    if (classic() && unsigned(i) < 10 && unsigned(j) < 10) return classicIconKey(i, j);
    return cellKey("icon", i, j);
}
std::string SavedGame::activeKey(int i, int j) const {
    if (classic() && unsigned(i) < 10 && unsigned(j) < 10) return classicActiveKey(i, j);
    return cellKey("active", i, j);
}

std::string SavedGame::key(const char* name) const {
    if (classic()) return name;
    return prefix_ + "." + name;
}

void SavedGame::writeBoard(SaveStore& st, const Board& b) const {
    if (!classic()) st.setInt(key("version"), kSaveVersion);
    for (int i = 0; i < shape_.rows; ++i)
        for (int j = 0; j < shape_.cols; ++j) {
            const CellState& c = b.at(b.place(i, j));
            st.setInt(iconKey(i, j), c.icon);
            st.setInt(activeKey(i, j), c.active ? 1 : 0);
        }
}

Board SavedGame::readBoard(const SaveStore& st) const {
    Board b(shape_);
    for (int i = 0; i < shape_.rows; ++i)
        for (int j = 0; j < shape_.cols; ++j) {
            // Any value but 1 counts as removed, the same test playable makes.
            const bool active = st.getInt(activeKey(i, j)) == 1;
            b.set(b.place(i, j), active ? st.getInt(iconKey(i, j)) : 0, active);
        }
    return b;
}

bool SavedGame::playable(const SaveStore& st, int kinds) const {
    if (!classic() && st.getInt(key("version")) != kSaveVersion) return false;
    // Slot 0 stays zero, since icons start at 1: 5 kinds need 6 slots. A negative count is raised
    // to 0, and then any active tile fails the range check, which also guards the index below.
    std::vector<int> counts(size_t(std::max(kinds, 0)) + 1, 0);
    int active = 0;
    for (int i = 0; i < shape_.rows; ++i)
        for (int j = 0; j < shape_.cols; ++j) {
            if (st.getInt(activeKey(i, j)) != 1) continue;
            const int icon = st.getInt(iconKey(i, j));
            if (icon < 1 || icon > kinds) return false;
            ++counts[size_t(icon)];
            ++active;
        }
    if (active == 0) return false;
    for (int c : counts)
        if (c % 2 != 0) return false;
    return true;
}

void SavedGame::writeLevel(SaveStore& st, const Play& p) const {
    st.setInt(key("level"), p.LEVEL);
    st.setInt(key("money"), p.SCORE);
    st.setFloat(key("timer1"), p.timer1);
    st.setFloat(key("timer2"), p.timer2);
    st.setInt(key("combo"), p.combo);
}

void SavedGame::readLevel(const SaveStore& st, Play& p) const {
    // The level comes first because the plan derives the full time and the kinds from it, so
    // p.plan must already be set. tim_count and play_combo are not touched.
    p.LEVEL = storedLevel(st.getInt(key("level")));
    p.SCORE = storedMoney(st.getInt(key("money")));
    const float full = p.plan.fullTime(p.LEVEL);
    const std::string t1 = key("timer1"), t2 = key("timer2"), c = key("combo");
    // Asking hasFloat first keeps a missing clock apart from a stored 0.
    p.timer1 = st.hasFloat(t1) ? storedLevelClock(st.getFloat(t1), full) : full;
    p.timer2 = st.hasFloat(t2) ? storedComboClock(st.getFloat(t2)) : kComboWindow;
    p.combo = st.hasInt(c) ? storedCombo(st.getInt(c)) : 0;
    p.ico_count = p.plan.kinds(p.LEVEL);
}

}  // namespace model
