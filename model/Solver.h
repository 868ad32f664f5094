// The exact solver: can every tile of a position be removed, pair by pair, each pair
// joined by the path search at the moment it is taken? A depth-first search over the
// orders of removal that
// - takes safe removals without trying alternatives: a kind whose tiles can all be
//   paired by paths open right now goes at once (removing tiles only empties places,
//   so every later removal of any order stays possible);
// - remembers the positions (sets of tiles left) already found hopeless;
// - never removes, below a position, a pair that already failed there as a move;
// - tries, for a kind of four, first the pair that leaves the other two closest.
// These shortcuts hold only where removals only open paths (Rules::removalsOnlyOpen);
// other rules are searched whole by MovingSolver, to the same answers.
// It answers "clear" with one clearing order, "stuck" only when every order was tried
// (never a wrong "stuck"), and "unknown" once the node budget is spent. The search can
// be run in slices (run()), so a caller can spread it over frames.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include "model/Grid.h"
#include "model/MoveScan.h"

namespace model {

// What a deal, the reshuffle and the driver give the solver at most; a random deal of
// level 60 almost always needs a few hundred nodes.
inline constexpr long kSolveBudget = 20000;
// Boards of up to this many cells fit the solver's position key (the largest board is
// 18 x 10); a larger one is searched whole, without the shortcuts (MovingSolver).
inline constexpr int kSolverMaxCells = 256;

enum class SolveAnswer { Clear, Stuck, Unknown };

class Rules;
class MovingSolver;

struct SolvedPair {
    int a = 0;  // cell indices, row * columns + column
    int b = 0;
};

struct SolveResult {
    SolveAnswer answer = SolveAnswer::Unknown;
    std::vector<SolvedPair> order;  // for Clear: the pairs in the order to remove them
    long nodes = 0;                 // positions expanded
};

class Solver {
  public:
    // `cells` holds a board of `rows` x `cols` cells row by row; empty cells are inactive
    // or icon 0. Pairs join by `rules` (the classic rule when none is given); rules whose
    // removals may close paths, and boards above kSolverMaxCells, are searched without the
    // shortcuts (MovingSolver).
    Solver(std::span<const CellState> cells, int rows, int cols, long budget = kSolveBudget,
           const Rules* rules = nullptr);
    ~Solver();

    // Expands at most `slice` more positions; true once the answer is known.
    bool run(long slice);
    bool done() const { return done_; }
    // The answer so far (Unknown while running or once the budget was spent).
    SolveResult result() const;

  private:
    // One bit per tile still on the board.
    struct Key {
        std::array<uint64_t, kSolverMaxCells / 64> words{};
        bool operator==(const Key&) const = default;
        bool empty() const {
            for (uint64_t w : words)
                if (w != 0) return false;
            return true;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            uint64_t h = 0x632BE59BD9B4E019ull;
            for (uint64_t w : k.words)
                h = (h ^ w) * 0x9E3779B97F4A7C15ull;
            return size_t(h ^ (h >> 29));
        }
    };
    struct Tile {
        int cell = 0;  // row * cols + column
        int kind = 0;  // index into kinds_
    };
    struct Pair {
        int t1 = 0, t2 = 0;  // tiles
        int kind = 0;
    };
    struct Frame {
        size_t removedAtEntry = 0;  // removal stack size before this frame's safe removals
        size_t safeEnd = 0;         // ... and after them
        std::vector<int> moves;     // candidate pairs, in the order of trial
        size_t next = 0;
        std::vector<int> slept;  // moves of this frame that failed
    };

    void setKeyBit(int tile, bool on);
    bool joinable(int pair);
    void removePair(int pair);
    void popRemoval();
    void refreshJoinable();
    bool takeSafeKinds();
    bool matchKind(std::vector<int>& left, std::vector<int>& chosen);
    void enter();
    void orderMoves(std::vector<int>& moves) const;

    int rows_, cols_;
    long budget_;
    std::unique_ptr<MovingSolver> moving_;
    const Rules* rules_ = nullptr;  // none: the classic rule, asked directly
    long nodes_ = 0;
    bool done_ = false;
    SolveAnswer answer_ = SolveAnswer::Unknown;

    Grid<int> pole_;  // padded grid of the position, ring always 0
    std::vector<Tile> tiles_;
    std::vector<int> icons_;              // icon per kind
    std::vector<std::vector<int>> kind_;  // tiles per kind
    std::vector<std::vector<int>> kindPairs_;
    std::vector<int> activeOfKind_;
    std::vector<char> tileActive_;
    std::vector<Pair> pairs_;
    std::vector<int> pairOf_;  // pair id of two tiles, tiles x tiles
    // Removal stack size at which a pair was found joinable (-1: not known). Removing
    // tiles only opens paths, so the finding holds until that removal is taken back.
    std::vector<int> joinedAt_;
    std::vector<int> removed_;  // pairs removed, in order
    // Pairs that failed as an earlier move of a position on the current line: removing
    // one later on leads to a position that follows from the failed one, so it is not
    // tried again below that position.
    std::vector<char> asleep_;
    std::vector<Frame> stack_;
    Key key_;
    std::unordered_set<Key, KeyHash> hopeless_;
    std::vector<int> lx_, ly_;
};

// Runs a solver to its end within `budget` positions.
SolveResult solve(std::span<const CellState> cells, int rows, int cols, long budget = kSolveBudget,
                  const Rules* rules = nullptr);

}  // namespace model
