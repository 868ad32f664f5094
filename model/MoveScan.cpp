#include "model/MoveScan.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "model/PathSearch.h"
#include "model/Rules.h"

namespace model {

namespace {

int towards(int from, int to) {
    return to > from ? 1 : -1;
}

// findPath's answer without building its lists: the same candidates in the same order.
class Joinable {
  public:
    Joinable(const Grid<int>& m_pole, int x1, int y1, int x2, int y2)
        : m_pole_(m_pole), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {}

    bool run() const {
        return tryDirection(-1, 0) || tryDirection(1, 0) || tryDirection(0, 1) ||
               tryDirection(0, -1);
    }

  private:
    bool isFree(int y, int x) const { return (y == y2_ && x == x2_) || m_pole_(y, x) == 0; }
    bool clear(int y, int x, int dy, int dx, int len) const {
        for (int k = 1; k <= len; ++k)
            if (!isFree(y + k * dy, x + k * dx)) return false;
        return true;
    }

    bool tryDirection(int dy, int dx) const {
        const bool vertical = dx == 0;
        for (int n = 0;; ++n) {
            const int ey = y1_ + n * dy;
            const int ex = x1_ + n * dx;
            if (n > 0 && (!m_pole_.contains(ey, ex) || !isFree(ey, ex))) return false;
            if (vertical ? ex == x2_ : ey == y2_) {
                if (ey == y2_ && ex == x2_) return true;
                continue;
            }
            const int sy = vertical ? 0 : towards(ey, y2_);
            const int sx = vertical ? towards(ex, x2_) : 0;
            const int len2 = vertical ? std::abs(x2_ - ex) : std::abs(y2_ - ey);
            if (!clear(ey, ex, sy, sx, len2)) continue;
            const int ty = ey + len2 * sy;
            const int tx = ex + len2 * sx;
            if (ty == y2_ && tx == x2_) return true;
            const int uy = vertical ? towards(ty, y2_) : 0;
            const int ux = vertical ? 0 : towards(tx, x2_);
            const int len3 = vertical ? std::abs(y2_ - ty) : std::abs(x2_ - tx);
            if (clear(ty, tx, uy, ux, len3)) return true;
        }
    }

    const Grid<int>& m_pole_;
    const int x1_, y1_, x2_, y2_;
};

}  // namespace

bool pathExists(const Grid<int>& m_pole, int x1, int y1, int x2, int y2) {
    return Joinable(m_pole, x1, y1, x2, y2).run();
}

MoveScanResult scanMoves(std::span<const CellState> cells, const Grid<int>& m_pole,
                         std::vector<int>& l_x, std::vector<int>& l_y, const Rules* rules) {
    // The classic rule is asked directly (the common case, and the hot one); its walled-in
    // shortcut holds for any path that runs through empty places.
    const bool classic = rules == nullptr || rules == &classicRules();
    const int x_size = m_pole.cols() - 2;
    const int y_size = m_pole.rows() - 2;
    assert(cells.size() == static_cast<size_t>(x_size * y_size));
    const int total = x_size * y_size;
    // Scratch kept per thread, so a scan allocates nothing once warmed up.
    thread_local std::vector<int> head, next;
    thread_local std::vector<signed char> open;
    // The active cells of each icon chained in board order: the second cell of a probe
    // runs over equal ones only.
    int least = 0, most = 0;
    for (int n = 0; n < total; ++n)
        if (cells[n].active) {
            least = std::min(least, cells[n].icon);
            most = std::max(most, cells[n].icon);
        }
    auto kind = [&](int n) { return static_cast<size_t>(cells[n].icon - least); };
    head.assign(static_cast<size_t>(most - least) + 1, -1);
    next.resize(static_cast<size_t>(total));
    for (int n = total - 1; n >= 0; --n) {
        if (!cells[n].active) continue;
        next[n] = head[kind(n)];
        head[kind(n)] = n;
    }
    // A path leaves its first cell and enters its target through an empty neighbour,
    // unless the two are neighbours: a cell walled in on four sides (the common case on
    // a full board) joins only an equal neighbour, and needs no search. Found on demand.
    open.assign(static_cast<size_t>(total), -1);
    auto isOpen = [&](int n) {
        if (open[n] < 0) {
            const int y = n / x_size + 1;
            const int x = n % x_size + 1;
            open[n] = m_pole(y - 1, x) == 0 || m_pole(y + 1, x) == 0 || m_pole(y, x - 1) == 0 ||
                      m_pole(y, x + 1) == 0;
        }
        return open[n] != 0;
    };
    MoveScanResult scan;
    for (int a = 0; a < total && !scan.turn_on; ++a) {
        if (!cells[a].active) continue;
        const int ax = a % x_size + 1, ay = a / x_size + 1;
        for (int b = head[kind(a)]; b >= 0; b = next[b]) {
            if (b == a) continue;
            scan.PRO1 = a;
            scan.PRO2 = b;
            ++scan.count;
            const int bx = b % x_size + 1, by = b / x_size + 1;
            const bool neighbours = std::abs(ax - bx) + std::abs(ay - by) == 1;
            if (!neighbours && (!isOpen(a) || !isOpen(b))) continue;
            if (classic ? Joinable(m_pole, ax, ay, bx, by).run()
                        : rules->joins(m_pole, ax, ay, bx, by)) {
                scan.turn_on = true;
                break;
            }
        }
    }
    // The lists as the probe of the pair named last leaves them.
    if (scan.count > 0 && !classic)
        rules->join(m_pole, scan.PRO1 % x_size + 1, scan.PRO1 / x_size + 1, scan.PRO2 % x_size + 1,
                    scan.PRO2 / x_size + 1, l_x, l_y);
    else if (scan.count > 0)
        findPath(m_pole, scan.PRO1 % x_size + 1, scan.PRO1 / x_size + 1, scan.PRO2 % x_size + 1,
                 scan.PRO2 / x_size + 1, l_x, l_y);
    return scan;
}

}  // namespace model
