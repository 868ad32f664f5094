// The game's own play of the day's deal, through its headless driver, is a log the
// server accepts with the game's own score: the game deals the same board from the
// day's seed, and the server's replay of the taps at the driver's frame times earns
// the same money, chain breaks included.
#include <gtest/gtest.h>
#include <stdio.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "server/Autoplay.h"
#include "server/DailyDeal.h"
#include "server/RulesReplayer.h"
#include "tests/support/TempDir.h"

using namespace server;
using nlohmann::json;

namespace {

const json* gameFields(const json& objects) {
    for (const auto& o : objects) {
        for (const auto& c : o["components"])
            if (c["type"] == "Game") return &c["fields"];
        if (const json* f = gameFields(o["children"])) return f;
    }
    return nullptr;
}

// One press of the game's driver: a cell, a bonus button or the undo button, and the
// move the log records for it.
struct Press {
    std::string object;
    Move move;
};

// The day's game played by the game's own driver; the dump's Game fields at the end.
json playInTheGame(const DailyParams& p, std::vector<Press> presses, bool breaks, GameLog& log) {
    // The day's game as the game deals it: level 10's kinds and clock, no money, boards
    // that can be cleared, the generator seeded with the day's seed just before.
    std::ostringstream script;
    script << "store set policy_accept int 1\nscene Menu\n"
              "store set newgames int 0\nstore set new int 1\nstore set level int "
           << p.level << "\nstore set money int 0\nstore set solvable int 1\nseed " << p.seed
           << "\nscene Game\n";
    long frame = 0;  // frames since the deal; the driver runs 60 a second
    auto wait = [&](int frames) {
        script << "frames " << frames << "\n";
        frame += frames;
    };
    int cellTaps = 0;
    for (Press& press : presses) {
        // 0.3 s between presses; with breaks, a pause of 5.5 s before pairs 6, 13 and 20
        // ends the chain.
        const bool cell = press.move.kind == Move::Kind::Tap;
        const bool pause = breaks && cell && cellTaps % 2 == 0 &&
                           (cellTaps / 2 == 5 || cellTaps / 2 == 12 || cellTaps / 2 == 19);
        cellTaps += cell;
        wait(pause ? 330 : 18);
        script << "tap " << press.object << "\n";
        press.move.ms = std::lround(double(frame) * 1000.0 / 60.0);
        log.moves.push_back(press.move);
        frame += 1;
    }
    wait(30);
    script << "dump\nquit\n";
    log.endMs = log.moves.back().ms + 300;
    log.outcome = Outcome::Won;

    testing_support::TempDir dir;
    std::ofstream(dir.file("script.txt")) << script.str();
    std::string cmd = std::string(PAIRLINK_BINARY) + " --headless --data-dir " + dir.file("data") +
                      " --script " + dir.file("script.txt") + " 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return json();
    std::string out;
    char buf[65536];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
        out.append(buf, n);
    EXPECT_EQ(pclose(pipe), 0);
    json dump;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        json j = json::parse(line, nullptr, false);
        EXPECT_FALSE(j.contains("error")) << line;
        if (j.contains("objects")) dump = j;
    }
    const json* game = gameFields(dump["objects"]);
    return game ? *game : json();
}

Press cellPress(const Move& m) {
    return {"cell" + std::to_string(m.row) + std::to_string(m.col), m};
}

Press bonusPress(const char* button, Move::BonusKind b) {
    Move m;
    m.kind = Move::Kind::Bonus;
    m.bonus = b;
    return {button, m};
}

Press undoPress() {
    Move m;
    m.kind = Move::Kind::Undo;
    return {"B_undo", m};
}

int chainMoney(int n) {
    return 10 * n * (n + 1) / 2;
}

}  // namespace

TEST(GameDriverTest, TheGamesOwnPlayIsAcceptedWithItsOwnScore) {
    const DailyParams p = dailyParams("2027-01-02", "classic");
    ASSERT_LE(p.seed, uint64_t(INT64_MAX)) << "the driver's seed command takes a signed number";
    const GameLog order = autoplay(p);  // the solver's order of the day's board
    ASSERT_EQ(order.moves.size(), 70u);
    std::vector<Press> taps;
    for (const Move& m : order.moves)
        taps.push_back(cellPress(m));

    GameLog log;
    const json game = playInTheGame(p, taps, true, log);
    ASSERT_TRUE(game.is_object()) << "no Game in the dump";
    EXPECT_EQ(game["LEVEL"], p.level + 1) << "the board was cleared: the level was won";

    Verdict v = RulesReplayer().replay(p, log);
    ASSERT_TRUE(v.ok) << v.reason;
    // Chains of 5, 7, 7 and 16.
    EXPECT_EQ(v.score, 150 + 280 + 280 + 1360);
    EXPECT_EQ(v.score, game["SCORE"].get<int>()) << "the game's own money";
    // The game's clock runs on until its move check sees the empty board (0.2 s).
    EXPECT_NEAR(double(v.timeLeftMs), game["timer1"].get<double>() * 1000.0, 300.0);
}

TEST(GameDriverTest, BonusesAndUndoInTheGameScoreTheSameOnTheServer) {
    // One chain: after 24 pairs the money (3000) buys a minute more.
    const DailyParams p = dailyParams("2027-01-02", "classic");
    const GameLog order = autoplay(p);
    ASSERT_EQ(order.moves.size(), 70u);
    std::vector<Press> taps;
    for (const Move& m : order.moves)
        taps.push_back(cellPress(m));
    struct Case {
        const char* name;
        std::vector<Press> presses;
        int money;
    };
    std::vector<Case> cases;
    {
        // The tile selected before the bonus still makes the pair.
        std::vector<Press> v = taps;
        v.insert(v.begin() + 49, bonusPress("s_bonus3", Move::BonusKind::Time));
        cases.push_back({"extra time between a pair's taps", v, chainMoney(35) - 3000});
    }
    {
        // The removal's points were spent: undo takes back what is left, and the pair
        // tapped again earns them anew.
        std::vector<Press> v(taps.begin(), taps.begin() + 48);
        v.push_back(bonusPress("s_bonus3", Move::BonusKind::Time));
        v.push_back(undoPress());
        v.insert(v.end(), taps.begin() + 46, taps.end());
        cases.push_back({"undo after the points were spent", v, chainMoney(35) - 3000 + 240});
    }
    for (const Case& c : cases) {
        GameLog log;
        const json game = playInTheGame(p, c.presses, false, log);
        ASSERT_TRUE(game.is_object()) << c.name << ": no Game in the dump";
        EXPECT_EQ(game["LEVEL"], p.level + 1) << c.name << ": the level was won";
        EXPECT_EQ(game["SCORE"].get<int>(), c.money) << c.name << ": the game's own money";
        Verdict v = RulesReplayer().replay(p, log);
        ASSERT_TRUE(v.ok) << c.name << ": " << v.reason;
        EXPECT_EQ(v.score, game["SCORE"].get<int>()) << c.name;
        EXPECT_EQ(v.bonusesUsed, 1) << c.name;
    }
}
