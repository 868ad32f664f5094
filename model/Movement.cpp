#include "model/Movement.h"

#include <array>

namespace model {

namespace {

constexpr std::array<std::string_view, std::size(kMovements)> kNames = {
    "none", "down", "up", "left", "right", "in", "out", "rows-in", "rows-out",
};

// The places a removed place's tiles close up along: start, start + step, ...; tiles
// slide towards the start.
struct Segment {
    int start = 0;
    int step = 0;
    int length = 0;
    bool operator==(const Segment&) const = default;
};

// A line of `count` places from `first` by `step`, split for the halves: the first half
// takes the middle on an odd count.
Segment half(int first, int step, int count, int index, bool towardsMiddle) {
    const int h = (count + 1) / 2;
    const bool firstHalf = index < h;
    const int lo = firstHalf ? 0 : h;              // the half's first index
    const int hi = firstHalf ? h - 1 : count - 1;  // ... and last
    // Towards the middle the first half closes on its last index, the second on its first.
    const bool fromLo = towardsMiddle ? !firstHalf : firstHalf;
    if (fromLo) return {first + lo * step, step, hi - lo + 1};
    return {first + hi * step, -step, hi - lo + 1};
}

Segment segmentOf(Movement m, const Board& b, int place) {
    const int i = place / b.cols(), j = place % b.cols();
    const int rowStart = b.place(i, 0), colStart = b.place(0, j);
    const int cols = b.cols(), rows = b.rows();
    switch (m) {
        case Movement::None:
            break;
        case Movement::Down:
            return {b.place(rows - 1, j), -cols, rows};
        case Movement::Up:
            return {colStart, cols, rows};
        case Movement::Left:
            return {rowStart, 1, cols};
        case Movement::Right:
            return {b.place(i, cols - 1), -1, cols};
        case Movement::In:
            return half(rowStart, 1, cols, j, true);
        case Movement::Out:
            return half(rowStart, 1, cols, j, false);
        case Movement::RowsIn:
            return half(colStart, cols, rows, i, true);
        case Movement::RowsOut:
            return half(colStart, cols, rows, i, false);
    }
    return {place, 0, 0};
}

// Slides the tiles of a segment to its start, nearest first, so each lands on an empty
// place.
void closeUp(Board& b, const Segment& s, std::vector<TileMove>& moved) {
    int to = 0;
    for (int k = 0; k < s.length; ++k) {
        const int from = s.start + k * s.step;
        if (!b.at(from).active) continue;
        if (k != to) {
            const int dest = s.start + to * s.step;
            b.set(dest, b.at(from).icon, true);
            b.set(from, 0, false);
            moved.push_back({from, dest});
        }
        ++to;
    }
}

}  // namespace

std::string_view movementName(Movement m) {
    return kNames[size_t(m)];
}

std::optional<Movement> movementFromName(std::string_view name) {
    for (Movement m : kMovements)
        if (movementName(m) == name) return m;
    return std::nullopt;
}

void MovingRules::afterRemoval(Board& board, int a, int b, std::vector<TileMove>& moved) const {
    if (movement_ == Movement::None) return;
    const bool columns = movement_ == Movement::Down || movement_ == Movement::Up ||
                         movement_ == Movement::RowsIn || movement_ == Movement::RowsOut;
    auto line = [&](int place) { return columns ? place % board.cols() : place / board.cols(); };
    for (int place : {a, b}) {
        if (place == b && line(b) == line(a)) break;
        // The line's first place, and from it the last: each half of the line.
        const int first = columns ? board.place(0, line(place)) : board.place(line(place), 0);
        const int last = columns ? board.place(board.rows() - 1, line(place))
                                 : board.place(line(place), board.cols() - 1);
        const Segment s = segmentOf(movement_, board, first);
        closeUp(board, s, moved);
        const Segment other = segmentOf(movement_, board, last);
        if (other != s) closeUp(board, other, moved);
    }
}

const Rules& movementRules(Movement m) {
    static const std::array<MovingRules, std::size(kMovements)> rules = {
        MovingRules(Movement::None), MovingRules(Movement::Down),   MovingRules(Movement::Up),
        MovingRules(Movement::Left), MovingRules(Movement::Right),  MovingRules(Movement::In),
        MovingRules(Movement::Out),  MovingRules(Movement::RowsIn), MovingRules(Movement::RowsOut),
    };
    if (m == Movement::None) return classicRules();
    return rules[size_t(m)];
}

}  // namespace model
