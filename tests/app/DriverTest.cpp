// The headless driver, run as the real binary: a script in, JSON lines out.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Resources.h"
#include "tests/support/Fixture.h"

using nlohmann::json;

namespace {

// Tests hand a script to runScript, which writes it to a file, runs the game binary on it in a
// child process and parses what comes back into this struct. The answers stand in script order, so
// tests pick them by index from the front or the back, and a command added to a script shifts
// those indices. Tree dumps are then searched with findObject or compared with expectSameTree.
// Tests that need stderr or a bad command line start the binary themselves.
struct ScriptRun {
    // One entry per output line. For a consented run the answer to the added first command is
    // already gone, so lines[0] answers the first command of the caller's script.
    std::vector<json> lines;
    // Stays -1 if the process could not be started or did not end by a normal exit, which no real
    // exit code (0 to 255) can be mistaken for.
    int status = -1;
};

// Runs the game headless (or on the backend `mode` asks for) on a script; every output
// line must be JSON. Unless asked otherwise the player has already accepted the privacy
// policy (one more output line, dropped), so the consent dialog does not stand in front
// of the menu.
ScriptRun runScript(const std::string& script, const std::string& extraArgs = "",
                    bool consented = true, const std::string& mode = "--headless") {
    // Script and store live in a folder of this run, so two runs within one test share no saved
    // state unless extraArgs names a data folder.
    testing_support::TempDir dir;
    auto file = dir.path() / "script.txt";
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // whole script is on disk before the game starts.
    std::ofstream(file) << (consented ? "store set policy_accept int 1\n" : "") << script;
    // extraArgs comes after the default --data-dir, so a --data-dir given there takes its place.
    // The shell splits this line into words, so paths and arguments must hold no spaces. Only
    // stdout is kept, as stderr is not JSON.
    std::string cmd = std::string(PAIRLINK_BINARY) + " " + mode + " --data-dir " +
                      (dir.path() / "data").string() + " " + extraArgs + " --script " +
                      file.string() + " 2>/dev/null";
    ScriptRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::string out;
    std::array<char, 4096> buf{};
    size_t n;
    // Reads to the end of the pipe before pclose: a long dump would fill the pipe and leave the
    // game blocked on its output if nobody drained it.
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        out.append(buf.data(), n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::istringstream in(out);
    // json::parse throws on anything that is not JSON, an empty line included, and the exception
    // fails the calling test.
    for (std::string line; std::getline(in, line);)
        r.lines.push_back(json::parse(line));
    // Drops the answer to the prepended "store set". The check for empty matters when the game
    // printed nothing at all, since erasing from an empty vector is undefined.
    if (consented && !r.lines.empty()) r.lines.erase(r.lines.begin());
    return r;
}

// Searches depth first, a parent before its children, and returns the first match, or null if the
// name is nowhere. The pointer leads into the caller's JSON, so the ScriptRun must outlive it.
// Each node visited must have "name" and "children", because operator[] on a const json does not
// create missing keys.
const json* findObject(const json& list, const std::string& name) {
    for (const auto& o : list) {
        if (o["name"] == name) return &o;
        if (auto* f = findObject(o["children"], name)) return f;
    }
    return nullptr;
}

// Each command gives one line: scene, frames, dump and quit make four, with the tree at index 2.
TEST(DriverTest, LoadsMenuAndDumpsTheTree) {
    ScriptRun r = runScript("scene Menu\nframes 3\ndump\nquit\n");
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.lines.size(), 4u);
    const json& tree = r.lines[2];
    EXPECT_EQ(tree["scene"], "Menu");
    const json* back = findObject(tree["objects"], "back");
    ASSERT_NE(back, nullptr);
    // The scene base fitted the background.
    EXPECT_NEAR((*back)["localScale"][0].get<double>(), 0.4693343, 1e-6);
    bool hasSprite = false;
    for (const auto& c : (*back)["components"])
        hasSprite |= c["type"] == "MSprite";
    EXPECT_TRUE(hasSprite);
}

// Three sets answer at 0 to 2, four gets at 3 to 6, and the dump at 7. A string value is the rest
// of the line, so "yes it is" keeps its spaces, and a key that was never set reads back with a
// null type.
TEST(DriverTest, StoreCommandsPrintTypedValues) {
    ScriptRun r = runScript(
        "store set money int 41\nstore set timer1 float 12.5\nstore set one string yes it is\n"
        "store get money\nstore get timer1\nstore get one\nstore get nothing\nstore dump\n");
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.lines.size(), 8u);
    EXPECT_EQ(r.lines[3], (json{{"key", "money"}, {"type", "int"}, {"value", 41}}));
    EXPECT_EQ(r.lines[4]["value"], 12.5);
    EXPECT_EQ(r.lines[5]["value"], "yes it is");
    EXPECT_EQ(r.lines[6]["type"], nullptr);
    EXPECT_EQ(r.lines[7]["store"]["money"]["value"], 41);
}

// The four kinds of mistake are an unknown command, a bad number, an unknown scene and a value
// that does not fit its type. Each takes up one answer line, so the good "frames 1" is found at
// index 4, while the exit status still records that something failed.
TEST(DriverTest, BadCommandsReportAndFailTheRunButTheScriptGoesOn) {
    ScriptRun r =
        runScript("frobnicate\nframes x\nscene Nowhere\nstore set k int nope\nframes 1\n");
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.lines.size(), 5u);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(r.lines[size_t(i)].contains("error")) << i;
    EXPECT_EQ(r.lines[4]["ok"], "frames");
}

// The first "log" hands over what was logged so far, the failed scene load included. Nothing
// happens between the two calls, so the second must come back empty.
TEST(DriverTest, LogShowsLinesSinceTheLastCall) {
    ScriptRun r = runScript("scene Nowhere\nlog\nlog\n");
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(r.lines[2]["log"].size(), 0u);
}

TEST(DriverTest, SeedMakesRunsRepeatable) {
    // Same seed, same world; the store proves the run itself is deterministic.
    ScriptRun a = runScript("seed 7\nscene Menu\nwait 0.5\ndump\n");
    ScriptRun b = runScript("seed 7\nscene Menu\nwait 0.5\ndump\n");
    ASSERT_EQ(a.lines.size(), 4u);
    EXPECT_EQ(a.lines[3], b.lines[3]);
}

// "log" stands first in the script so that the seed line written at startup is in its answer at
// index 0. The board comes from the store dump at index 2, after the Game scene has saved its
// tiles there.
TEST(DriverTest, EveryLaunchDealsItsOwnBoardAndLogsTheSeedThatReplaysIt) {
    const std::string script = "log\nscene Game\nstore dump\n";
    // Flattens the 7 by 10 board, keys icon00 to icon69, into one string that can be compared. The
    // commas keep icons apart: without them 1 then 12 would read the same as 11 then 2.
    auto board = [](const ScriptRun& r) {
        std::string icons;
        const json& st = r.lines.at(2)["store"];
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 10; ++j)
                icons +=
                    std::to_string(
                        st["icon" + std::to_string(i) + std::to_string(j)]["value"].get<int>()) +
                    ",";
        return icons;
    };
    // rfind with position 0 matches only at the start of the line. A line "seed 123" gives "123",
    // the 5 being the length of "seed " with its space; no such line gives an empty string.
    auto seedOf = [](const ScriptRun& r) {
        for (const auto& l : r.lines.at(0)["log"])
            if (l.get<std::string>().rfind("seed ", 0) == 0) return l.get<std::string>().substr(5);
        return std::string();
    };
    ScriptRun a = runScript(script);
    ScriptRun b = runScript(script);
    ASSERT_EQ(a.lines.size(), 3u);
    ASSERT_EQ(b.lines.size(), 3u);
    EXPECT_NE(board(a), board(b));
    std::string seed = seedOf(a);
    // With an empty seed the replay's command line would have --script as the word after --seed,
    // and the run would fail for a misleading reason.
    ASSERT_FALSE(seed.empty());
    ScriptRun replay = runScript(script, "--seed " + seed);
    ASSERT_EQ(replay.lines.size(), 3u);
    EXPECT_EQ(board(replay), board(a));
    EXPECT_EQ(seedOf(replay), seed);
}

// std::system returns a wait status, not the exit code, hence WEXITSTATUS. Status 2 marks a wrong
// command line, while 1 is for a run in which commands failed.
TEST(DriverTest, RejectsBadCommandLines) {
    std::string cmd = std::string(PAIRLINK_BINARY) + " --size 12 2>/dev/null";
    int st = std::system(cmd.c_str());
    EXPECT_EQ(WEXITSTATUS(st), 2);
}

}  // namespace

namespace {

// A player's session through the driver: a board of one pair set in the store, the pair
// tapped, the win overlay, and on to the next level.
TEST(DriverTest, PlaysALevelToTheWinOverlayAndOnToTheNextLevel) {
    // The store is filled before "scene Game", which takes its board from there. Cells 00 and 01
    // both carry icon 4 and are the only active pair, so two taps clear the level.
    std::string script =
        "seed 5\n"
        "store set one string yes\nstore set newgames int 0\nstore set new int 0\n"
        "store set level int 1\nstore set money int 0\nstore set timer1 float 300\n"
        "store set timer2 float 5\nstore set combo int 0\n"
        "store set active00 int 1\nstore set icon00 int 4\n"
        "store set active01 int 1\nstore set icon01 int 4\n"
        "scene Game\ntap cell00\ntap cell01\nwait 0.5\ndump winlayer\n"
        "store get level\ntap B_next_W\nframes 2\ndump Game\n";
    ScriptRun r = runScript(script);
    ASSERT_EQ(r.status, 0);
    // Counted from the end, so the long setup does not matter: the last five answers are the win
    // panel, the stored level, the tap, the frames and the game.
    const json& win = r.lines[r.lines.size() - 5];
    EXPECT_EQ(win["name"], "winlayer");
    EXPECT_EQ(win["active"], true);
    // The store already says level 2 here, as it is read before B_next_W is tapped.
    EXPECT_EQ(r.lines[r.lines.size() - 4]["value"], 2);
    const json& game = r.lines.back();
    const json* fields = nullptr;
    // Components are looked up by type, not by position. The pointer leads into r.lines and stays
    // null if there is no Game component, which the assertion below catches before it is used.
    for (const auto& c : game["components"])
        if (c["type"] == "Game") fields = &c["fields"];
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ((*fields)["LEVEL"], 2);
    EXPECT_EQ((*fields)["SCORE"], 10);
    EXPECT_EQ((*fields)["tim_count"], 295.0);
    EXPECT_EQ((*fields)["play_on"], true);
}

// Ctrl+Z through the driver takes the removal back; the pause then saves the board shown.
TEST(DriverTest, KeyUndoTakesBackTheLastRemovalAndThePauseSavesTheBoardShown) {
    // Two pairs are laid, icon 4 in row 0 and icon 5 in row 1, so that removing the first does not
    // win the level and there is still a game to undo in. Escape must come before the store is
    // read, because the pause is what saves the board.
    std::string script =
        "store set one string yes\nstore set newgames int 0\nstore set new int 0\n"
        "store set level int 1\nstore set money int 0\nstore set timer1 float 300\n"
        "store set timer2 float 5\nstore set combo int 0\n"
        "store set active00 int 1\nstore set icon00 int 4\n"
        "store set active01 int 1\nstore set icon01 int 4\n"
        "store set active10 int 1\nstore set icon10 int 5\n"
        "store set active11 int 1\nstore set icon11 int 5\n"
        "scene Game\ntap cell00\ntap cell01\nwait 0.5\nkey undo\nwait 0.5\n"
        "key escape\nstore get active00\nstore get active01\nstore get money\ndump Game\n";
    ScriptRun r = runScript(script);
    ASSERT_EQ(r.status, 0);
    // Keeps the subtractions below from wrapping around: size() is unsigned, so a short run would
    // otherwise index far outside the vector.
    ASSERT_GE(r.lines.size(), 4u);
    EXPECT_EQ(r.lines[r.lines.size() - 4]["value"], 1);
    EXPECT_EQ(r.lines[r.lines.size() - 3]["value"], 1);
    EXPECT_EQ(r.lines[r.lines.size() - 2]["value"], 0);
    const json* fields = nullptr;
    for (const auto& c : r.lines.back()["components"])
        if (c["type"] == "Game") fields = &c["fields"];
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ((*fields)["SCORE"], 0);
    EXPECT_EQ((*fields)["combo"], 0);
}

}  // namespace

namespace {

// From the very first start through the menu into a game, pause, back to the menu,
// continue, and quit with Escape.
TEST(DriverTest, FirstStartToGamePauseMenuContinueAndQuit) {
    // The answers checked by index are 2 and 12 (newgames), 8 (timer1 after the pause), 11 (the
    // menu) and 15 (the continued game). A command put in before any of them moves it.
    std::string script =
        "seed 9\nscene Menu\nstore get newgames\n"
        "tap B_play\nframes 2\nwait 3\ntap B_pause\nframes 1\nstore get timer1\n"
        "tap B_menu_P\nframes 2\ndump Menu\nstore get newgames\n"
        "tap B_play\nframes 2\ndump Game\n"
        "key escape\nframes 1\ntap B_menu_P\nframes 2\nkey escape\nframes 5\n";
    ScriptRun r = runScript(script);
    EXPECT_EQ(r.status, 0);
    ASSERT_GE(r.lines.size(), 20u);
    EXPECT_EQ(r.lines[2]["value"], 1);  // the first run's defaults
    // The clock starts at 300 and about three seconds are played, so a little under 297 is
    // expected. The bounds leave room for the extra frames around the wait.
    double saved = r.lines[8]["value"].get<double>();
    EXPECT_LT(saved, 300);
    EXPECT_GT(saved, 296);
    EXPECT_EQ(r.lines[11]["name"], "Menu");
    EXPECT_EQ(r.lines[12]["value"], 0);
    const json* fields = nullptr;
    for (const auto& c : r.lines[15]["components"])
        if (c["type"] == "Game") fields = &c["fields"];
    ASSERT_NE(fields, nullptr);
    EXPECT_NEAR((*fields)["timer1"].get<double>(), saved, 0.1);  // the same game goes on
    // Escape on the menu ends the game by itself, so the last line is {"quit": true}, unlike the
    // {"ok": "quit"} that answers a "quit" command.
    EXPECT_EQ(r.lines.back(), (json{{"quit", true}}));
}

}  // namespace

namespace {

// "screen" given mid-scene is a window resize: the scene is laid out again at once, as
// a run started at that size lays it out.
TEST(DriverTest, ScreenMidSceneLaysTheSceneOutAsAFreshStartAtThatSize) {
    const std::string game = "seed 3\nstore set newgames int 1\nscene Game\nframes 2\n";
    // The live run goes from landscape to portrait with the scene already open; the fresh one has
    // the portrait size before the scene loads. Both end in dump and quit, so the tree is the
    // second line from the end.
    ScriptRun live = runScript("screen 1280 720\n" + game + "screen 1080 2340\ndump\nquit\n");
    ScriptRun fresh = runScript("screen 1080 2340\n" + game + "dump\nquit\n");
    ASSERT_EQ(live.status, 0);
    ASSERT_EQ(fresh.status, 0);
    const json& a = live.lines[live.lines.size() - 2];
    const json& b = fresh.lines[fresh.lines.size() - 2];
    for (const char* name : {"Main Camera", "back", "B_pause", "bar_frame", "L_level_t", "s_bonus4",
                             "ob_pole", "cell00", "cell69", "board_field"}) {
        SCOPED_TRACE(name);
        const json* x = findObject(a["objects"], name);
        const json* y = findObject(b["objects"], name);
        ASSERT_NE(x, nullptr);
        ASSERT_NE(y, nullptr);
        // Only x and y are compared, with a small tolerance, since the two runs may reach the same
        // layout through different rounding.
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR((*x)["position"][k].get<double>(), (*y)["position"][k].get<double>(), 1e-3);
            EXPECT_NEAR((*x)["localScale"][k].get<double>(), (*y)["localScale"][k].get<double>(),
                        1e-4);
        }
    }
    const json* cam = findObject(a["objects"], "Main Camera");
    // The component is taken by position, so the one holding orthographicSize has to stay first on
    // the Main Camera.
    EXPECT_NEAR((*cam)["components"][0]["fields"]["orthographicSize"].get<double>(), 7.8, 1e-4);
}

// German shows its own text, while Swedish falls back to the English one.
TEST(DriverTest, LanguageOfTheDevice) {
    std::string script = "scene Menu\ntap B_setting\nframes 2\ndump L_settings\n";
    for (auto [lang, want] :
         {std::pair{"German", "Einstellungen"}, std::pair{"Swedish", "Settings"}}) {
        ScriptRun r = runScript(std::string("lang ") + lang + "\n" + script);
        ASSERT_EQ(r.status, 0) << lang;
        // Stays empty if the label has no TextMesh, so the comparison then fails with a readable
        // message.
        std::string shown;
        for (const auto& c : r.lines.back()["components"])
            if (c["type"] == "TextMesh") shown = c["fields"]["text"];
        EXPECT_EQ(shown, want) << lang;
    }
}

}  // namespace

namespace {

// The toast text is the rest of the line, space included. Its TextMesh is read as the second
// component of "text", so the order of components matters here. The label's shadow is a child
// named after it with "(sh)" added.
TEST(DriverTest, ToastAndShadowedLabelShowInTheDump) {
    ScriptRun r = runScript("scene Menu\ntoast Hello there\ndump Toast\ndump L_title\n");
    ASSERT_EQ(r.status, 0);
    const json& toast = r.lines[2];
    EXPECT_EQ(toast["name"], "Toast");
    const json* text = findObject(toast["children"], "text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ((*text)["components"][1]["fields"]["text"], "Hello there");
    const json& title = r.lines[3];
    EXPECT_NE(findObject(title["children"], "L_title(sh)"), nullptr);
}

}  // namespace

namespace {

TEST(DriverTest, ScreenshotOfTheRealBinary) {
    // The picture goes to a folder of the test's own, because the one inside runScript is out of
    // scope by the time the file is read.
    testing_support::TempDir out;
    std::string file = (out.path() / "menu.png").string();
    ScriptRun r = runScript("screen 800 600\nscene Menu\nframes 3\nscreenshot " + file + "\n");
    ASSERT_EQ(r.status, 0);
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto size = eng::pngSize(bytes);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->first, 800);
    EXPECT_EQ(size->second, 600);
    EXPECT_GT(bytes.size(), 20000u);  // a drawn screen, not a blank one
}

// A picture that was not written is an error saying why, never "ok".
TEST(DriverTest, AScreenshotThatCannotBeWrittenSaysWhy) {
    testing_support::TempDir out;
    // The targets fail in different ways: /dev/full can be opened but refuses the data with
    // ENOSPC, which buffered output may only notice at the flush or close; the path with a missing
    // parent and the folder cannot be opened for writing at all. The first two paths exist on
    // Linux.
    const std::pair<std::string, std::string> targets[] = {
        {"/dev/full", "No space left on device"},
        {"/proc/self/mem", "cannot write /proc/self/mem"},
        {(out.path() / "no" / "such.png").string(), "No such file or directory"},
        {out.path().string(), "Is a directory"},
    };
    std::string script = "screen 640 360\nscene Menu\nframes 2\n";
    for (const auto& [file, why] : targets)
        script += "screenshot " + file + "\n";
    ScriptRun r = runScript(script);
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.lines.size(), 3 + std::size(targets));
    for (size_t i = 0; i < std::size(targets); ++i) {
        const json& line = r.lines[3 + i];
        ASSERT_TRUE(line.contains("error")) << line.dump();
        const std::string error = line["error"].get<std::string>();
        EXPECT_NE(error.find(targets[i].second), std::string::npos) << error;
        EXPECT_NE(error.find(targets[i].first), std::string::npos) << error;
    }
}

}  // namespace

namespace {

// The consent dialog greets the very first start, is accepted, and never comes back.
TEST(DriverTest, ConsentOnTheFirstStartOnly) {
    std::string script =
        "scene Menu\nframes 2\ndump policyDialog\ntap policy_toggle\nframes 1\n"
        "dump B_policy_yes\ntap B_policy_yes\nframes 1\nstore get policy_accept\n"
        "scene Menu\nframes 2\ndump policyDialog\n";
    // With consented false nothing is prepended and no line is dropped, so the indices count the
    // script's own commands from 0.
    ScriptRun r = runScript(script, "", false);
    ASSERT_EQ(r.status, 1);  // the last dump finds no dialog, as it should
    EXPECT_EQ(r.lines[2]["name"], "policyDialog");
    EXPECT_EQ(r.lines[5]["name"], "B_policy_yes");  // shown once the box is checked
    EXPECT_EQ(r.lines[8]["value"], 1);
    EXPECT_TRUE(r.lines.back().contains("error"));
}

}  // namespace

namespace {

// Bytes that are not UTF-8, in a script line or in a stored string, never end the run.
TEST(DriverTest, TextThatIsNotUtf8IsReportedOrReplacedAndTheRunGoesOn) {
    testing_support::TempDir data;
    // The literal is split because a hex escape takes in every hex digit after it: "\xffB" would
    // be read as one escape. The store is a temporary, gone before the game opens the same folder.
    eng::SettingsStore(data.path())
        .setString("name",
                   "A\xff"
                   "B");
    // \xc3 opens a two-byte UTF-8 sequence, but the line ends before its second byte. The
    // --data-dir given here overrides the one runScript puts first, so the game reads the store
    // prepared above.
    ScriptRun r = runScript(
        "toast caf\xc3\n"
        "store get name\nstore dump\nframes 1\n",
        "--data-dir " + data.path().string());
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.lines.size(), 4u);
    EXPECT_EQ(r.lines[0]["error"], "line is not valid UTF-8");
    // EF BF BD is U+FFFD, the replacement character: the bad byte is exchanged for it, as JSON
    // output has to be valid UTF-8, and the letters on both sides stay.
    EXPECT_EQ(r.lines[1]["value"],
              "A\xef\xbf\xbd"
              "B");
    EXPECT_EQ(r.lines[2]["store"]["name"]["value"],
              "A\xef\xbf\xbd"
              "B");
    EXPECT_EQ(r.lines[3]["ok"], "frames");
}

TEST(DriverTest, CommandsThatWouldCostTooMuchAreRefused) {
    // Some values are far too large and others only just, so the checks must compare numbers and
    // not merely parse them: 2147483647 still fits an int, and 1e30 seconds fits a double but no
    // integer frame count. For the last screen each side alone may look harmless, but the product
    // is 33562624 pixels.
    const std::string refused[] = {
        "frames 2147483647",
        "frames 36001",
        "wait 1e30",
        "wait 600.5",
        "toast " + std::string(1001, 'x'),
        "toast " + std::string(5 << 20, 'x'),
        "store set big string " + std::string(70000, 'x'),
        "screen 16384 16384",
        "screen 8192 4097",
    };
    std::string script;
    for (const auto& line : refused)
        script += line + "\n";
    // The get shows that the refused set stored nothing under "big", and the wait that the run
    // still takes commands after nine refusals.
    script += "store get big\nwait 0.5\n";
    ScriptRun r = runScript(script);
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.lines.size(), std::size(refused) + 2);
    // Failure messages are cut to 30 characters, since one of these lines is over five million
    // long.
    for (size_t i = 0; i < std::size(refused); ++i)
        EXPECT_TRUE(r.lines[i].contains("error")) << refused[i].substr(0, 30);
    EXPECT_EQ(r.lines[std::size(refused)]["type"], nullptr);
    EXPECT_EQ(r.lines.back()["ok"], "wait");
}

TEST(DriverTest, AScriptThatCannotBeReadEndsWithStatus2AndAMessage) {
    testing_support::TempDir dir;
    // A folder and a missing file: on Linux a folder can often be opened for reading and fails
    // only at the first read, so testing the open alone would let it pass as an empty script.
    const std::string scripts[] = {dir.path().string(), (dir.path() / "missing.txt").string()};
    for (const auto& script : scripts) {
        const auto err = dir.path() / "stderr.txt";
        // Both streams go to files because std::system offers no pipe. They are truncated on each
        // pass, so the message read below belongs to this script.
        std::string cmd = std::string(PAIRLINK_BINARY) + " --headless --data-dir " +
                          (dir.path() / "data").string() + " --script " + script + " >" +
                          (dir.path() / "stdout.txt").string() + " 2>" + err.string();
        int st = std::system(cmd.c_str());
        EXPECT_EQ(WEXITSTATUS(st), 2) << script;
        std::ifstream in(err);
        std::string message((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(message.find("cannot read script '" + script + "'"), std::string::npos)
            << message;
    }
}

}  // namespace

namespace {

// Objects whose place follows the size of their text, and what they carry: the only
// things a backend's font may change.
bool placedByText(const json& object) {
    // Looks at the object's own components only; expectSameTree passes the answer down to the
    // children.
    for (const auto& c : object["components"])
        if (c["type"] == "TextMesh") return true;
    return false;
}

// Compares two dumps of the same tree: everything alike, except the places of text
// objects (and what hangs from them), which need only be near.
void expectSameTree(const json& a, const json& b, bool inText, const std::string& where) {
    // Three shapes are told apart: a node of the tree, a whole scene dump holding "objects", and
    // any other answer, which must be equal as it stands.
    if (a.is_object() && a.contains("components") && a.contains("children")) {
        const std::string here = where + "/" + a["name"].get<std::string>();
        // Once true it stays true for the whole subtree, since a child's world position moves with
        // its text parent.
        const bool text = inText || placedByText(a);
        for (const auto& [key, value] : a.items()) {
            SCOPED_TRACE(here + "." + key);
            // Must come before b[key] is used: reading a missing key of a const json is undefined.
            // ASSERT leaves only this call, so the callers go on comparing the siblings.
            ASSERT_TRUE(b.contains(key));
            if (key == "children") {
                ASSERT_EQ(value.size(), b[key].size());
                for (size_t k = 0; k < value.size(); ++k)
                    expectSameTree(value[k], b[key][k], text, here);
            } else if (text && (key == "position" || key == "localPosition")) {
                // Only the places get this slack of 0.2 on each axis. Scale, components and the
                // rest of a text object must still match exactly.
                for (size_t k = 0; k < 3; ++k)
                    EXPECT_NEAR(value[k].get<double>(), b[key][k].get<double>(), 0.2);
            } else {
                EXPECT_EQ(value, b[key]);
            }
        }
        // The loop walks the keys of a, so this is what catches a key that only b has.
        EXPECT_EQ(a.size(), b.size());
        return;
    }
    if (a.is_object() && a.contains("objects")) {
        SCOPED_TRACE(where + " scene " + a.value("scene", ""));
        EXPECT_EQ(a.size(), b.size());
        for (const auto& [key, value] : a.items()) {
            // The objects are left to the recursion below; comparing them here would demand exact
            // text places.
            if (key == "objects") continue;
            EXPECT_EQ(value, b[key]) << key;
        }
        ASSERT_EQ(a["objects"].size(), b["objects"].size());
        for (size_t k = 0; k < a["objects"].size(); ++k)
            expectSameTree(a["objects"][k], b["objects"][k], inText, where);
        return;
    }
    EXPECT_EQ(a, b) << where;
}

// The same session on the null backend as on the headless one: the menu, a game, taps
// on its tiles, the pause and back to the menu give the same trees and the same store,
// and only the screenshot, which needs pixels, is refused.
TEST(DriverTest, TheNullBackendPlaysTheSameSessionAsTheHeadlessOne) {
    testing_support::TempDir dir;
    const std::string shot = (dir.path() / "shot.png").string();
    const std::string script =
        "seed 9\nscene Menu\nframes 3\ndump\n"
        "tap B_play\nframes 2\nwait 1\ntap cell04\ntap cell05\ntap cell00\nwait 0.5\ndump\n"
        "tap B_pause\nframes 1\ndump\nstore dump\n"
        "tap B_menu_P\nframes 2\ndump\nscreenshot " +
        shot + "\nquit\n";
    ScriptRun headless = runScript(script);
    ASSERT_EQ(headless.status, 0);
    // Proves that the headless run wrote the picture, and clears it away so that the last check on
    // the file can only be about the null run.
    ASSERT_TRUE(std::filesystem::remove(shot));
    ScriptRun null = runScript(script, "", true, "--backend null");
    EXPECT_EQ(null.status, 1);  // the refused screenshot
    // Needed before the loop, which uses one index for both runs.
    ASSERT_EQ(null.lines.size(), headless.lines.size());
    // The screenshot is the last command but one, before quit. It is the one line where the two
    // backends must differ, so the loop skips it and it is checked on its own.
    const size_t shotLine = headless.lines.size() - 2;
    for (size_t k = 0; k < headless.lines.size(); ++k) {
        SCOPED_TRACE("line " + std::to_string(k));
        if (k == shotLine) continue;
        expectSameTree(headless.lines[k], null.lines[k], false, "");
    }
    EXPECT_EQ(headless.lines[shotLine], (json{{"ok", "screenshot"}}));
    EXPECT_EQ(null.lines[shotLine]["error"],
              "screenshot: the null backend draws no pixels (run with --headless for "
              "screenshots)");
    EXPECT_FALSE(std::filesystem::exists(shot));
    EXPECT_EQ(null.lines.back(), (json{{"ok", "quit"}}));
}

}  // namespace
