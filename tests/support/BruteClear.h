// The plainest answer to "can this board be cleared?": every order of removal, each pair
// joined by the rules at its moment and the rules' movement applied after it, no shortcut.
// Positions found hopeless are remembered by their tiles, which saves time and nothing
// else. The reference the solvers are checked against on small boards.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "model/Board.h"
#include "model/Rules.h"

namespace testing_support {

inline std::string tilesOf(const model::Board& b) {
    std::string k(size_t(b.places()), '\0');
    for (int n = 0; n < b.places(); ++n)
        k[size_t(n)] = b.at(n).active ? char(b.at(n).icon) : '\0';
    return k;
}

inline bool bruteClears(const model::Board& b, const model::Rules& rules,
                        std::set<std::string>& hopeless) {
    if (b.left() == 0) return true;
    if (hopeless.contains(tilesOf(b))) return false;
    for (int a = 0; a < b.places(); ++a)
        for (int c = a + 1; c < b.places(); ++c) {
            if (!b.at(a).active || !b.at(c).active || b.at(a).icon != b.at(c).icon) continue;
            if (!rules.joins(b.padded(), b.paddedCol(a), b.paddedRow(a), b.paddedCol(c),
                             b.paddedRow(c)))
                continue;
            model::Board next = b;
            next.take(a);
            next.take(c);
            std::vector<model::TileMove> moved;
            rules.afterRemoval(next, a, c, moved);
            if (bruteClears(next, rules, hopeless)) return true;
        }
    hopeless.insert(tilesOf(b));
    return false;
}

inline bool bruteClears(const model::Board& b, const model::Rules& rules) {
    std::set<std::string> hopeless;
    return bruteClears(b, rules, hopeless);
}

}  // namespace testing_support
