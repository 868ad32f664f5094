/*
 * Gives rule sets a default yes-or-no join test and a default deal, and answers the classic rules
 * by handing both join questions to the path search.
 */
#include "model/Rules.h"

#include "model/ClearableDeal.h"
#include "model/MoveScan.h"
#include "model/PathSearch.h"

namespace model {

bool Rules::joins(const Grid<int>& m_pole, int x1, int y1, int x2, int y2) const {
    std::vector<int> lx, ly;
    return join(m_pole, x1, y1, x2, y2, lx, ly);
}

Deal Rules::deal(Shape shape, int kinds, eng::Random& rnd, bool clearable, bool* clears,
                 int* redraws) const {
    if (clearable) {
        ClearableDeal c = dealClearable(shape.rows, shape.cols, kinds, rnd, this);
        if (clears) *clears = c.clears;
        if (redraws) *redraws = c.redraws;
        return std::move(c.deal);
    }
    // Set without a search in this branch, so true here is no proof that the board can be cleared.
    if (clears) *clears = true;
    if (redraws) *redraws = 0;
    return dealPairs(shape.places() / 2, shape.places(), kinds, rnd);
}

bool ClassicRules::join(const Grid<int>& m_pole, int x1, int y1, int x2, int y2,
                        std::vector<int>& l_x, std::vector<int>& l_y) const {
    return findPath(m_pole, x1, y1, x2, y2, l_x, l_y);
}

bool ClassicRules::joins(const Grid<int>& m_pole, int x1, int y1, int x2, int y2) const {
    return pathExists(m_pole, x1, y1, x2, y2);
}

// Built on the first call; Solver compares addresses with this one object to pick its direct path
// search.
const Rules& classicRules() {
    static const ClassicRules rules;
    return rules;
}

}  // namespace model
