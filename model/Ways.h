// The way a game is played: Classic (the 10 x 7 board, its clock and keys), Journey
// (tiles that move after every removal, a movement per level, at any of the board sizes)
// and Relaxed (Classic's rules at any size, with no clock). A plan answers, for a level,
// its kinds, its full time, whether a clock runs and the rules its board is played by,
// and names the prefix its game is saved under.
#pragma once
#include <optional>
#include <string>

#include "model/Board.h"
#include "model/LevelRules.h"
#include "model/Movement.h"
#include "model/Rules.h"

namespace model {

enum class Way { Classic, Journey, Relaxed };

struct WayPlan {
    Way way = Way::Classic;
    Shape shape{kColumns, kRows};
    // One movement for every level, whatever the journey's order (the day's Journey).
    std::optional<Movement> only;

    // Classic is always its own board; the others take any shape.
    static WayPlan classic() { return {}; }
    static WayPlan of(Way w, Shape s) {
        return {w, w == Way::Classic ? Shape{kColumns, kRows} : s, std::nullopt};
    }

    int kinds(int level) const;
    float fullTime(int level) const;
    // No clock at all in Relaxed: no time bar, no time bonus, no loss by time.
    bool timed() const { return way != Way::Relaxed; }
    Movement movement(int level) const;
    const Rules& rules(int level) const { return movementRules(movement(level)); }
    // "" for Classic (its keys as they always were), else "journey.14x8", "relaxed.10x7".
    std::string prefix() const;
    bool operator==(const WayPlan&) const = default;
};

// "classic", "journey", "relaxed".
const char* wayName(Way w);

}  // namespace model
