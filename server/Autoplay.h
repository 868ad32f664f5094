// A player that makes true logs of a day's deal for the tests, the load runs and the
// fuzz seeds: it deals the board as the replayer does and clears it in the solver's
// order, at a chosen pace.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "server/Replayer.h"

namespace server {

struct Pace {
    int64_t startMs = 1500;   // the first tap
    int64_t tapGapMs = 300;   // between the two taps of a pair
    int64_t pairGapMs = 900;  // from a pair's second tap to the next pair's first
    int breakEvery = 0;       // > 0: before every n-th pair a pause that ends the chain
};

// The day's board as dealt: the icon of each cell, row by row.
std::vector<int> dailyBoard(const DailyParams& params);

// The whole board cleared: a won game. Empty moves when the solver found no order.
GameLog autoplay(const DailyParams& params, const Pace& pace = {});

// The submission's JSON for a log.
std::string submissionJson(const DailyParams& params, const GameLog& log, const std::string& device,
                           const std::string& nickname, const std::string& build = "1.0.0");

}  // namespace server
