// A bot that plays Journey through the driver's own commands, on every board size:
// "solve" (its order gives each pair by its places at that step, after the slides
// before it), a tap on each cell of each pair, the slide waited out, then the next
// level. With only boards that can be cleared, every level from the first is won.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/DrivenGame.h"
#include "tests/support/TempDir.h"

using nlohmann::json;

namespace {

constexpr int kLevels = 20;

// The bot's game, seeded so that a failure can be played again.
class Bot : public testing_support::DrivenGame {
  public:
    explicit Bot(const std::filesystem::path& data) : DrivenGame(data, 2027) {}
};

json gameFields(Bot& bot) {
    json game = bot.run("dump Game");
    for (const json& c : game["components"])
        if (c["type"] == "Game") return c["fields"];
    return json();
}

// A size, and the levels it plays: from `first` to 20 by `step`. A step of 1 goes on
// through the win panel's Next; a larger one starts each level afresh with the driver's
// `mode journey COLSxROWS level N`. The large boards play every other level (each
// movement once) to keep the run short; every level is played on three sizes.
struct Size {
    int cols, rows;
    int first = 1, step = 1;
};

class JourneyBot : public ::testing::TestWithParam<Size> {};

TEST_P(JourneyBot, ClearsTheFirstLevelsOnEverySize) {
    const Size size = GetParam();
    const std::string name = std::to_string(size.cols) + "x" + std::to_string(size.rows);
    testing_support::TempDir dir;
    Bot bot(dir.path());
    ASSERT_TRUE(bot.started());
    bot.run("store set policy_accept int 1");
    bot.run("scene Menu");
    ASSERT_EQ(bot.run("mode journey " + name +
                      (size.first > 1 ? " level " + std::to_string(size.first) : ""))["ok"],
              "mode");
    bot.run("scene Game");
    const json first = gameFields(bot);
    ASSERT_EQ(first["mode"], "journey");
    ASSERT_EQ(first["cols"], size.cols);
    ASSERT_EQ(first["rows"], size.rows);
    const std::string prefix = "journey." + name + ".";
    for (int level = size.first; level <= kLevels; level += size.step) {
        SCOPED_TRACE(name + " level " + std::to_string(level));
        bot.run("wait 0.3");
        json answer = bot.run("solve");
        ASSERT_EQ(answer["solve"], "clear") << answer.dump();
        ASSERT_EQ(answer["order"].size(), size_t(size.cols * size.rows / 2));
        for (const json& p : answer["order"]) {
            // 10 x 7 keeps the classic names.
            const bool classic = size.cols == 10 && size.rows == 7;
            auto cell = [&](const json& i, const json& j, const std::string& sep) {
                return "cell" + std::to_string(int(i)) + (classic ? "" : sep) +
                       std::to_string(int(j));
            };
            ASSERT_EQ(bot.run("tap " + cell(p[0], p[1], "_"))["ok"], "tap");
            ASSERT_EQ(bot.run("tap " + cell(p[2], p[3], "_"))["ok"], "tap");
            bot.run("wait 0.3");  // the slide, taps blocked meanwhile
        }
        bot.run("wait 0.5");
        json win = bot.run("dump winlayer");
        ASSERT_EQ(win["active"], true) << "the board was not won";
        ASSERT_EQ(bot.run("store get " + prefix + "level")["value"], level + 1);
        // Classic's game was never touched.
        EXPECT_EQ(bot.run("store get level")["value"], 1);
        if (size.step == 1) {
            bot.run("tap B_next_W");
            bot.run("frames 20");
        } else {
            bot.run("mode journey " + name + " level " + std::to_string(level + size.step));
            bot.run("scene Game");
            EXPECT_EQ(gameFields(bot)["LEVEL"], level + size.step);
        }
    }
    EXPECT_FALSE(bot.failed());
}

INSTANTIATE_TEST_SUITE_P(Sizes, JourneyBot,
                         ::testing::Values(Size{8, 5}, Size{10, 7}, Size{14, 8, 1, 2},
                                           Size{18, 10, 2, 2}),
                         [](const auto& info) {
                             return std::to_string(info.param.cols) + "x" +
                                    std::to_string(info.param.rows);
                         });

}  // namespace
