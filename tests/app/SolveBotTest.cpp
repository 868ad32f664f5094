// A bot that plays through the driver's own commands: "solve", then a tap on each
// cell of each pair in the order given, then on to the next level. With only boards
// that can be cleared, every fresh deal is won.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/Driver.h"
#include "app/Setup.h"
#include "engine/sdl/HeadlessBackend.h"
#include "tests/support/Fixture.h"

using nlohmann::json;

namespace {

constexpr int kLevels = 100;

class SolveBot {
  public:
    explicit SolveBot(const std::filesystem::path& data) {
        testing_support::resetRun();
        Options o;
        o.headless = true;
        o.dataDir = data.string();
        o.seed = 2026;
        o.lang = "English";
        setUpWorld(world_, o);
        std::string error;
        started_ = backend_.start(world_, {"Pairlink", 1280, 720, false}, error);
    }
    ~SolveBot() { testing_support::resetRun(); }
    bool started() const { return started_; }

    // Runs one command; its last output line.
    json run(const std::string& line) {
        out_.str("");
        driver_.run(line);
        std::string text = out_.str(), last;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);)
            if (!l.empty()) last = l;
        return last.empty() ? json() : json::parse(last);
    }
    bool failed() const { return driver_.exitStatus() != 0; }

  private:
    eng::sdl::HeadlessBackend backend_;  // outlives the world, which detaches from it
    eng::World world_;
    std::ostringstream out_;
    Driver driver_{world_, backend_, out_};
    bool started_ = false;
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
