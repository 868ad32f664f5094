/*
 * Plays a day's deal to a win without a player and writes the result as a submission. The seed and
 * the day's rules fix the board, the solver gives an order of pairs that clears it, and autoplay()
 * turns each pair into two timed taps. submissionJson() then puts such a log into JSON together
 * with the day's parameters.
 */
#include "server/Autoplay.h"

#include <nlohmann/json.hpp>

#include "engine/base/Random.h"
#include "model/ClearableDeal.h"
#include "model/Daily.h"
#include "model/Solver.h"

namespace server {

namespace {
// The rules the day is played by: Classic's, or the day's movement (whose deal and
// clearing order the solver decides under it).
const model::Rules& dayRules(const DailyParams& p) {
    return model::dailyPlan(p).rules(p.level);
}
}  // namespace

std::vector<int> dailyBoard(const DailyParams& p) {
    eng::Random rnd;
    // Seeded and dealt exactly as in autoplay(), so both give the same board for the same day.
    rnd.seed(p.seed);
    return model::dealClearable(p.rows, p.cols, p.kinds, rnd, &dayRules(p)).deal.icons;
}

GameLog autoplay(const DailyParams& p, const Pace& pace) {
    eng::Random rnd;
    rnd.seed(p.seed);
    const model::Rules& rules = dayRules(p);
    model::ClearableDeal deal = model::dealClearable(p.rows, p.cols, p.kinds, rnd, &rules);
    std::vector<model::CellState> cells(deal.deal.icons.size());
    for (size_t n = 0; n < cells.size(); ++n)
        cells[n] = {deal.deal.icons[n], deal.deal.icons[n] != 0};
    // The order names each pair's places as they are then, after the movements before it.
    model::SolveResult solved = model::solve(cells, p.rows, p.cols, 200000, &rules);
    GameLog log;
    // Without a clearing order the log goes back with no moves, so a caller has to check for that
    // before using it as a win.
    if (solved.answer != model::SolveAnswer::Clear) return log;
    int64_t t = pace.startMs;
    int pairs = 0;
    for (const model::SolvedPair& pr : solved.order) {
        // The count goes up before the test: with breakEvery 3 the pause falls before pairs 3, 6
        // and 9.
        if (pace.breakEvery > 0 && ++pairs % pace.breakEvery == 0) t += 5200;
        for (int c : {pr.a, pr.b}) {
            Move m;
            m.ms = t;
            m.kind = Move::Kind::Tap;
            // Cells are numbered row by row: with 14 columns, cell 31 is row 2, column 3.
            m.row = c / p.cols;
            m.col = c % p.cols;
            log.moves.push_back(m);
            // At the default pace the first pair is tapped at 1500 and 1800 ms and the second
            // starts at 2700.
            t += c == pr.a ? pace.tapGapMs : pace.pairGapMs;
        }
    }
    // Counted from the last tap, because t already includes the gap to a next pair.
    log.endMs = log.moves.empty() ? 0 : log.moves.back().ms + 300;
    log.outcome = Outcome::Won;
    return log;
}

std::string submissionJson(const DailyParams& p, const GameLog& log, const std::string& device,
                           const std::string& nickname, const std::string& build) {
    using nlohmann::json;
    // Starts as an array so that a log without moves is written as [] and not as null.
    json moves = json::array();
    // Indexed by the number of m.bonus, so the order here must match that enum.
    static const char* kBonus[] = {"hint", "bomb", "time", "shuffle"};
    for (const Move& m : log.moves) {
        if (m.kind == Move::Kind::Tap)
            moves.push_back({m.ms, "tap", m.row, m.col});
        else if (m.kind == Move::Kind::Undo)
            moves.push_back({m.ms, "undo"});
        else
            moves.push_back({m.ms, kBonus[int(m.bonus)]});
    }
    return json{{"date", p.date},
                {"mode", p.mode},
                {"rules", p.rulesVersion},
                {"build", build},
                {"device", device},
                {"nickname", nickname},
                {"log", moves},
                {"end", {{"ms", log.endMs}, {"outcome", outcomeName(log.outcome)}}}}
        .dump();
}

}  // namespace server
