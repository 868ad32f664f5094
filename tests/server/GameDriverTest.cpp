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

}  // namespace

TEST(GameDriverTest, TheGamesOwnPlayIsAcceptedWithItsOwnScore) {
    const DailyParams p = dailyParams("2027-01-02", "classic");
    ASSERT_LE(p.seed, uint64_t(INT64_MAX)) << "the driver's seed command takes a signed number";
    const GameLog order = autoplay(p);  // the solver's order of the day's board
    ASSERT_EQ(order.moves.size(), 70u);

    // The day's game as the game deals it: level 10's kinds and clock, no money, boards
    // that can be cleared, the generator seeded with the day's seed just before.
    std::ostringstream script;
    script << "store set policy_accept int 1\nscene Menu\n"
              "store set newgames int 0\nstore set new int 1\nstore set level int "
           << p.level << "\nstore set money int 0\nstore set solvable int 1\nseed " << p.seed
           << "\nscene Game\n";
    GameLog log;
    long frame = 0;  // frames since the deal; the driver runs 60 a second
    auto wait = [&](int frames) {
        script << "frames " << frames << "\n";
        frame += frames;
    };
    for (size_t k = 0; k < order.moves.size(); ++k) {
        // 0.3 s between taps; before pairs 6, 13 and 20 a pause of 5.5 s ends the chain.
        bool breaks = k % 2 == 0 && (k / 2 == 5 || k / 2 == 12 || k / 2 == 19);
        wait(breaks ? 330 : 18);
        Move m = order.moves[k];
        script << "tap cell" << m.row << m.col << "\n";
        m.ms = std::lround(double(frame) * 1000.0 / 60.0);
        log.moves.push_back(m);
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
    ASSERT_TRUE(pipe);
    std::string out;
    char buf[65536];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
        out.append(buf, n);
    EXPECT_EQ(pclose(pipe), 0);
    const json* game = nullptr;
    json dump;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        json j = json::parse(line, nullptr, false);
        EXPECT_FALSE(j.contains("error")) << line;
        if (j.contains("objects")) dump = j;
    }
    game = gameFields(dump["objects"]);
    ASSERT_TRUE(game) << "no Game in the dump";
    EXPECT_EQ((*game)["LEVEL"], p.level + 1) << "the board was cleared: the level was won";

    Verdict v = RulesReplayer().replay(p, log);
    ASSERT_TRUE(v.ok) << v.reason;
    // Chains of 5, 7, 7 and 16.
    EXPECT_EQ(v.score, 150 + 280 + 280 + 1360);
    EXPECT_EQ(v.score, (*game)["SCORE"].get<int>()) << "the game's own money";
    // The game's clock runs on until its move check sees the empty board (0.2 s).
    EXPECT_NEAR(double(v.timeLeftMs), (*game)["timer1"].get<double>() * 1000.0, 300.0);
}
