#include "model/PathSearch.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace model {

namespace {

struct Step {
    int dy, dx;
};

// This order, not path length, decides which path gets drawn.
constexpr Step kFirstSegment[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

int towards(int from, int to) {
    return to > from ? 1 : -1;
}

class Search {
  public:
    Search(const Grid<int>& m_pole, int x1, int y1, int x2, int y2, std::vector<int>& l_x,
           std::vector<int>& l_y)
        : m_pole_(m_pole), x1_(x1), y1_(y1), x2_(x2), y2_(y2), l_x_(l_x), l_y_(l_y) {}

    bool run() {
        for (const Step d : kFirstSegment) {
            if (tryDirection(d)) return true;
        }
        return false;
    }

  private:
    // The target holds an icon, yet a segment may end on it.
    bool isFree(int y, int x) const { return (y == y2_ && x == x2_) || m_pole_(y, x) == 0; }
    bool isTarget(int y, int x) const { return y == y2_ && x == x2_; }

    void append(int y, int x) {
        l_x_.push_back(x);
        l_y_.push_back(y);
    }
    void takeBack(int coun) {
        L_DEL(l_x_, coun);
        L_DEL(l_y_, coun);
    }

    // Appends up to `len` places from (y, x) onwards; returns how many were free in a row.
    int walk(int y, int x, int dy, int dx, int len) {
        for (int k = 1; k <= len; ++k) {
            const int py = y + k * dy;
            const int px = x + k * dx;
            if (!isFree(py, px)) return k - 1;
            append(py, px);
        }
        return len;
    }

    bool tryDirection(Step d) {
        l_x_.clear();
        l_y_.clear();
        append(y1_, x1_);
        const bool vertical = d.dx == 0;
        for (int n = 0;; ++n) {
            const int ey = y1_ + n * d.dy;
            const int ex = x1_ + n * d.dx;
            if (n > 0) {
                if (!m_pole_.contains(ey, ex) || !isFree(ey, ex)) return false;
                append(ey, ex);
            }
            // Already in line with the target: only the target itself ends here.
            if (vertical ? ex == x2_ : ey == y2_) {
                if (isTarget(ey, ex)) return true;
                continue;
            }
            // The second segment turns across d towards the target's column (row).
            const int sy = vertical ? 0 : towards(ey, y2_);
            const int sx = vertical ? towards(ex, x2_) : 0;
            const int len2 = vertical ? std::abs(x2_ - ex) : std::abs(y2_ - ey);
            const int placed2 = walk(ey, ex, sy, sx, len2);
            if (placed2 < len2) {
                takeBack(placed2);
                continue;
            }
            const int ty = ey + len2 * sy;
            const int tx = ex + len2 * sx;
            if (isTarget(ty, tx)) return true;
            // The third segment runs along the target's column (row) to the target.
            const int uy = vertical ? towards(ty, y2_) : 0;
            const int ux = vertical ? 0 : towards(tx, x2_);
            const int len3 = vertical ? std::abs(y2_ - ty) : std::abs(x2_ - tx);
            const int placed3 = walk(ty, tx, uy, ux, len3);
            if (placed3 == len3) return true;
            takeBack(placed3 + placed2);
        }
    }

    const Grid<int>& m_pole_;
    const int x1_, y1_, x2_, y2_;
    std::vector<int>& l_x_;
    std::vector<int>& l_y_;
};

}  // namespace

bool findPath(const Grid<int>& m_pole, int x1, int y1, int x2, int y2, std::vector<int>& l_x,
              std::vector<int>& l_y) {
    assert(m_pole.contains(y1, x1) && m_pole.contains(y2, x2));
    assert(x1 != x2 || y1 != y2);
    return Search(m_pole, x1, y1, x2, y2, l_x, l_y).run();
}

void L_DEL(std::vector<int>& list, int coun) {
    for (; coun > 0 && !list.empty(); --coun)
        list.pop_back();
}

std::size_t pathCapacity(const Grid<int>& m_pole) {
    // The first cell, then at most a full first segment, a crossing and a return.
    const int r = m_pole.rows();
    const int c = m_pole.cols();
    return static_cast<std::size_t>(std::max(0, r + c + std::max(r, c) - 2));
}

}  // namespace model
