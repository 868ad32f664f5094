// The soak bot watches its own memory: its record of saved boards stays bounded however
// long it plays, and a game whose heap keeps growing after the warm-up fails the run.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Setup.h"
#include "app/Soak.h"
#include "engine/sdl/HeadlessBackend.h"
#include "tests/support/Fixture.h"

using nlohmann::json;

namespace {

// One soak in this process on a fresh data folder; its summary line.
json soak(SoakOptions soak) {
    testing_support::resetRun();
    testing_support::TempDir dir;
    json summary;
    {
        eng::sdl::HeadlessBackend backend;
        eng::World world;
        Options o;
        o.headless = true;
        o.dataDir = dir.path().string();
        o.lang = "English";
        setUpWorld(world, o);
        std::string error;
        EXPECT_TRUE(backend.start(world, {"Pairlink", 1280, 720, false}, error)) << error;
        std::ostringstream out;
        runSoak(world, backend, soak, out);
        summary = json::parse(out.str())["soak"];
    }
    testing_support::resetRun();
    return summary;
}

TEST(SoakTest, TheBotsRecordOfBoardsStaysBounded) {
    SoakOptions o;
    o.commands = 6000;
    o.seed = 3;
    o.boardsRemembered = 8;
    json s = soak(o);
    EXPECT_EQ(s["failure"], nullptr) << s.dump();
    EXPECT_GT(s["pairs"].get<int>(), 50) << "the run must save many boards";
    EXPECT_LE(s["boards_remembered"].get<size_t>(), 16u) << s.dump();
}

// A leak of 8 KB a command stands for a game that keeps what it should let go.
TEST(SoakTest, AGameHeapGrowingAfterTheWarmUpFailsTheRun) {
    std::vector<std::vector<char>> kept;
    SoakOptions o;
    o.commands = 6000;
    o.seed = 3;
    o.heapGrowthAllowed = 4u << 20;
    o.afterCommand = [&] { kept.emplace_back(8192, 'x'); };
    json s = soak(o);
    ASSERT_TRUE(s["failure"].is_string()) << s.dump();
    EXPECT_NE(s["failure"].get<std::string>().find("the game's heap grew by"), std::string::npos)
        << s.dump();
    EXPECT_LT(s["commands"].get<long long>(), 6000);
}

}  // namespace
