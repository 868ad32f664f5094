// The day's game in the game, through its headless driver: the board is the server's
// deal of the day, the game is saved under its own prefix and resumes after a kill, its
// end never touches Classic's keys, the first finished attempt is the day's score, and
// the days played make a streak and a calendar.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "server/Autoplay.h"
#include "server/DailyDeal.h"
#include "tests/support/TempDir.h"

// Tests write a driver script, run the real game binary headless on it in its own process, and
// judge it by the JSON lines it prints. What to expect comes from the server's functions called in
// the test process, so the game's deal is held against the server's. Output finds the dumps by
// their order in the script, so adding or moving a dump line shifts the indexes a test uses. The
// runs of one test share the fixture's data folder, which is how a second run finds the game that
// an earlier one left.
extern char** environ;

using namespace server;
using nlohmann::json;

namespace {

// Searches depth first and returns a pointer into the JSON it was given, so that JSON must outlive
// the result. Each object visited needs both "components" and "children", because a const lookup
// of an absent key is not allowed.
const json* findGame(const json& objects) {
    for (const auto& o : objects) {
        for (const auto& c : o["components"])
            if (c["type"] == "Game") return &c["fields"];
        if (const json* f = findGame(o["children"])) return f;
    }
    return nullptr;
}

// The JSON lines a driver script printed, in a data folder that lives with the fixture.
struct Output {
    std::vector<json> lines;
    // The raw wait status from pclose or waitpid, not a plain exit code.
    int status = 0;

    // The Game fields of the n-th dump that shows the game (counting from 0; -1 the last).
    json game(int n = -1) const {
        std::vector<json> games;
        for (const json& j : lines) {
            // A dump of the whole scene holds "objects", while a dump of one object has its
            // "components" at the top. Wrapping the second kind in a one-element array lets the
            // same search serve both. The pointer found may lead into this local, so the fields
            // are copied out before the loop's turn ends.
            const json one = json::array({j});
            const json* g = j.contains("objects")      ? findGame(j["objects"])
                            : j.contains("components") ? findGame(one)
                                                       : nullptr;
            if (g) games.push_back(*g);
        }
        if (games.empty()) return json();
        // An index past the last dump makes at() throw, which fails the test instead of reading
        // beyond the vector.
        return n < 0 ? games.back() : games.at(size_t(n));
    }
    // The text of the last dump of the label `name`.
    std::string text(const std::string& name) const {
        // Later dumps overwrite earlier ones. A label that was not dumped gives an empty string.
        std::string t;
        for (const json& j : lines)
            if (j.contains("components") && j["name"] == name)
                for (const auto& c : j["components"])
                    if (c["fields"].contains("text")) t = c["fields"]["text"];
        return t;
    }
    // The n-th store dump.
    json store(int n = -1) const {
        std::vector<json> dumps;
        for (const json& j : lines)
            if (j.contains("store")) dumps.push_back(j["store"]);
        if (dumps.empty()) return json();
        return n < 0 ? dumps.back() : dumps.at(size_t(n));
    }
    std::vector<std::string> errors() const {
        std::vector<std::string> e;
        for (const json& j : lines)
            if (j.contains("error")) e.push_back(j["error"]);
        return e;
    }
};

class DailyGameTest : public ::testing::Test {
  protected:
    testing_support::TempDir dir;

    std::string command(const std::string& script) {
        return std::string(PAIRLINK_BINARY) + " --headless --data-dir " + dir.file("data") +
               " --script " + script + " 2>/dev/null";
    }

    // Parsing is told not to throw, so a line that is not whole JSON becomes a discarded value.
    // Such a value contains no keys and the readers above pass over it. This matters while
    // runThenKill reads a file that is still being written.
    Output parse(const std::string& out) {
        Output r;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            r.lines.push_back(json::parse(line, nullptr, false));
        return r;
    }

    Output run(const std::string& script) {
        // The temporary stream closes at the end of this statement, so the script is wholly on
        // disk before the game opens it.
        std::ofstream(dir.file("script.txt")) << script;
        FILE* pipe = popen(command(dir.file("script.txt")).c_str(), "r");
        if (!pipe) return {};
        std::string out;
        char buf[65536];
        // Reads until the game closes its output. Stopping sooner could leave it blocked on a full
        // pipe while pclose waits for it.
        for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
            out.append(buf, n);
        Output r = parse(out);
        r.status = pclose(pipe);
        return r;
    }

    // Runs the script, then kills the game (SIGKILL) once it has answered every line.
    Output runThenKill(const std::string& script) {
        // The wait below expects one output line for each non-empty script line: "frames 18" and
        // "tap cell00" make two answers.
        size_t answers = 0;
        std::istringstream count(script);
        for (std::string line; std::getline(count, line);)
            answers += !line.empty();
        std::ofstream(dir.file("kill.txt")) << script;
        const std::string out = dir.file("kill.out");
        // The script's end is never reached: standard input stays open until the kill.
        const std::string sh = "exec " + std::string(PAIRLINK_BINARY) + " --headless --data-dir " +
                               dir.file("data") + " --script - < " + dir.file("fifo") + " > " +
                               out + " 2>/dev/null";
        // The pipe must exist before the shell starts, since the shell opens it for reading.
        mkfifo(dir.file("fifo").c_str(), 0600);
        // The command begins with exec, so the shell is replaced by the game and this pid is the
        // game's own. Without that the kill could end the shell and leave the game running.
        pid_t pid = 0;
        const char* argv[] = {"sh", "-c", sh.c_str(), nullptr};
        if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
            return {};
        // Opening the pipe for writing blocks until the child opens its end. The stream stays in
        // scope past the kill, and the flush below is what sends the script, since nothing closes
        // the stream before then.
        std::ofstream fifo(dir.file("fifo"));
        fifo << script;
        fifo.flush();
        Output r;
        // Rereads the whole output every 10 ms, at most 6000 times, so the sleeps add up to about
        // a minute. If the answers do not all come, the kill goes ahead and the caller gets what
        // was printed.
        for (int tries = 0; tries < 6000; ++tries) {
            std::ifstream in(out);
            std::stringstream text;
            text << in.rdbuf();
            r = parse(text.str());
            if (r.lines.size() >= answers) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // SIGKILL cannot be caught, so the game gets no chance to save on its way out and only
        // what it had already stored survives. Waiting for the process then ensures it is gone
        // before another run opens the same data folder.
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        r.status = status;
        return r;
    }
};

const std::string kSetUp = "store set policy_accept int 1\nscene Menu\n";

// The taps of the solver's order of the day's board, each pair's taps 0.3 s apart.
std::string clearTheDay(const std::string& date) {
    // Each move is one tile, so two moves in a row make a pair, and the 18 frames come before
    // every tap, also between pairs. The cell's name is row then column: row 3, column 4 is
    // cell34. The closing 60 frames give the last removal a second to play out.
    std::ostringstream s;
    for (const Move& m : autoplay(dailyParams(date, "classic")).moves)
        s << "frames 18\ntap cell" << m.row << m.col << "\n";
    s << "frames 60\n";
    return s.str();
}

// Classic's game in play: a pair taken, then paused (which saves it), then the menu.
std::string playSomeClassic() {
    return kSetUp +
           "store set solvable int 1\nseed 7\nscene Game\nframes 30\nsolve\nkey escape\n"
           "frames 2\ntap B_menu_P\nframes 5\n";
}

// Every key but the day's own.
json classicKeys(const json& store) {
    // The prefix is "daily" without a dot, so dailyStreak and dailyDays are dropped along with
    // daily.game.*. Everything else stays in the comparison, not just Classic's board.
    json kept = json::object();
    for (auto& [k, v] : store.items())
        if (k.rfind("daily", 0) != 0) kept[k] = v;
    return kept;
}

// Lists the board row by row without the one-cell border around m_pole, so a 7 by 10 board gives
// 70 numbers. An empty place is 0. Writing r + 1 < size keeps an empty table from wrapping the
// unsigned bound.
std::vector<int> inner(const json& game) {
    std::vector<int> cells;
    const json& pole = game["m_pole"];
    for (size_t r = 1; r + 1 < pole.size(); ++r)
        for (size_t c = 1; c + 1 < pole[r].size(); ++c)
            cells.push_back(pole[r][c].get<int>());
    return cells;
}

}  // namespace

TEST_F(DailyGameTest, TheDailyBoardIsTheServersDealOfTheDay) {
    for (const char* date : {"2027-01-02", "2027-03-15", "2028-02-29"}) {
        const DailyParams p = dailyParams(date, "classic");
        Output r = run(kSetUp + "daily classic " + date + "\ndump Game\nscene Game\ndump Game\n");
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        ASSERT_TRUE(r.errors().empty()) << r.errors().front();
        const json g = r.game(0);
        ASSERT_TRUE(g.is_object()) << date;
        EXPECT_EQ(g["mode"], "daily");
        EXPECT_EQ(g["date"], date);
        EXPECT_EQ(inner(g), dailyBoard(p)) << date;
        EXPECT_EQ(g["LEVEL"], p.level);
        EXPECT_EQ(g["SCORE"], p.startMoney);
        EXPECT_EQ(g["ico_count"], p.kinds);
        EXPECT_FLOAT_EQ(g["tim_count"].get<float>(), p.clockSeconds);
        // The start after the day's is Classic's.
        EXPECT_EQ(r.game(1)["mode"], "classic");
        EXPECT_EQ(r.game(1)["date"], "");
    }
}

TEST_F(DailyGameTest, TheFreeBonusModeStaysWithClassic) {
    const std::string taps =
        "tap god2\ntap god2\ntap god2\ntap god2\ntap god2\ntap god1\ntap god1\n";
    // The taps turn the mode on in Classic. The day's game then starts with it off and stays off
    // after the same taps, and the Classic start that follows finds it on again.
    Output r = run(kSetUp + "scene Game\n" + taps + "dump Game\ndaily 2027-01-02\ndump Game\n" +
                   taps + "dump Game\nscene Game\ndump Game\n");
    ASSERT_TRUE(r.errors().empty()) << r.errors().front();
    EXPECT_EQ(r.game(0)["mode_god"], true);
    EXPECT_EQ(r.game(1)["mode_god"], false);
    EXPECT_EQ(r.game(2)["mode_god"], false);
    EXPECT_EQ(r.game(3)["mode"], "classic");
    EXPECT_EQ(r.game(3)["mode_god"], true);
}

TEST_F(DailyGameTest, DatesAreCheckedAndTodayIsTheDefault) {
    Output r = run(kSetUp + "daily\ndump Game\n");
    ASSERT_TRUE(r.errors().empty());
    EXPECT_EQ(r.game()["date"], dateOfDay(today()));
    EXPECT_EQ(inner(r.game()), dailyBoard(dailyParams(dateOfDay(today()), "classic")));
    // In order: 29 February in a common year, a month of one digit, a trailing letter, a word too
    // many, an unknown mode, two modes, two dates. Each must give exactly one error.
    for (const char* bad : {"daily 2027-02-29", "daily 2027-1-02", "daily 2027-01-02x",
                            "daily classic 2027-01-02 extra", "daily relaxed",
                            "daily journey classic", "daily 2027-01-02 2027-01-03"}) {
        Output b = run(kSetUp + bad + "\n");
        EXPECT_EQ(b.errors().size(), 1u) << bad;
    }
}

TEST_F(DailyGameTest, TheDaysGameEndsWithoutTouchingClassic) {
    // Store dump 0 is taken before any daily game, and dumps 1 to 3 follow the win, the loss and
    // the game given up. Game dumps 0 and 1 are the won and lost boards, and 2 is Classic's after
    // Play.
    const std::string date = "2027-01-02";
    Output r =
        run(playSomeClassic() + "store dump\n" +
            // Won, then left from the win panel.
            "daily " + date + "\n" + clearTheDay(date) + "dump Game\ntap B_menu_W\nframes 5\n" +
            "store dump\n" +
            // Lost on time, left from the lose panel.
            "daily " + date + "\nwait 260\ndump Game\ntap B_menu_L\nframes 5\nstore dump\n" +
            // Given up from the pause panel's new game.
            "daily " + date + "\nframes 30\nkey escape\nframes 2\ntap B_restart_P\nframes 2\n" +
            "tap B_confirm_yes\nframes 5\nkey escape\nframes 2\ntap B_menu_P\nframes 5\n" +
            "store dump\n" +
            // The menu's Play goes back to Classic's game as it was.
            "tap B_play\nframes 5\ndump Game\n");
    ASSERT_TRUE(r.errors().empty()) << r.errors().front();
    const json before = classicKeys(r.store(0));
    // Makes sure Classic's game really was saved. Otherwise the comparisons below could pass with
    // nothing to compare.
    ASSERT_TRUE(before.contains("icon00") && before.contains("level"));
    EXPECT_EQ(inner(r.game(0)), std::vector<int>(70, 0)) << "the day's board was cleared";
    EXPECT_LE(r.game(1)["timer1"].get<double>(), 0.0) << "the day's clock ran out";
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(classicKeys(r.store(n)).dump(), before.dump()) << "after the daily game " << n;
    const json classic = r.game(2);
    EXPECT_EQ(classic["mode"], "classic");
    EXPECT_EQ(classic["LEVEL"], before["level"]["value"]);
    EXPECT_EQ(classic["SCORE"], before["money"]["value"]);
    EXPECT_FALSE(classic["m_pole"].is_null());
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 10; ++j) {
            // The keys count from 0 and m_pole has its border, so active25 and icon25 are checked
            // against m_pole[3][6]. A tile that is not active must come back as 0, whatever its
            // icon key says.
            const std::string at = std::to_string(i) + std::to_string(j);
            const int icon =
                before["active" + at]["value"] == 1 ? before["icon" + at]["value"].get<int>() : 0;
            EXPECT_EQ(classic["m_pole"][size_t(i + 1)][size_t(j + 1)], icon) << at;
        }
}

TEST_F(DailyGameTest, TheDaysGameResumesAfterAKill) {
    const std::string date = "2027-01-02";
    // The first two moves are the two tiles of the solver's first pair.
    const Move a = autoplay(dailyParams(date, "classic")).moves[0];
    const Move b = autoplay(dailyParams(date, "classic")).moves[1];
    const std::string pair = "tap cell" + std::to_string(a.row) + std::to_string(a.col) +
                             "\nframes 18\ntap cell" + std::to_string(b.row) +
                             std::to_string(b.col) + "\n";
    // Two seconds after the pair: the game has saved itself; then killed.
    Output first = runThenKill(playSomeClassic() + "store dump\ndaily " + date + "\nframes 18\n" +
                               pair + "frames 120\ndump Game\n");
    ASSERT_TRUE(first.errors().empty());
    const json killed = first.game();
    ASSERT_TRUE(killed.is_object()) << "the game did not answer before the kill";
    // A score above zero shows the pair was taken, so the resume has progress to bring back.
    ASSERT_GT(killed["SCORE"].get<int>(), 0);

    // The set-up lines are not repeated: this run opens the store the killed game left, and the
    // same date must resume that game.
    Output second = run("daily " + date + "\ndump Game\nstore dump\n");
    ASSERT_TRUE(second.errors().empty());
    const json resumed = second.game();
    EXPECT_EQ(resumed["mode"], "daily");
    EXPECT_EQ(resumed["m_pole"], killed["m_pole"]);
    // A fresh deal would have a tile here, so this tells a resumed board from a new one.
    EXPECT_EQ(resumed["m_pole"][size_t(a.row + 1)][size_t(a.col + 1)], 0);
    EXPECT_EQ(resumed["SCORE"], killed["SCORE"]);
    EXPECT_NEAR(resumed["timer1"].get<double>(), killed["timer1"].get<double>(), 3.0);
    EXPECT_EQ(classicKeys(second.store()).dump(), classicKeys(first.store(0)).dump());
    EXPECT_TRUE(second.store().contains("daily.game.icon.0.0"));
    EXPECT_EQ(second.store()["daily.game.date"]["value"], date);
}

TEST_F(DailyGameTest, TheFirstFinishedAttemptIsTheDaysScoreTheNextArePractice) {
    const std::string date = "2027-01-02";
    const std::vector<Move> order = autoplay(dailyParams(date, "classic")).moves;
    std::ostringstream twoPairs;
    // Four taps are two pairs, which is where the best combo of 2 below comes from.
    for (size_t k = 0; k < 4; ++k)
        twoPairs << "frames 18\ntap cell" << order[k].row << order[k].col << "\n";
    Output r = run(kSetUp + "daily " + date + "\n" + twoPairs.str() + "wait 260\ndump Game\n" +
                   "dump L_gameover\ntap B_restart_L\nframes 5\n" + clearTheDay(date) +
                   "dump Game\ndump L_complet\nstore dump\n");
    ASSERT_TRUE(r.errors().empty()) << r.errors().front();
    const json lost = r.game(0), won = r.game(1);
    ASSERT_GT(lost["SCORE"].get<int>(), 0);
    // The practice game must earn more than the first, or the stored score could not show which
    // attempt was kept.
    ASSERT_GT(won["SCORE"].get<int>(), lost["SCORE"].get<int>());
    // The labels are broken into lines, and turning the breaks into spaces makes the check
    // independent of where they fall.
    auto words = [](std::string s) {
        for (char& c : s)
            if (c == '\n') c = ' ';
        return s;
    };
    EXPECT_EQ(words(r.text("L_gameover")), "Daily game: this is your score for today.");
    EXPECT_EQ(words(r.text("L_complet")), "Practice: only the first game of the day is scored.");
    const json st = r.store();
    const std::string k = "daily." + date + ".";
    EXPECT_EQ(st[k + "score"]["value"], lost["SCORE"]) << "the first attempt's money";
    EXPECT_EQ(st[k + "timeLeft"]["value"], 0);
    EXPECT_EQ(st[k + "bonusesUsed"]["value"], 0);
    EXPECT_EQ(st[k + "bestCombo"]["value"], 2);
    EXPECT_EQ(st[k + "attempts"]["value"], 2);
}

TEST_F(DailyGameTest, ConsecutiveDaysMakeAStreakAndTheCalendarKeepsEightWeeks) {
    struct Day {
        const char* date;
        // A gap starts the streak again at 1, as on 2027-01-06 after 2027-01-04. Playing
        // 2027-01-05 late leaves it at 1, though the calendar then holds five days in a row.
        int streak;
        // The days expected in the calendar, in date order whatever order they were played in.
        // Eight weeks are 56 days counting the newest: with 2027-02-28 played, 2027-01-04 is 55
        // days back and stays, while 2027-01-03 is 56 back and goes.
        const char* days;
    };
    // Each day lost on time (the quickest end); a day played twice counts once.
    const std::vector<Day> days = {
        {"2027-01-02", 1, "2027-01-02"},
        {"2027-01-03", 2, "2027-01-02,2027-01-03"},
        {"2027-01-03", 2, "2027-01-02,2027-01-03"},
        {"2027-01-04", 3, "2027-01-02,2027-01-03,2027-01-04"},
        {"2027-01-06", 1, "2027-01-02,2027-01-03,2027-01-04,2027-01-06"},
        {"2027-01-05", 1, "2027-01-02,2027-01-03,2027-01-04,2027-01-05,2027-01-06"},
        {"2027-02-28", 1, "2027-01-04,2027-01-05,2027-01-06,2027-02-28"},
        {"2027-03-01", 2, "2027-01-05,2027-01-06,2027-02-28,2027-03-01"},
    };
    // All days go through one run in this order, since each row's streak and calendar build on the
    // rows before. One store dump a day makes dump n belong to days[n].
    std::string script = kSetUp;
    for (const Day& d : days)
        script += std::string("daily ") + d.date + "\nwait 260\nkey escape\nframes 5\nstore dump\n";
    Output r = run(script);
    ASSERT_TRUE(r.errors().empty()) << r.errors().front();
    for (size_t n = 0; n < days.size(); ++n) {
        const json st = r.store(int(n));
        EXPECT_EQ(st["dailyStreak"]["value"], days[n].streak) << days[n].date;
        EXPECT_EQ(st["dailyDays"]["value"], days[n].days) << days[n].date;
    }
}
