// The removals of the level in play, newest last, each with the level state it changed,
// so that the last one can be taken back. Every entry is a pair that is off the board,
// so the list never holds more than the board's pairs. It lives for one board: a deal
// and a reshuffle clear it, and it is never saved.
#pragma once
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace model {

// A tile that a rule moved from one place to another after a removal.
struct TileMove {
    int from = 0;
    int to = 0;
};

struct UndoStep {
    int a = -1, b = -1;        // the removed places, row * columns + column
    int iconA = 0, iconB = 0;  // their icons (a movement may have filled the places since)
    // The level state just before the removal (after a bonus's price was paid).
    int score = 0;
    int combo = 0;
    bool playCombo = false;
    float timer2 = 0;
    int points = 0;               // the money the removal brought, all that undo takes back
    std::vector<TileMove> moved;  // what the rules moved after it, in order
};

class UndoHistory {
  public:
    void push(UndoStep s) { steps_.push_back(std::move(s)); }
    std::optional<UndoStep> pop() {
        if (steps_.empty()) return std::nullopt;
        UndoStep s = std::move(steps_.back());
        steps_.pop_back();
        return s;
    }
    void clear() { steps_.clear(); }
    bool empty() const { return steps_.empty(); }
    std::size_t size() const { return steps_.size(); }

  private:
    std::vector<UndoStep> steps_;
};

}  // namespace model
