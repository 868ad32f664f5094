/*
 * Chooses how many icon kinds a level has and spreads pairs of them over a list of cells. Kinds
 * are drawn by weights that shrink with use, which evens out the deal, and cells are drawn from a
 * shrinking list, so none is filled twice.
 */
#include "model/Deal.h"

#include <algorithm>
#include <cassert>

namespace model {

int iconKinds(int level) {
    return int(std::clamp<int64_t>(int64_t(level) + 8, kFewestKinds, kMostKinds));
}

Deal dealPairs(int pairs, int cells, int kinds, eng::Random& rnd) {
    assert(kinds >= 1 && cells >= 0);
    Deal d;
    d.icons.assign(size_t(cells), 0);
    d.veroy.assign(size_t(kinds), kDealWeight);
    std::vector<int> undealt(static_cast<size_t>(cells));
    for (int n = 0; n < cells; ++n)
        undealt[size_t(n)] = n;
    for (int pair = 0; pair < pairs; ++pair) {
        int k = 0;
        for (int draw = 0; draw < kDealDraws; ++draw) {
            k = rnd.range(0, kinds);
            // A kind's chance falls from 50 to 25 to 12.5 per cent as it is accepted.
            if (rnd.range(0.0f, 100.0f) < d.veroy[size_t(k)]) {
                d.veroy[size_t(k)] *= 0.5f;
                break;
            }
        }
        for (int twice = 0; twice < 2 && !undealt.empty(); ++twice) {
            int n = rnd.range(0, int(undealt.size()));
            // k counts from 0, while icon 0 means an empty cell, hence the + 1.
            d.icons[size_t(undealt[size_t(n)])] = k + 1;
            undealt.erase(undealt.begin() + n);
        }
    }
    return d;
}

}  // namespace model
