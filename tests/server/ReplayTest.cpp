// The replay of a day's game: true logs are accepted with the score the rules give,
// each forged log is refused with its reason, and the day's deal is the documented one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "model/Daily.h"
#include "model/Grid.h"
#include "model/LevelRules.h"
#include "model/MoveScan.h"
#include "model/PathSearch.h"
#include "server/Autoplay.h"
#include "server/DailyDeal.h"
#include "server/RulesReplayer.h"
#include "server/Submission.h"

using namespace server;

namespace {

const DailyParams& day() {
    static DailyParams p = dailyParams("2027-01-02", "classic");
    return p;
}

// The money of n removals in one chain: 10 + 20 + ... + 10 n.
int chainMoney(int n) {
    return 10 * n * (n + 1) / 2;
}

Move tapOf(int64_t ms, const Move& like) {
    Move m = like;
    m.ms = ms;
    return m;
}
Move bonusAt(int64_t ms, Move::BonusKind b) {
    Move m;
    m.ms = ms;
    m.kind = Move::Kind::Bonus;
    m.bonus = b;
    return m;
}
Move undoAt(int64_t ms) {
    Move m;
    m.ms = ms;
    m.kind = Move::Kind::Undo;
    return m;
}

// Two taps on cells of one icon that no path joins on the fresh board.
std::pair<Move, Move> unjoinedPair(const DailyParams& p) {
    std::vector<int> icons = dailyBoard(p);
    model::Grid<int> pole(p.rows + 2, p.cols + 2, 0);
    for (size_t n = 0; n < icons.size(); ++n)
        pole(int(n) / p.cols + 1, int(n) % p.cols + 1) = icons[n];
    std::vector<int> lx, ly;
    for (int a = 0; a < int(icons.size()); ++a)
        for (int b = a + 1; b < int(icons.size()); ++b)
            if (icons[size_t(a)] == icons[size_t(b)] &&
                !model::findPath(pole, a % p.cols + 1, a / p.cols + 1, b % p.cols + 1,
                                 b / p.cols + 1, lx, ly)) {
                Move ma, mb;
                ma.ms = 500;
                ma.row = a / p.cols;
                ma.col = a % p.cols;
                mb.ms = 800;
                mb.row = b / p.cols;
                mb.col = b % p.cols;
                return {ma, mb};
            }
    ADD_FAILURE() << "every pair of the board joins";
    return {};
}

}  // namespace

TEST(DailyDealTest, SeedIsTheDocumentedDerivation) {
    // FNV-1a 64 of "pairlink-daily/2027-01-02/classic/1", then splitmix64 (docs/SERVER.md).
    EXPECT_EQ(dailySeed("2027-01-02", "classic", 1), 6214656724666684940ull);
    EXPECT_NE(dailySeed("2027-01-02", "classic", 1), dailySeed("2027-01-03", "classic", 1));
    EXPECT_NE(dailySeed("2027-01-02", "classic", 1), dailySeed("2027-01-02", "journey", 1));
    EXPECT_NE(dailySeed("2027-01-02", "classic", 1), dailySeed("2027-01-02", "classic", 2));
    const DailyParams& p = day();
    EXPECT_EQ(p.kinds, 18);
    EXPECT_FLOAT_EQ(p.clockSeconds, 255);
    EXPECT_EQ(p.startMoney, 0);
    // The day's Journey: the same board, kinds and money, the day's movement on every
    // removal and a Journey level's clock for the slides; its plan plays exactly that.
    const DailyParams j = dailyParams("2027-01-02", "journey");
    EXPECT_TRUE(j.replayable);
    EXPECT_EQ(j.kinds, 18);
    EXPECT_EQ(j.cols * j.rows, 70);
    EXPECT_EQ(j.startMoney, 0);
    EXPECT_FLOAT_EQ(j.clockSeconds, 263.75f);
    EXPECT_NE(j.movement, "none");
    for (const DailyParams& d : {p, j}) {
        const model::WayPlan plan = model::dailyPlan(d);
        EXPECT_EQ(plan.shape.cols, d.cols);
        EXPECT_EQ(plan.shape.rows, d.rows);
        for (int level : {1, d.level, 40})
            EXPECT_EQ(model::movementName(plan.movement(level)), d.movement) << d.mode;
        EXPECT_EQ(plan.fullTime(d.level), d.clockSeconds) << d.mode << ": a resume's clock";
    }
}

TEST(DailyDealTest, OnlyRealDatesAreDays) {
    struct Case {
        const char* date;
        bool ok;
    } cases[] = {{"2027-01-02", true},   {"2028-02-29", true},  {"2027-02-29", false},
                 {"2000-02-29", true},   {"2100-02-29", false}, {"2027-13-01", false},
                 {"2027-00-10", false},  {"2027-04-31", false}, {"2027-1-02", false},
                 {"2027-01-02 ", false}, {"1999-12-31", false}, {"", false},
                 {"abcd-ef-gh", false},  {"2027/01/02", false}};
    for (const auto& c : cases)
        EXPECT_EQ(dayNumber(c.date).has_value(), c.ok) << c.date;
}

TEST(DailyDealTest, DayNumbersRoundTrip) {
    for (const char* d : {"2000-01-01", "2027-01-02", "2028-02-29", "2028-03-01", "2099-12-31"})
        EXPECT_EQ(dateOfDay(*dayNumber(d)), d);
    EXPECT_EQ(*dayNumber("2027-01-03") - *dayNumber("2027-01-02"), 1);
    EXPECT_EQ(*dayNumber("2028-03-01") - *dayNumber("2028-02-28"), 2);
}

TEST(ReplayTest, TrueLogScoresWhatTheRulesGive) {
    RulesReplayer r;
    struct Case {
        const char* name;
        Pace pace;
        int money;
    } cases[] = {
        {"one chain of 35", {1500, 300, 900, 0}, chainMoney(35)},
        {"every pair alone", {1500, 300, 4800, 0}, 35 * 10},  // 300 + 4800 > 5 s
        // A pause before pairs 5, 10, ..., 35: chains of 4, six of 5, and 1.
        {"a chain every 5 pairs",
         {1500, 300, 900, 5},
         chainMoney(4) + 6 * chainMoney(5) + chainMoney(1)},
    };
    for (const auto& c : cases) {
        GameLog log = autoplay(day(), c.pace);
        ASSERT_EQ(log.moves.size(), 70u) << c.name;
        Verdict v = r.replay(day(), log);
        ASSERT_TRUE(v.ok) << c.name << ": " << v.reason;
        EXPECT_EQ(v.score, c.money) << c.name;
        EXPECT_EQ(v.outcome, Outcome::Won);
        // The game ends at its move check, 0.2 s after the last pair.
        EXPECT_EQ(v.timeLeftMs, 255000 - log.moves.back().ms - 200) << c.name;
        EXPECT_EQ(v.bonusesUsed, 0);
    }
    EXPECT_EQ(r.replay(day(), autoplay(day())).bestCombo, 35);
}

// The day's Journey, cleared in its solver's order (each pair where the movements before
// it left it), replays to a win with the chain's money on the Journey day's clock.
TEST(ReplayTest, TheDaysJourneyClearedInOrderIsWon) {
    RulesReplayer r;
    for (const char* date : {"2027-01-02", "2027-01-03", "2027-03-14"}) {
        const DailyParams j = dailyParams(date, "journey");
        const GameLog log = autoplay(j);
        ASSERT_EQ(log.moves.size(), 70u) << date << " " << j.movement;
        Verdict v = r.replay(j, log);
        ASSERT_TRUE(v.ok) << date << " " << j.movement << ": " << v.reason;
        EXPECT_EQ(v.score, chainMoney(35)) << "a pair every 1.2 s: one chain";
        EXPECT_EQ(v.bestCombo, 35);
        EXPECT_EQ(v.timeLeftMs, 263750 - log.moves.back().ms - 200) << date;
        // Classic's order on the Journey day breaks its rules: the deals are the days' own.
        EXPECT_FALSE(r.replay(j, autoplay(dailyParams(date, "classic"))).ok) << date;
    }
}

TEST(ReplayTest, BonusesAndUndoFollowTheRules) {
    RulesReplayer r;
    GameLog base = autoplay(day());
    // After 24 pairs in one chain the money is 3000: enough for extra time.
    const size_t at = 48;
    int64_t t = base.moves[at - 1].ms + 100;
    {
        GameLog log = base;
        log.moves.insert(log.moves.begin() + at, bonusAt(t, Move::BonusKind::Time));
        Verdict v = r.replay(day(), log);
        ASSERT_TRUE(v.ok) << v.reason;
        EXPECT_EQ(v.score, chainMoney(35) - 3000);
        EXPECT_EQ(v.bonusesUsed, 1);
        EXPECT_EQ(v.timeLeftMs, 255000 + 60000 - log.moves.back().ms - 200);
    }
    {
        // Undo takes the pair and its points back and the chain to where it was: the
        // pair tapped again earns the same.
        GameLog log(base);
        log.moves.resize(at);
        log.moves.push_back(undoAt(t));
        log.moves.push_back(tapOf(t + 300, base.moves[at - 2]));
        log.moves.push_back(tapOf(t + 600, base.moves[at - 1]));
        int64_t next = t + 1500;
        for (size_t k = at; k < base.moves.size(); ++k, next += 600)
            log.moves.push_back(tapOf(next, base.moves[k]));
        log.endMs = log.moves.back().ms + 100;
        Verdict v = r.replay(day(), log);
        ASSERT_TRUE(v.ok) << v.reason;
        EXPECT_EQ(v.score, chainMoney(35));
        // Undo after the points were spent on a bonus takes back what is left, as the
        // game does (the money saturates at 0): the pair tapped again earns its 240.
        log.moves.insert(log.moves.begin() + at, bonusAt(t - 50, Move::BonusKind::Time));
        v = r.replay(day(), log);
        ASSERT_TRUE(v.ok) << v.reason;
        EXPECT_EQ(v.score, chainMoney(35) - 3000 + 240);
        EXPECT_EQ(v.bonusesUsed, 1);
    }
    {
        // A hint needs its price.
        GameLog log(base);
        log.moves.resize(26);  // 13 pairs: 910 money, not enough for a hint
        log.moves.push_back(bonusAt(log.moves.back().ms + 100, Move::BonusKind::Hint));
        Verdict v = r.replay(day(), log);
        EXPECT_FALSE(v.ok);
        EXPECT_NE(v.reason.find("without the money (910, it costs 1000)"), std::string::npos)
            << v.reason;
    }
}

TEST(ReplayTest, ForgedLogsAreRefusedWithTheirReason) {
    RulesReplayer r;
    const GameLog base = autoplay(day());
    struct Case {
        const char* name;
        std::function<void(GameLog&, DailyParams&)> forge;
        const char* reason;
    } cases[] = {
        {"a wrong pair",
         [](GameLog& l, DailyParams& p) {
             auto [a, b] = unjoinedPair(p);
             l.moves = {a, b};
             l.endMs = b.ms;
         },
         "the pair of move 1 did not join"},
        {"a bonus without money",
         [](GameLog& l, DailyParams&) {
             l.moves.insert(l.moves.begin(), bonusAt(500, Move::BonusKind::Bomb));
         },
         "without the money (0, it costs 2000)"},
        {"times out of order", [](GameLog& l, DailyParams&) { l.moves[5].ms = l.moves[3].ms; },
         "time goes back"},
        {"taps too fast",
         [](GameLog& l, DailyParams&) {
             for (size_t k = 0; k < l.moves.size(); ++k)
                 l.moves[k].ms = 1000 + int64_t(k) * 20;
             l.endMs = l.moves.back().ms + 10;
         },
         "taps 20 ms apart (at least 40)"},
        {"a game longer than its clock",
         [](GameLog& l, DailyParams&) {
             for (size_t k = 0; k < l.moves.size(); ++k)
                 l.moves[k].ms = 1000 + int64_t(k) * 4000;
             l.endMs = l.moves.back().ms + 10;
         },
         "after the clock ran out at 255000 ms"},
        {"an end past its clock",
         [](GameLog& l, DailyParams&) {
             l.moves.resize(10);
             l.outcome = Outcome::Time;
             l.endMs = 255000 + 1001;
         },
         "longer than its clock"},
        {"a different seed", [](GameLog&, DailyParams& p) { p.seed += 1; }, ""},
        {"a truncated log", [](GameLog& l, DailyParams&) { l.moves.resize(60); },
         "the game had not ended"},
        {"an outcome it did not reach", [](GameLog& l, DailyParams&) { l.outcome = Outcome::Time; },
         "the log says time but the game ended won"},
        {"a move after the win",
         [](GameLog& l, DailyParams&) {
             l.moves.push_back(tapOf(l.moves.back().ms + 500, l.moves[0]));
             l.endMs = l.moves.back().ms;
         },
         "the game had already ended"},
        {"an undo with nothing to take back",
         [](GameLog& l, DailyParams&) { l.moves.insert(l.moves.begin(), undoAt(100)); },
         "undo with nothing to take back"},
        {"a tap off the board", [](GameLog& l, DailyParams&) { l.moves[0].row = 7; },
         "tap outside the board"},
        {"a tap on an empty place",
         [](GameLog& l, DailyParams&) {
             l.moves.insert(l.moves.begin() + 2, tapOf(l.moves[1].ms + 100, l.moves[0]));
             for (size_t k = 3; k < l.moves.size(); ++k)
                 l.moves[k].ms += 200;
             l.endMs += 200;
         },
         "tap on an empty place"},
        {"a negative time", [](GameLog& l, DailyParams&) { l.moves[0].ms = -5; },
         "a negative time"},
        {"an end before its last move",
         [](GameLog& l, DailyParams&) { l.endMs = l.moves.back().ms - 1; },
         "is before the last move"},
        {"a huge log",
         [](GameLog& l, DailyParams&) { l.moves.resize(size_t(kMaxMoves) + 1, l.moves[0]); },
         "moves (at most 20000)"},
        {"a mode that cannot be verified", [](GameLog&, DailyParams& p) { p.replayable = false; },
         "cannot be verified here yet"},
        {"a Classic game sent as the day's Journey",
         [](GameLog&, DailyParams& p) { p = dailyParams(p.date, "journey"); }, "did not join"},
    };
    for (const auto& c : cases) {
        GameLog log = base;
        DailyParams p = day();
        c.forge(log, p);
        Verdict v = r.replay(p, log);
        EXPECT_FALSE(v.ok) << c.name;
        EXPECT_NE(v.reason.find(c.reason), std::string::npos) << c.name << ": " << v.reason;
        EXPECT_FALSE(v.reason.empty()) << c.name;
    }
}

TEST(ReplayTest, AGameLostOnTimeScoresItsMoney) {
    RulesReplayer r;
    GameLog log = autoplay(day());
    log.moves.resize(20);  // 10 pairs in one chain
    log.outcome = Outcome::Time;
    log.endMs = 255000 + 16;  // the frame that saw the clock at 0
    Verdict v = r.replay(day(), log);
    ASSERT_TRUE(v.ok) << v.reason;
    EXPECT_EQ(v.score, chainMoney(10));
    EXPECT_EQ(v.timeLeftMs, 0);
    log.endMs = 254000;
    EXPECT_FALSE(r.replay(day(), log).ok) << "the clock had a second left";
}

TEST(ReplayTest, TheBombAndTheReshuffleDrawFromTheDaysGenerator) {
    // Bought with a chain's money (3000 after 24 pairs), then the game is left to run out
    // of time. The bomb's removal goes on the chain (the 25th: 250); the reshuffle
    // spends all. Every replay of a log draws the same.
    RulesReplayer r;
    struct Case {
        Move::BonusKind bonus;
        int money;
    } cases[] = {{Move::BonusKind::Bomb, 3000 - 2000 + 250}, {Move::BonusKind::Shuffle, 0}};
    for (const auto& c : cases) {
        GameLog log = autoplay(day());
        log.moves.resize(48);
        log.moves.push_back(bonusAt(log.moves.back().ms + 100, c.bonus));
        log.outcome = Outcome::Time;
        log.endMs = 255000 + 1;
        Verdict a = r.replay(day(), log);
        ASSERT_TRUE(a.ok) << a.reason;
        EXPECT_EQ(a.score, c.money);
        EXPECT_EQ(a.bonusesUsed, 1);
        Verdict b = RulesReplayer().replay(day(), log);
        EXPECT_EQ(b.score, a.score);
        // A second bonus inside the half second after one is refused.
        log.moves.push_back(bonusAt(log.moves.back().ms + 499, Move::BonusKind::Hint));
        Verdict blocked = r.replay(day(), log);
        EXPECT_NE(blocked.reason.find("499 ms after the last"), std::string::npos)
            << blocked.reason;
    }
}

TEST(ReplayTest, RepliesAgreeAcrossThreads) {
    RulesReplayer r;
    GameLog log = autoplay(day());
    std::vector<std::thread> threads;
    std::vector<int> scores(8, -1);
    for (size_t k = 0; k < scores.size(); ++k)
        threads.emplace_back([&, k] { scores[k] = r.replay(day(), log).score; });
    for (auto& t : threads)
        t.join();
    for (int s : scores)
        EXPECT_EQ(s, chainMoney(35));
}

TEST(ReplayTest, TheSelectionStaysThroughExtraTime) {
    // As on the screen: a tile selected before the bonus makes a pair with the next tap.
    RulesReplayer r;
    GameLog log = autoplay(day());
    const size_t at = 48;  // 24 pairs in one chain: 3000, the price of extra time
    log.moves.insert(log.moves.begin() + at + 1,
                     bonusAt(log.moves[at].ms + 100, Move::BonusKind::Time));
    Verdict v = r.replay(day(), log);
    ASSERT_TRUE(v.ok) << v.reason;
    EXPECT_EQ(v.score, chainMoney(35) - 3000);
    EXPECT_EQ(v.bestCombo, 35);
}

TEST(ReplayTest, TheHintTakesThePairOfTheLastMoveCheck) {
    // The move check runs 0.2 s after a change. After 14 pairs (1050) the check probes a
    // joinable pair; the player takes that very pair, then buys the hint. Within 0.2 s
    // the hint still names the pair just taken and joins nothing (its price is paid);
    // later the check has probed the new board and the hint joins a pair.
    const GameLog base = autoplay(day());
    std::vector<int> icons = dailyBoard(day());
    const int cols = day().cols;
    std::vector<model::CellState> cells(icons.size());
    for (size_t n = 0; n < icons.size(); ++n)
        cells[n] = {icons[n], icons[n] != 0};
    const size_t pairs = 14;
    for (size_t k = 0; k < 2 * pairs; ++k)
        cells[size_t(base.moves[k].row * cols + base.moves[k].col)].active = false;
    model::Grid<int> pole(day().rows + 2, cols + 2, 0);
    for (size_t n = 0; n < cells.size(); ++n)
        pole(int(n) / cols + 1, int(n) % cols + 1) = cells[n].active ? cells[n].icon : 0;
    std::vector<int> lx, ly;
    lx.reserve(model::pathCapacity(pole));
    ly.reserve(model::pathCapacity(pole));
    const model::MoveScanResult probed = model::scanMoves(cells, pole, lx, ly);
    ASSERT_TRUE(probed.turn_on);

    struct Case {
        const char* name;
        int64_t hintAfterMs;  // after the pair's second tap
        int money;
    } cases[] = {
        {"before the check", 100, chainMoney(15) - 1000},
        {"after the check", 300, chainMoney(16) - 1000},
    };
    RulesReplayer r;
    for (const auto& c : cases) {
        GameLog log;
        log.moves.assign(base.moves.begin(), base.moves.begin() + 2 * pairs);
        int64_t t = log.moves.back().ms + 900;
        for (int place : {probed.PRO1, probed.PRO2}) {
            Move m;
            m.ms = t;
            m.row = place / cols;
            m.col = place % cols;
            log.moves.push_back(m);
            t += 300;
        }
        log.moves.push_back(bonusAt(log.moves.back().ms + c.hintAfterMs, Move::BonusKind::Hint));
        log.outcome = Outcome::Time;
        log.endMs = 255000;
        Verdict v = r.replay(day(), log);
        ASSERT_TRUE(v.ok) << c.name << ": " << v.reason;
        EXPECT_EQ(v.score, c.money) << c.name;
        EXPECT_EQ(v.bonusesUsed, 1) << c.name;
    }
}
