// A bot that plays through the driver's own commands: "solve", then a tap on each
// cell of each pair in the order given, then on to the next level. With only boards
// that can be cleared, every fresh deal is won.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/DrivenGame.h"
#include "tests/support/TempDir.h"

using nlohmann::json;

namespace {

constexpr int kLevels = 100;

// The bot's game, seeded so that a failure can be played again.
class SolveBot : public testing_support::DrivenGame {
  public:
    explicit SolveBot(const std::filesystem::path& data) : DrivenGame(data, 2026) {}
};

std::string cellName(int i, int j) {
    return "cell" + std::to_string(i) + std::to_string(j);
}

TEST(SolveBot, ClearsEveryFreshDealLevelAfterLevel) {
    testing_support::TempDir dir;
    SolveBot bot(dir.path());
    ASSERT_TRUE(bot.started());
    bot.run("store set policy_accept int 1");
    bot.run("scene Menu");
    bot.run("tap B_play");
    bot.run("frames 2");
    ASSERT_EQ(bot.run("store get solvable")["value"], 1) << "the first run turns it on";
    int won = 0;
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        json answer = bot.run("solve");
        ASSERT_EQ(answer["solve"], "clear") << answer.dump();
        ASSERT_EQ(answer["order"].size(), 35u);
        for (const json& p : answer["order"]) {
            bot.run("tap " + cellName(p[0], p[1]));
            bot.run("tap " + cellName(p[2], p[3]));
        }
        bot.run("wait 0.5");
        json win = bot.run("dump winlayer");
        ASSERT_EQ(win["active"], true) << "the board was not won";
        ++won;
        ASSERT_EQ(bot.run("store get level")["value"], level + 1);
        bot.run("tap B_next_W");
        bot.run("frames 20");  // the win panel takes taps while it fades out
    }
    EXPECT_EQ(won, kLevels);
    EXPECT_FALSE(bot.failed());
}

TEST(SolveBot, SolveNeedsABoard) {
    testing_support::TempDir dir;
    SolveBot bot(dir.path());
    ASSERT_TRUE(bot.started());
    bot.run("scene Menu");
    EXPECT_TRUE(bot.run("solve").contains("error"));
}

}  // namespace
