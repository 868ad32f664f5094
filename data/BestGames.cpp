/*
 * Keeps a sorted table of ended games, a count of games and a best chain under separate keys of
 * the settings store. Recording a game reads the whole table with its values clamped, inserts the
 * new entry in memory and writes every row back before the row count. Out-of-range values in the
 * rows are therefore replaced the next time a game is recorded. The prefix decides which table's
 * keys are touched.
 */
#include "data/BestGames.h"

#include <algorithm>
#include <climits>
#include <ctime>

#include "data/Keys.h"

using eng::SettingsStore;

namespace BestGames {

namespace {
constexpr size_t kDateLength = 10;

// A stored pace: 150 or 200; anything else (none) is the plain 100.
int paceOf(const SettingsStore& st, const std::string& key) {
    int p = st.getInt(key);
    return p == 150 || p == 200 ? p : 100;
}

// Equal entries compare false both ways, as the sort and the binary search require. Date and pace
// play no part.
bool better(const Entry& a, const Entry& b) {
    if (a.levels != b.levels) return a.levels > b.levels;
    return a.money > b.money;
}

std::string under(const std::string& prefix, const std::string& key) {
    return keyUnder(prefix, key);
}
}  // namespace

std::string keyUnder(const std::string& prefix, const std::string& key) {
    return prefix.empty() ? key : prefix + "." + key;
}

bool hasGames(const SettingsStore& st, const std::string& prefix) {
    return gamesPlayed(st, prefix) > 0 || st.getInt(under(prefix, Keys::bestCount)) > 0 ||
           bestCombo(st, prefix) > 0;
}

// The row count is clamped before the loop: a stored 25 reads ten rows, a stored -3 none.
std::vector<Entry> read(const SettingsStore& st, const std::string& prefix) {
    int n = std::clamp(st.getInt(under(prefix, Keys::bestCount)), 0, kKept);
    std::vector<Entry> list;
    for (int k = 0; k < n; ++k) {
        Entry e{std::max(st.getInt(under(prefix, Keys::bestLevels(k))), 0),
                std::max(st.getInt(under(prefix, Keys::bestMoney(k))), 0),
                st.getString(under(prefix, Keys::bestDate(k))).substr(0, kDateLength),
                paceOf(st, under(prefix, Keys::bestPace(k)))};
        list.push_back(e);
    }
    // An edited store must still show a sorted table.
    std::stable_sort(list.begin(), list.end(), better);
    return list;
}

void recordGame(SettingsStore& st, const Entry& ended, const std::string& prefix) {
    Entry game = ended;
    // Only the table without a prefix takes a missing pace from the game in play.
    if (game.pace == 0) game.pace = prefix.empty() ? paceOf(st, Keys::gamePace) : 100;
    std::vector<Entry> list = read(st, prefix);
    // Finds the first entry the new game beats. With 12 levels/300, 9/500 and 9/200 stored, a new
    // 9/500 lands third.
    auto at = std::upper_bound(list.begin(), list.end(), game, better);
    list.insert(at, game);
    // The entry dropped here may be the new game itself.
    if (list.size() > size_t(kKept)) list.resize(size_t(kKept));
    for (size_t k = 0; k < list.size(); ++k) {
        st.setInt(under(prefix, Keys::bestLevels(int(k))), list[k].levels);
        st.setInt(under(prefix, Keys::bestMoney(int(k))), list[k].money);
        st.setString(under(prefix, Keys::bestDate(int(k))), list[k].date.substr(0, kDateLength));
        st.setInt(under(prefix, Keys::bestPace(int(k))), list[k].pace == 0 ? 100 : list[k].pace);
    }
    st.setInt(under(prefix, Keys::bestCount), int(list.size()));
    int played = gamesPlayed(st, prefix);
    // The count stays at INT_MAX, since adding one would overflow.
    st.setInt(under(prefix, Keys::gamesPlayed), played == INT_MAX ? played : played + 1);
}

int gamesPlayed(const SettingsStore& st, const std::string& prefix) {
    return std::max(st.getInt(under(prefix, Keys::gamesPlayed)), 0);
}

int bestCombo(const SettingsStore& st, const std::string& prefix) {
    return std::max(st.getInt(under(prefix, Keys::bestCombo)), 0);
}

void noteCombo(SettingsStore& st, int combo, const std::string& prefix) {
    if (combo > bestCombo(st, prefix)) st.setInt(under(prefix, Keys::bestCombo), combo);
}

std::string today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char b[16];
    std::strftime(b, sizeof b, "%Y-%m-%d", &local);
    return b;
}

}  // namespace BestGames
