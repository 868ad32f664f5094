// The driver's ways to play: `mode` and `set tiles` choose what the next `scene Game`
// plays, `dump` shows it, and bad arguments are refused with an error.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/DrivenGame.h"
#include "tests/support/TempDir.h"

using nlohmann::json;

namespace {

class ModeCommand : public ::testing::Test {
  protected:
    ModeCommand() { run("store set policy_accept int 1"); }

    json run(const std::string& line) { return driven_.run(line); }
    json game() {
        json g = run("dump Game");
        for (const json& c : g["components"])
            if (c["type"] == "Game") return c["fields"];
        return json();
    }

    testing_support::TempDir dir_;
    testing_support::DrivenGame driven_{dir_.path() / "data", 5};
    const bool started_ = driven_.started();
};

TEST_F(ModeCommand, ChoosesWhatTheNextGamePlaysAndDumpShowsIt) {
    ASSERT_TRUE(started_);
    struct Case {
        const char* command;
        const char* mode;
        int cols, rows, level;
        const char* movement;
        const char* firstCell;
    } cases[] = {
        {"mode classic", "classic", 10, 7, 1, "none", "cell00"},
        {"mode journey 14x8 level 3", "journey", 14, 8, 3, "down", "cell0_0"},
        {"mode journey level 12", "journey", 14, 8, 12, "in", "cell0_0"},
        {"mode relaxed 8x5", "relaxed", 8, 5, 1, "none", "cell0_0"},
        {"mode journey 18x10 level 17", "journey", 18, 10, 17, "rows-out", "cell0_0"},
        {"mode journey 10x7 level 20", "journey", 10, 7, 20, "in", "cell00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_EQ(run(c.command)["ok"], "mode");
        run("scene Game");
        const json g = game();
        EXPECT_EQ(g["mode"], c.mode);
        EXPECT_EQ(g["cols"], c.cols);
        EXPECT_EQ(g["rows"], c.rows);
        EXPECT_EQ(g["LEVEL"], c.level);
        EXPECT_EQ(g["movement"], c.movement);
        EXPECT_EQ(g["tileset"], "animals");
        EXPECT_EQ(run("dump " + std::string(c.firstCell))["name"], c.firstCell);
        EXPECT_EQ(run("solve")["order"].size(), size_t(c.cols * c.rows / 2));
    }
    // The day's game keeps its own name, whatever mode is chosen.
    run("daily 2026-03-01");
    EXPECT_EQ(game()["mode"], "daily");
    EXPECT_EQ(game()["cols"], 10);
}

TEST_F(ModeCommand, TheTileSetIsChosenAndASetWithoutPicturesDrawsTheAnimals) {
    ASSERT_TRUE(started_);
    ASSERT_EQ(run("set tiles sea")["ok"], "set");
    run("scene Game");
    const json g = game();
    EXPECT_EQ(g["tileset"], "sea");
    ASSERT_EQ(g["l_icon"].size(), 20u);
    for (const json& s : g["l_icon"])
        EXPECT_FALSE(s.is_null()) << "every kind has a picture";
}

TEST_F(ModeCommand, BadArgumentsAreRefused) {
    ASSERT_TRUE(started_);
    for (const char* bad :
         {"mode", "mode arcade", "mode journey 9x9", "mode classic 14x8", "mode journey level",
          "mode journey level 0", "mode journey level x", "mode journey 8x5 level 2 more",
          "set tiles", "set tiles lava", "set colour red"})
        EXPECT_TRUE(run(bad).contains("error")) << bad;
}

// The game run as the real binary on a data folder kept between runs; the last line of
// each command's output.
std::vector<json> runBinary(const std::filesystem::path& data, const std::string& script) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "script.txt";
    std::ofstream(file) << "store set policy_accept int 1\n" << script << "quit\n";
    const std::string cmd = std::string(PAIRLINK_BINARY) + " --headless --data-dir " +
                            data.string() + " --script " + file.string() + " 2>/dev/null";
    std::vector<json> lines;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return lines;
    std::string out;
    std::array<char, 4096> buf{};
    for (size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;)
        out.append(buf.data(), n);
    pclose(p);
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(json::parse(line));
    return lines;
}

// The fields of every Game dumped, in order.
std::vector<json> games(const std::vector<json>& lines) {
    std::vector<json> out;
    for (const json& l : lines)
        if (l.contains("components"))
            for (const json& c : l["components"])
                if (c["type"] == "Game") out.push_back(c["fields"]);
    return out;
}

// Each mode's game comes back after the game is closed and started again: its level, its
// money and the board as its tiles slid.
TEST(ModeRestart, EachModesGameResumesAfterARestart) {
    testing_support::TempDir data;
    const std::vector<json> first =
        runBinary(data.path(),
                  "mode journey 14x8 level 4\nscene Game\nwait 0.5\nsolve\n"
                  "mode relaxed 8x5\nscene Game\nkey escape\n"
                  "mode classic\nscene Game\nkey escape\n");
    json order;
    for (const json& l : first)
        if (l.contains("solve")) order = l["order"];
    ASSERT_GE(order.size(), 3u);
    // Back to the Journey game: three pairs taken by the order (places as they are at
    // each step), then the pause saves it; the dump is what the restart must bring back.
    std::string play = "mode journey\nscene Game\n";
    for (size_t k = 0; k < 3; ++k) {
        auto name = [](const json& i, const json& j) {
            return "cell" + std::to_string(int(i)) + "_" + std::to_string(int(j));
        };
        play += "tap " + name(order[k][0], order[k][1]) + "\n";
        play += "tap " + name(order[k][2], order[k][3]) + "\nwait 0.4\n";
    }
    play += "key escape\ndump Game\n";
    const std::vector<json> second = runBinary(data.path(), play);
    ASSERT_EQ(games(second).size(), 1u);
    const json before = games(second)[0];
    ASSERT_EQ(before["LEVEL"], 4);
    ASSERT_GT(before["SCORE"].get<int>(), 0) << "the pairs were not taken";

    const std::vector<json> third = runBinary(data.path(), "scene Game\ndump Game\n");
    ASSERT_EQ(games(third).size(), 1u);
    const json after = games(third)[0];
    EXPECT_EQ(after["mode"], "journey");
    EXPECT_EQ(after["cols"], 14);
    EXPECT_EQ(after["LEVEL"], before["LEVEL"]);
    EXPECT_EQ(after["SCORE"], before["SCORE"]);
    EXPECT_EQ(after["m_pole"], before["m_pole"]);
    EXPECT_EQ(after["movement"], "down");

    // The others are where they were left: Relaxed at level 1 untouched, Classic too.
    const std::vector<json> fourth = runBinary(
        data.path(), "mode relaxed\nscene Game\ndump Game\nmode classic\nscene Game\ndump Game\n");
    ASSERT_EQ(games(fourth).size(), 2u);
    const json relaxed = games(fourth)[0];
    const json classic = games(fourth)[1];
    EXPECT_EQ(relaxed["mode"], "relaxed");
    EXPECT_EQ(relaxed["cols"], 8);
    EXPECT_EQ(relaxed["SCORE"], 0);
    EXPECT_EQ(classic["mode"], "classic");
    EXPECT_EQ(classic["cols"], 10);
    EXPECT_EQ(classic["SCORE"], 0);
}

}  // namespace
