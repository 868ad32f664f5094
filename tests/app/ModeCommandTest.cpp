// The driver's ways to play: `mode` and `set tiles` choose what the next `scene Game`
// plays, `dump` shows it, and bad arguments are refused with an error.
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

class ModeCommand : public ::testing::Test {
  protected:
    ModeCommand() {
        testing_support::resetRun();
        Options o;
        o.headless = true;
        o.dataDir = (dir_.path() / "data").string();
        o.seed = 5;
        o.lang = "English";
        setUpWorld(world_, o);
        std::string error;
        started_ = backend_.start(world_, {"Pairlink", 1280, 720, false}, error);
        run("store set policy_accept int 1");
    }
    ~ModeCommand() override { testing_support::resetRun(); }

    json run(const std::string& line) {
        out_.str("");
        driver_.run(line);
        std::string text = out_.str(), last;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);)
            if (!l.empty()) last = l;
        return last.empty() ? json() : json::parse(last);
    }
    json game() {
        json g = run("dump Game");
        for (const json& c : g["components"])
            if (c["type"] == "Game") return c["fields"];
        return json();
    }

    testing_support::TempDir dir_;
    eng::sdl::HeadlessBackend backend_;
    eng::World world_;
    std::ostringstream out_;
    Driver driver_{world_, backend_, out_};
    bool started_ = false;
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

}  // namespace
