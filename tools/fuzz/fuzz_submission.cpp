// A submitted game on any bytes, as the server reads it: the body parsed and checked,
// then, when it reads as a game, its log replayed on the day's deal. Any sanitizer
// report or escaping exception aborts, and so does a verdict that breaks the rules'
// bounds (a refusal without a reason, an accepted game with negative money or time, or
// a score above what a board can earn with its bonuses).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "server/DailyDeal.h"
#include "server/RulesReplayer.h"
#include "server/Submission.h"

namespace {

server::RulesReplayer& replayer() {
    static server::RulesReplayer r;
    return r;
}

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view body(reinterpret_cast<const char*>(data), size);
    server::Parsed p = server::parseSubmission(body);
    if (!p.ok) {
        if (p.reason.empty()) broken("a refusal without a reason");
        return 0;
    }
    // The day the seeds were made for, whatever date the body names: the log then
    // meets the board it was played on.
    const std::string mode = server::knownMode(p.game.mode) ? p.game.mode : "classic";
    server::DailyParams params = server::dailyParams("2027-01-02", mode);
    server::Verdict v = replayer().replay(params, p.game.log);
    if (!v.ok && v.reason.empty()) broken("a refused log without a reason");
    if (v.ok) {
        if (v.score < 0 || v.timeLeftMs < 0 || v.bonusesUsed < 0) broken("a negative result");
        // 35 pairs in one chain earn 6300; undo can only take points back.
        if (v.score > 6300) broken("more money than a board can earn");
        if (v.bestCombo > 35) broken("a chain longer than the board");
    }
    return 0;
}
