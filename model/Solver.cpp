/*
 * Decides whether a board can be cleared by walking removal orders with an explicit stack, so the
 * walk can pause between calls. The constructor numbers the tiles and lists every pair of equal
 * ones; run then opens positions through enter, tries their moves and backs out of those that
 * fail. removePair and popRemoval are exact inverses and keep the grid, the active flags, the
 * counts per kind, the key and the removal list in step, so removals must be taken back last
 * first. When moving_ is set, it does the whole search and the other state stays unused.
 */
#include "model/Solver.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "model/MovingSolver.h"
#include "model/PathSearch.h"
#include "model/Rules.h"

namespace model {

namespace {
// Kinds of more tiles than this are never taken whole: pairing them up would cost
// more than the search it saves.
constexpr int kSafeKindMost = 8;
}  // namespace

// Defined here because destroying the unique_ptr needs the complete MovingSolver, which the header
// only declares.
Solver::~Solver() = default;

Solver::Solver(std::span<const CellState> cells, int rows, int cols, long budget,
               const Rules* rules)
    : rows_(rows), cols_(cols), budget_(budget), pole_(rows + 2, cols + 2, 0) {
    assert(cells.size() == size_t(rows * cols));
    if ((rules && !rules->removalsOnlyOpen()) || rows * cols > kSolverMaxCells) {
        moving_ = std::make_unique<MovingSolver>(cells, rows, cols, rules ? *rules : classicRules(),
                                                 budget);
        return;
    }
    // rules_ stays null for the classic set, which sends joinable straight to findPath with the
    // reused path lists.
    if (rules != &classicRules()) rules_ = rules;
    assert(rows >= 0 && cols >= 0);
    for (int n = 0; n < rows * cols; ++n) {
        const CellState& c = cells[size_t(n)];
        if (!c.active || c.icon == 0) continue;
        // Kinds are numbered in order of first appearance, so icon values may be sparse or large.
        auto it = std::find(icons_.begin(), icons_.end(), c.icon);
        int kind = int(it - icons_.begin());
        if (it == icons_.end()) {
            icons_.push_back(c.icon);
            kind_.emplace_back();
        }
        kind_[size_t(kind)].push_back(int(tiles_.size()));
        tiles_.push_back({n, kind});
        // The ring shifts each place by one: with 10 columns, cell 37 is row 3, column 7 and lands
        // at (4, 8).
        pole_(n / cols + 1, n % cols + 1) = c.icon;
    }
    const size_t kinds = icons_.size();
    activeOfKind_.resize(kinds);
    kindPairs_.resize(kinds);
    tileActive_.assign(tiles_.size(), 1);
    pairOf_.assign(tiles_.size() * tiles_.size(), -1);
    for (size_t k = 0; k < kinds; ++k) {
        const auto& ts = kind_[k];
        activeOfKind_[k] = int(ts.size());
        // A kind of 4 tiles gives 6 pairs. Each id is stored under both tile orders, so matchKind
        // can look it up either way round.
        for (size_t x = 0; x < ts.size(); ++x)
            for (size_t y = x + 1; y < ts.size(); ++y) {
                int id = int(pairs_.size());
                pairs_.push_back({ts[x], ts[y], int(k)});
                kindPairs_[k].push_back(id);
                pairOf_[size_t(ts[x]) * tiles_.size() + size_t(ts[y])] = id;
                pairOf_[size_t(ts[y]) * tiles_.size() + size_t(ts[x])] = id;
            }
    }
    joinedAt_.assign(pairs_.size(), -1);
    asleep_.assign(pairs_.size(), 0);
    for (size_t t = 0; t < tiles_.size(); ++t)
        setKeyBit(int(t), true);
    lx_.reserve(pathCapacity(pole_));
    ly_.reserve(pathCapacity(pole_));
    removed_.reserve(tiles_.size() / 2);
    // A kind of an odd number of tiles can never be cleared.
    for (const auto& ts : kind_)
        if (ts.size() % 2 != 0) {
            // Settled before any search, so run returns at once with no positions expanded. Later
            // code can rely on each kind having an even number of tiles left.
            done_ = true;
            answer_ = SolveAnswer::Stuck;
        }
}

// Tile 70 is bit 6 of word 1. Tiles never outnumber cells, so the cell limit keeps the word index
// in range.
void Solver::setKeyBit(int tile, bool on) {
    uint64_t& word = key_.words[size_t(tile / 64)];
    uint64_t bit = uint64_t(1) << (tile % 64);
    word = on ? word | bit : word & ~bit;
}

// The grid is indexed row first, but the searches take the column first, as x.
bool Solver::joinable(int pair) {
    const Pair& p = pairs_[size_t(pair)];
    int a = tiles_[size_t(p.t1)].cell, b = tiles_[size_t(p.t2)].cell;
    if (rules_)
        return rules_->joins(pole_, a % cols_ + 1, a / cols_ + 1, b % cols_ + 1, b / cols_ + 1);
    return findPath(pole_, a % cols_ + 1, a / cols_ + 1, b % cols_ + 1, b / cols_ + 1, lx_, ly_);
}

void Solver::removePair(int pair) {
    const Pair& p = pairs_[size_t(pair)];
    for (int t : {p.t1, p.t2}) {
        int c = tiles_[size_t(t)].cell;
        pole_(c / cols_ + 1, c % cols_ + 1) = 0;
        tileActive_[size_t(t)] = 0;
        setKeyBit(t, false);
    }
    activeOfKind_[size_t(p.kind)] -= 2;
    removed_.push_back(pair);
}

void Solver::popRemoval() {
    const Pair& p = pairs_[size_t(removed_.back())];
    removed_.pop_back();
    for (int t : {p.t1, p.t2}) {
        int c = tiles_[size_t(t)].cell;
        pole_(c / cols_ + 1, c % cols_ + 1) = icons_[size_t(p.kind)];
        tileActive_[size_t(t)] = 1;
        setKeyBit(t, true);
    }
    activeOfKind_[size_t(p.kind)] += 2;
    // Paths found with that pair gone may be closed again.
    const int depth = int(removed_.size());
    // If a path was found with 5 pairs gone, taking back the fifth leaves depth 4 and forgets it;
    // findings made at 4 or fewer still hold.
    for (int& at : joinedAt_)
        if (at > depth) at = -1;
}

// Searches only pairs with no known path, which keeps repeated calls cheap.
void Solver::refreshJoinable() {
    const int depth = int(removed_.size());
    for (size_t id = 0; id < pairs_.size(); ++id) {
        if (joinedAt_[id] >= 0) continue;
        const Pair& p = pairs_[id];
        if (!tileActive_[size_t(p.t1)] || !tileActive_[size_t(p.t2)]) continue;
        if (joinable(int(id))) joinedAt_[id] = depth;
    }
}

// Pairs all of `left` with pairs joinable now; `chosen` gets them.
bool Solver::matchKind(std::vector<int>& left, std::vector<int>& chosen) {
    // Matches the last tile with each possible partner in turn and recurses on the rest. On
    // failure both lists are left as they came; on success left is empty.
    if (left.empty()) return true;
    const int t = left.back();
    left.pop_back();
    for (size_t x = 0; x < left.size(); ++x) {
        const int u = left[x];
        const int id = pairOf_[size_t(t) * tiles_.size() + size_t(u)];
        if (joinedAt_[size_t(id)] < 0 || asleep_[size_t(id)]) continue;
        std::swap(left[x], left.back());
        left.pop_back();
        chosen.push_back(id);
        if (matchKind(left, chosen)) return true;
        chosen.pop_back();
        // Reverses the swap and pop above, so the loop goes on over the same order of tiles.
        left.push_back(u);
        std::swap(left[x], left.back());
    }
    left.push_back(t);
    return false;
}

// Uses the paths known at the start of the pass. Paths opened by its own removals are seen only
// after another refreshJoinable, which is why enter repeats the two.
bool Solver::takeSafeKinds() {
    bool any = false;
    std::vector<int> left, chosen;
    for (size_t k = 0; k < kind_.size(); ++k) {
        // At the limit of 8 tiles there are at most 7 x 5 x 3 = 105 ways to pair them; 10 tiles
        // would allow 945.
        if (activeOfKind_[k] == 0 || activeOfKind_[k] > kSafeKindMost) continue;
        left.clear();
        chosen.clear();
        for (int t : kind_[k])
            if (tileActive_[size_t(t)]) left.push_back(t);
        if (!matchKind(left, chosen)) continue;
        for (int id : chosen)
            removePair(id);
        any = true;
    }
    return any;
}

void Solver::orderMoves(std::vector<int>& moves) const {
    // For a kind of four, the two tiles a pair leaves must still meet later: the closer
    // they lie, the likelier.
    auto score = [&](int id) {
        const Pair& p = pairs_[size_t(id)];
        // The score for other kinds exceeds any distance on the board, so pairs from kinds of four
        // are tried first. On 7 x 10 the farthest distance is 15 and this gives 17.
        if (activeOfKind_[size_t(p.kind)] != 4) return rows_ + cols_;
        int rest[2], n = 0;
        for (int t : kind_[size_t(p.kind)])
            if (tileActive_[size_t(t)] && t != p.t1 && t != p.t2) rest[n++] = t;
        int a = tiles_[size_t(rest[0])].cell, b = tiles_[size_t(rest[1])].cell;
        return std::abs(a / cols_ - b / cols_) + std::abs(a % cols_ - b % cols_);
    };
    std::vector<std::pair<int, int>> scored;
    scored.reserve(moves.size());
    for (int id : moves)
        scored.push_back({score(id), id});
    // Equal scores keep the order of pair ids, so the search runs the same way each time.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (size_t n = 0; n < moves.size(); ++n)
        moves[n] = scored[n].second;
}

// Opens the current position as a new frame. A position known as hopeless gets a frame without
// moves, which run discards on its next step. An empty board needs no move and is clear at once.
void Solver::enter() {
    ++nodes_;
    Frame f;
    f.removedAtEntry = removed_.size();
    do {
        // Each repeat has removed at least one pair, so the loop ends.
        refreshJoinable();
    } while (takeSafeKinds());
    f.safeEnd = removed_.size();
    if (key_.empty()) {
        done_ = true;
        answer_ = SolveAnswer::Clear;
    } else if (!hopeless_.contains(key_)) {
        for (size_t id = 0; id < pairs_.size(); ++id) {
            const Pair& p = pairs_[id];
            // joinedAt_ can still hold a path for a pair whose tiles are gone, so both tiles are
            // checked too.
            if (joinedAt_[id] >= 0 && !asleep_[id] && tileActive_[size_t(p.t1)] &&
                tileActive_[size_t(p.t2)])
                f.moves.push_back(int(id));
        }
        orderMoves(f.moves);
    }
    stack_.push_back(std::move(f));
}

bool Solver::run(long slice) {
    if (moving_) return done_ = moving_->run(slice);
    const long start = nodes_;
    if (!done_ && stack_.empty()) enter();
    while (!done_ && nodes_ - start < slice) {
        // A clear found on the last allowed position still counts, because enter sets done_ and
        // the loop ends before this check.
        if (nodes_ >= budget_) {
            done_ = true;
            answer_ = SolveAnswer::Unknown;
            break;
        }
        Frame& f = stack_.back();
        if (f.next > 0 && (f.slept.empty() || f.slept.back() != f.moves[f.next - 1])) {
            // Back from the move tried last: it failed.
            f.slept.push_back(f.moves[f.next - 1]);
            asleep_[size_t(f.slept.back())] = 1;
        }
        if (f.next < f.moves.size()) {
            // enter may reallocate the stack, so f must not be used after it.
            removePair(f.moves[f.next++]);
            enter();
            continue;
        }
        // Every move from here failed: this position cannot be cleared.
        hopeless_.insert(key_);
        // Copied because f dies with the pop. Unwinding to this size takes back the safe removals
        // as well, leaving the parent's move on top.
        const size_t entry = f.removedAtEntry;
        // Moves were listed only if awake, so this wakes no pair that a frame further up put to
        // sleep.
        for (int id : f.slept)
            asleep_[size_t(id)] = 0;
        stack_.pop_back();
        while (removed_.size() > entry)
            popRemoval();
        // The first position has run out of moves, so no order is left to try.
        if (stack_.empty()) {
            done_ = true;
            answer_ = SolveAnswer::Stuck;
            break;
        }
        popRemoval();  // the parent's move that led here
    }
    return done_;
}

// On a clear the search stops without unwinding, so removed_ still holds the full order, safe
// removals included.
SolveResult Solver::result() const {
    if (moving_) return moving_->result();
    SolveResult r;
    r.nodes = nodes_;
    r.answer = done_ ? answer_ : SolveAnswer::Unknown;
    if (r.answer == SolveAnswer::Clear)
        for (int id : removed_) {
            const Pair& p = pairs_[size_t(id)];
            r.order.push_back({tiles_[size_t(p.t1)].cell, tiles_[size_t(p.t2)].cell});
        }
    return r;
}

// The loop may need a second call: with 20000 the first can stop at its slice with 20000 positions
// expanded, and the next one meets the budget check and ends as unknown.
SolveResult solve(std::span<const CellState> cells, int rows, int cols, long budget,
                  const Rules* rules) {
    Solver s(cells, rows, cols, budget, rules);
    while (!s.run(budget))
        ;
    return s.result();
}

}  // namespace model
