/*
 * Plays the game with random input to find broken states, and tests that a store survives its
 * process being killed. The soak part turns random choices into text commands for a Driver, checks
 * the board, log, money and level after each command, and hooks the store's commits to record
 * which board was saved at which level. Those records also go to a journal file. The kill part
 * starts the program again as a child running such a soak, kills it at a random moment, and
 * compares the store on disk with the journal. Each round reuses the folder the last one left, so
 * the runs build on one another.
 */
#include "app/Soak.h"

#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "board/GL.h"
#include "board/Game.h"
#include "data/Keys.h"
#include "engine/BoxCollider2D.h"
#include "engine/UIButton.h"
#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"
#include "model/Deal.h"
#include "model/LevelRules.h"
#include "model/PathSearch.h"
#include "model/SavedGame.h"

using nlohmann::json;
using namespace eng;
namespace fs = std::filesystem;

namespace {

// FNV-1a over n bytes: each byte is XORed in, then the hash is multiplied. The hash so far is a
// parameter, so calls chain: start with kFnvStart and pass each result to the next call.
uint64_t fnv(uint64_t h, const void* data, size_t n) {
    // Read as unsigned, or a byte above 127 would be sign-extended and flip the upper bits of the
    // hash too.
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}
constexpr uint64_t kFnvStart = 14695981039346656037ull;

// Every entry, type and bits included, so two stores hash equal only when equal.
uint64_t storeHash(const SettingsStore& st) {
    uint64_t h = kFnvStart;
    for (const SettingEntry& e : st.all()) {
        // The extra byte is the string's closing zero. It marks where the key ends, so that key
        // "ab" before "c" does not feed the same bytes as "a" before "bc".
        h = fnv(h, e.key.data(), e.key.size() + 1);
        // The type goes in ahead of the value because an int 0 and a float 0.0 are the same four
        // zero bytes; the index tells them apart.
        char type = char(e.value.index());
        h = fnv(h, &type, 1);
        if (auto* i = std::get_if<int32_t>(&e.value)) h = fnv(h, i, sizeof *i);
        if (auto* f = std::get_if<float>(&e.value)) h = fnv(h, f, sizeof *f);
        if (auto* s = std::get_if<std::string>(&e.value)) h = fnv(h, s->data(), s->size() + 1);
    }
    return h;
}

// The saved board: the 140 keys as a restore reads them.
uint64_t boardHash(const SettingsStore& st) {
    uint64_t h = kFnvStart;
    const model::SavedGame codec;
    for (int i = 0; i < model::kRows; ++i)
        for (int j = 0; j < model::kColumns; ++j) {
            // Both numbers of a cell are hashed together in row order, so the same icons in other
            // cells give another hash. Level and money stay out: one board may be saved at several
            // levels.
            int32_t v[2] = {st.getInt(codec.iconKey(i, j)), st.getInt(codec.activeKey(i, j))};
            h = fnv(h, v, sizeof v);
        }
    return h;
}

// A store the game would resume from: the board it restores must have been saved at
// the level it restores with.
bool restoresBoard(const SettingsStore& st) {
    // The two flags veto a resume: with either at 1 the level and the saved board need not belong
    // together, and callers skip the comparison.
    return st.hasKey(Keys::level) && st.getInt(Keys::newLevel) != 1 &&
           st.getInt(Keys::newgames) != 1;
}

// Gives "ok" for a sound database, otherwise the text of the problem. If stepping stops on an
// error before a row comes, the result is empty, which callers also treat as a failure since they
// compare with "ok".
std::string integrityOf(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result;
    // Without the create flag an absent file is an error here and not a new, empty database that
    // would pass.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        result = std::string("cannot open: ") + sqlite3_errmsg(db);
    } else {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &q, nullptr) != SQLITE_OK) {
            result = std::string("integrity_check: ") + sqlite3_errmsg(db);
        } else {
            while (sqlite3_step(q) == SQLITE_ROW)
                result += reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        }
        sqlite3_finalize(q);
    }
    // Needed after a failed open too: SQLite usually hands back a handle even then, and its error
    // text has to be read before this.
    sqlite3_close(db);
    return result;
}

// Runs several statements in a row and stops at the first that fails. Closing the connection rolls
// back a transaction left open, so a BEGIN ... COMMIT script that breaks halfway changes nothing.
int runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc;
}

// First column of the first row as text. Empty stands for a failed open, a failed query, no row
// and NULL alike, so callers can't tell these apart.
std::string firstValue(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* q = nullptr;
    std::string out;
    // The steps are chained so that each runs only if the one before succeeded; q and db may then
    // still be null, which finalize and close accept.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
        if (auto* t = sqlite3_column_text(q, 0)) out = reinterpret_cast<const char*>(t);
    sqlite3_finalize(q);
    sqlite3_close(db);
    return out;
}

// Things the game never makes, put into the store between two runs as another program
// could: a trigger that doubles a table on every save, a view, or a kv without its key
// (each save would add rows). The values stay those the journal knows.
void plantForeignSchema(const fs::path& file, int kind) {
    // A run killed before its first commit may have left no store, and then there is nothing to
    // change.
    if (!fs::exists(file)) return;
    if (kind == 0)
        runSql(file,
               "CREATE TABLE IF NOT EXISTS junk(x); INSERT INTO junk VALUES (zeroblob(1000));"
               "CREATE TRIGGER IF NOT EXISTS grow AFTER INSERT ON kv BEGIN"
               " INSERT INTO junk SELECT x FROM junk; END;"
               "CREATE VIEW IF NOT EXISTS peek AS SELECT * FROM kv;");
    else
        runSql(file,
               "BEGIN; CREATE TABLE kv_plain(key TEXT, type INTEGER, value);"
               "INSERT INTO kv_plain SELECT * FROM kv; DROP TABLE kv;"
               "ALTER TABLE kv_plain RENAME TO kv; COMMIT;");
}

// What a planted schema left behind that the game should have repaired.
std::string schemaDamage(const fs::path& file) {
    std::error_code ec;
    // Counts the write-ahead log as well, since growth can sit there until a checkpoint moves it
    // into the main file. A file that is not there sets ec and adds nothing.
    uintmax_t bytes = 0;
    for (const char* s : {"", "-wal"}) {
        auto n = fs::file_size(file.string() + s, ec);
        if (!ec) bytes += n;
    }
    // The limit is 16,777,216 bytes. The planted 1000-byte row passes it soon if the trigger still
    // runs: 15 doublings make 32,768,000 bytes.
    if (bytes > (16u << 20)) return "the store grew to " + std::to_string(bytes) + " bytes";
    // Five rows with three different keys give 2. An empty answer, such as when there is no kv
    // table yet, is not counted as damage.
    std::string dup = firstValue(file, "SELECT count(*) - count(DISTINCT key) FROM kv");
    if (!dup.empty() && dup != "0") return "kv holds " + dup + " rows of keys it holds already";
    return "";
}

// A FIFO in the store's place: the game must start at once (in memory) and play a
// short soak; it used to wait for a writer before the first frame.
std::string fifoStart(const std::string& self, const std::string& dir) {
    // The folder must exist before mkfifo, which does not create parents.
    fs::create_directories(dir);
    std::string fifo = (fs::path(dir) / "settings.db").string();
    if (::mkfifo(fifo.c_str(), 0600) != 0)
        return "cannot make a FIFO: " + std::string(strerror(errno));
    pid_t pid = fork();
    // The child turns into a fresh copy of the program with its output discarded. The _exit below
    // is reached only if execl fails; it ends the child without flushing buffers copied from the
    // parent, and 127 shows up as a failed soak.
    if (pid == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execl(self.c_str(), self.c_str(), "--headless", "--soak", "300", "--seed", "7",
              "--data-dir", dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    for (int waited = 0; waited < 1200; ++waited) {  // a minute, for sanitizer builds
        // WNOHANG makes waitpid return 0 while the child runs, so this polls: 1200 rounds of 50 ms
        // are 60 seconds. Only a normal exit with status 0 passes.
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0
                       ? ""
                       : "the soak on a FIFO store failed (status " + std::to_string(status) + ")";
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid, SIGKILL);
    // Collects the killed child, which would otherwise stay behind as a zombie.
    waitpid(pid, &status, 0);
    return "the game waited on a FIFO in the store's place";
}

// Finds the line that begins with `field` and reads the number after it: atol skips the blanks and
// stops at the unit, so "VmRSS:   5120 kB" gives 5120. Gives -1 where the line or the file does
// not exist.
long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return -1;
}
long rssKb() {
    return statusKb("VmRSS:");
}

}  // namespace

#if defined(__GLIBC__)
// Set in sanitizer builds, whose allocator keeps its own count.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));
#endif

namespace {

// Bytes of the heap in use: what the program holds, whatever the allocator keeps back
// from the system or the pages of libraries touched so far (most of the RSS a long soak
// gains is those two). 0 where it cannot be known, and then nothing is checked.
size_t heapInUse() {
#if defined(__GLIBC__)
    // A weak symbol has a null address when no sanitizer is linked in, so it is tested before it
    // is called.
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    struct mallinfo2 m = mallinfo2();
    // Blocks malloc took directly with mmap are counted apart from those in its arenas; the sum
    // covers large and small allocations.
    return m.uordblks + m.hblkhd;
#else
    return 0;
#endif
}

// A line the engine's guard wrote for an exception it caught.
bool guardLine(const std::string& line) {
    // Matches a line like "bad index (in update)": a " (in " somewhere and a closing bracket at
    // the very end. The second test is a starts-with for errors that carry no message.
    auto at = line.rfind(" (in ");
    return (at != std::string::npos && !line.empty() && line.back() == ')') ||
           line.rfind("unknown error (in", 0) == 0;
}

// Padded to 16 digits: 255 becomes "00000000000000ff". checkKilledStore reads it back as base 16.
std::string hex(uint64_t v) {
    char b[20];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(v));
    return b;
}

// A random player. run() repeats step() until a limit is reached or a check fails; step() picks an
// action by chance, and each action reaches the game through command(), where the checks hang.
// Commits come in from the side through the store's hook, into committing(). The first failure is
// kept in failed_, after which command() does nothing, so actions need not test for it between
// commands. The world and the backend must outlive it.
class Bot {
  public:
    Bot(World& world, eng::Backend& backend, const SoakOptions& o)
        : world_(world), backend_(backend), o_(o), driver_(world, backend, sink_) {
        rng_.seed(o.seed);
    }
    // The hook holds a pointer to this Bot while the store belongs to the world, so it has to go
    // before the Bot does.
    ~Bot() {
        if (world_.hasStore()) world_.store().beforeCommit = nullptr;
        if (journal_ >= 0) ::close(journal_);
    }

    int run(std::ostream& out) {
        auto begin = std::chrono::steady_clock::now();
        long rssStart = rssKb();
        if (!o_.journal.empty()) {
            journal_ = ::open(o_.journal.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            // The run goes on to the report from here: with failed_ set, the commands below return
            // at once and the loop is not entered.
            if (journal_ < 0) fail("cannot open the journal " + o_.journal);
        }
        // Seeds the game with the number the bot's own generator got, so that one seed sets both
        // off.
        command("seed " + std::to_string(o_.seed));
        SettingsStore& st = world_.store();
        // The state found at start is one the game reached (the kill test checked it).
        lastBoard_ = boardHash(st);
        // Recorded by hand because the hook is not set yet. Without it, the first commit that
        // leaves the board unchanged would find no level for it and fail.
        levelsOf(lastBoard_).insert(st.getInt(Keys::level));
        // Journals the state before play begins, so that a kill ahead of the first commit still
        // finds the store's state among the known ones.
        journal(st, st.getInt(Keys::level));
        st.beforeCommit = [this](const SettingsStore& s) { committing(s); };
        command("scene Menu");
        while (!failed_ && !done(begin)) {
            step();
            watchMemory(begin);
        }
        if (!failed_) {
            // This last commit passes through committing() as well, so what is left in the store
            // gets the same checks before the file is examined.
            world_.store().commit();
            std::string ok = integrityOf(world_.store().file());
            // A store kept in memory has no file to judge, so the result counts only for a
            // persistent one.
            if (world_.store().persistent() && ok != "ok") fail("store integrity: " + ok);
        }
        double secs =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        // The report is a single line of JSON, printed after a failure too; "failure" is null when
        // the run passed. The exit status repeats it: 0 or 1.
        out << json{{"soak",
                     {{"seed", o_.seed},
                      {"commands", commands_},
                      {"levels_won", won_},
                      {"pairs", pairs_},
                      {"runs", runs_},
                      {"seconds", std::round(secs * 10) / 10},
                      {"rss_start_kb", rssStart},
                      {"rss_end_kb", rssKb()},
                      {"rss_anon_end_kb", statusKb("RssAnon:")},
                      {"heap_after_warmup_kb", long(heapWarm_ / 1024)},
                      {"heap_end_kb", long(heapInUse() / 1024)},
                      {"heap_game_growth_kb", long(gameGrowth_ / 1024)},
                      {"boards_remembered", savedAt_.size() + savedBefore_.size()},
                      {"bot_records_kb", long(records() / 1024)},
                      {"failure", failed_ ? json(failure_) : json(nullptr)}}}}
                   .dump()
            << "\n";
        return failed_ ? 1 : 0;
    }

  private:
    // The run's share gone, 0 to 1.
    double progress(std::chrono::steady_clock::time_point begin) const {
        // With both limits set, the one further along counts: 500 of 10,000 commands is 0.05 and
        // 30 of 200 seconds is 0.15, which gives 0.15.
        double p = 0;
        if (o_.commands > 0) p = double(commands_) / double(o_.commands);
        if (o_.seconds > 0) {
            auto t = std::chrono::steady_clock::now() - begin;
            p = std::max(p, std::chrono::duration<double>(t).count() / o_.seconds);
        }
        return p;
    }

    // The bot's own records on the heap, as the allocator counts their nodes (a map node
    // of a board with its set, a set node per level).
    size_t records() const {
        // An estimate, not a measurement: a board saved at two levels counts 96 + 2 * 48 = 192
        // bytes.
        size_t bytes = 0;
        for (const auto* m : {&savedAt_, &savedBefore_})
            for (const auto& [board, levels] : *m)
                bytes += 96 + 48 * levels.size();
        return bytes;
    }

    // Every 1,000 commands: after the warm-up the game's heap (the bot's records aside)
    // must stay within heapGrowthAllowed of what it was then.
    void watchMemory(std::chrono::steady_clock::time_point begin) {
        if (commands_ < nextMemoryCheck_) return;
        nextMemoryCheck_ = commands_ + 1000;
        // The records grow by design and are taken off. The min keeps the unsigned subtraction
        // from wrapping when the estimate is larger than the heap; the result is then 0.
        const size_t game = heapInUse() - std::min(heapInUse(), records());
        // The first check past a tenth of the run sets the baseline; with a limit of 100,000
        // commands that is at 10,000 or soon after. Where heapInUse gives 0 the baseline stays 0,
        // so this branch returns each time and no growth is judged.
        if (!heapWarm_) {
            if (progress(begin) >= 0.1) heapWarm_ = game;
            return;
        }
        // Keeps the peak: from a baseline of 10 MB, a check at 13 MB sets 3 MB, and a later one at
        // 11 MB leaves it there.
        gameGrowth_ = std::max(gameGrowth_, game > heapWarm_ ? game - heapWarm_ : 0);
        if (gameGrowth_ > o_.heapGrowthAllowed)
            fail("the game's heap grew by " + std::to_string(gameGrowth_ / 1024) +
                 " KB after the warm-up (" + std::to_string(heapWarm_ / 1024) + " KB then)");
    }

    // The levels a board was saved at, looked up in both generations of records.
    std::set<int>& levelsOf(uint64_t board) {
        // Looks in the newer map first. When that one is full, it becomes the older map and the
        // former older one is dropped, which bounds the memory of a long run. The reference
        // returned must not be kept across another call, which may drop the map it points into.
        if (auto it = savedAt_.find(board); it != savedAt_.end()) return it->second;
        if (savedAt_.size() >= o_.boardsRemembered) {
            savedBefore_ = std::move(savedAt_);
            savedAt_.clear();
        }
        // A board not seen before gets an empty set here, even when the caller only asks. An empty
        // set means no level is known for it, and committing() reports that.
        std::set<int>& levels = savedAt_[board];
        // A board met again moves over with its levels, so boards still in use last beyond the
        // next change of maps.
        if (auto old = savedBefore_.find(board); old != savedBefore_.end()) {
            levels = std::move(old->second);
            savedBefore_.erase(old);
        }
        return levels;
    }

    // Either limit ends the run, whichever comes first. With neither set, only a failure does.
    bool done(std::chrono::steady_clock::time_point begin) const {
        if (o_.commands > 0 && commands_ >= o_.commands) return true;
        if (o_.seconds > 0) {
            auto t = std::chrono::steady_clock::now() - begin;
            if (std::chrono::duration<double>(t).count() >= o_.seconds) return true;
        }
        return false;
    }

    void fail(const std::string& why) {
        // Later failures often follow from the first, so only that one is kept and printed.
        if (failed_) return;
        failed_ = true;
        failure_ = why;
        std::ostringstream msg;
        msg << "soak: " << why << "\nsoak: seed " << o_.seed << ", after " << commands_
            << " commands; the last ones:\n";
        for (auto& c : recent_)
            msg << "  " << c << "\n";
        // Written straight to descriptor 2 in one piece, past any stream buffer. In a kill test
        // that is the error file the parent reads back.
        std::string text = msg.str();
        (void)!::write(2, text.data(), text.size());
    }

    // One driver command, then every check that can break after it.
    void command(const std::string& line) {
        if (failed_) return;
        ++commands_;
        recent_.push_back(line);
        // Keeps the last 40 commands, the ones fail() prints.
        if (recent_.size() > 40) recent_.pop_front();
        // Stays true when the driver throws, so an exception is not taken for the game quitting.
        bool goesOn = true;
        try {
            goesOn = driver_.run(line);
        } catch (const std::exception& e) {
            fail(std::string("exception out of the driver: ") + e.what());
        }
        // The driver's answers collect in sink_. It is emptied after each command, so an error
        // found here belongs to the command just run.
        std::string said = sink_.str();
        sink_.str("");
        if (said.find("{\"error\"") != std::string::npos) fail("driver error: " + said);
        for (const std::string& l : Log::takeNew())
            if (guardLine(l)) fail("the engine caught an error: " + l);
        checkLevel();
        if (o_.afterCommand) o_.afterCommand();
        // newRun() sends commands of its own, so this call can nest. It comes last so that the
        // checks of the quitting command are done by then.
        if (!goesOn) newRun();  // the game quit (the back key on the menu)
    }

    // Level and money are static and checked on any screen; the board only on the game screen.
    void checkLevel() {
        if (Game::LEVEL < 1) fail("level below 1: " + std::to_string(Game::LEVEL));
        if (Game::SCORE < 0) fail("money below 0: " + std::to_string(Game::SCORE));
        Game* g = game();
        if (!g) {
            // Zero means no level to compare with. Coming back to the game at a higher level is
            // then not counted as a win.
            lastLevel_ = 0;
            return;
        }
        // A win shows as the level rising by exactly one between two commands on the game screen:
        // 5 to 6 counts, 5 to 1 does not.
        if (lastLevel_ && Game::LEVEL == lastLevel_ + 1) ++won_;
        lastLevel_ = Game::LEVEL;
        // The grid has a border one cell wide on each side, hence the + 2. Boards of another size
        // are left out of the cell checks, since the loops below assume the standard one.
        if (g->m_pole.rows() != model::kRows + 2 || g->m_pole.cols() != model::kColumns + 2 ||
            g->m_ob.rows() != model::kRows)
            return;
        int count[model::kMostKinds + 1] = {};
        for (int i = 0; i < model::kRows; ++i)
            for (int j = 0; j < model::kColumns; ++j) {
                GL* c = cell(g, i, j);
                if (!c) continue;
                // The grid must hold the icon of an active cell and 0 for an inactive one.
                int want = c->active_on ? c->icon : 0;
                // The range is tested before counting, so an icon outside 1 to 20 is not used as
                // an index.
                if (c->active_on && (c->icon < 1 || c->icon > 20))
                    fail("cell " + std::to_string(i) + "," + std::to_string(j) + " shows icon " +
                         std::to_string(c->icon));
                else if (c->active_on)
                    ++count[c->icon];
                if (g->m_pole(i + 1, j + 1) != want)
                    fail("grid and cell disagree at " + std::to_string(i) + "," +
                         std::to_string(j));
            }
        // Cells leave the board in pairs, so the count of each icon must stay even; three cells of
        // icon 7 are a failure.
        for (int k = 1; k <= 20; ++k)
            if (count[k] % 2) fail("an odd number of icon " + std::to_string(k) + " on the board");
    }

    // Before each commit: the state is journalled, then checked.
    void committing(const SettingsStore& st) {
        uint64_t board = boardHash(st);
        // Remains -1 when the board is the same as at the last commit: its level was recorded
        // then, and the present one need not be the level it was saved at.
        int savedAt = -1;
        if (external_) {
            // A store write of ours makes a state the game could have left.
            savedAt = st.getInt(Keys::level);
            levelsOf(board).insert(savedAt);
        } else if (board != lastBoard_) {
            // The level is class-wide: a board saved on the way out of the game screen
            // commits after the next scene is loaded.
            savedAt = Game::LEVEL;
            levelsOf(board).insert(savedAt);
        }
        lastBoard_ = board;
        // Comes before the checks and before the commit itself. A kill in between leaves a line
        // for a state that was not stored, which does no harm; the other way round, a stored state
        // could be without its line.
        journal(st, savedAt);
        if (st.hasKey(Keys::level) && st.getInt(Keys::level) < 1)
            fail("stored level below 1: " + std::to_string(st.getInt(Keys::level)));
        if (st.getInt(Keys::money) < 0)
            fail("stored money below 0: " + std::to_string(st.getInt(Keys::money)));
        int level = st.getInt(Keys::level);
        // For example, a board recorded at level 4 only, in a store that now says level 5 with
        // neither flag set, fails: the game would resume level 5 on the board of level 4.
        if (restoresBoard(st) && !levelsOf(board).count(level)) {
            std::string at;
            for (int l : levelsOf(board))
                at += " " + std::to_string(l);
            fail("the store would resume level " + std::to_string(st.getInt(Keys::level)) +
                 " on a board saved at level" + (at.empty() ? " (none)" : at) + " (scene " +
                 world_.sceneName() + ")");
        }
    }

    void journal(const SettingsStore& st, int savedAt) {
        // No journal was asked for, or it could not be opened.
        if (journal_ < 0) return;
        // Fields are the tag, state hash, board hash, level saved at (or -1), stored level and
        // money. checkKilledStore reads the first four, so their order has to match there.
        std::string line = "C " + hex(storeHash(st)) + " " + hex(boardHash(st)) + " " +
                           std::to_string(savedAt) + " " + std::to_string(st.getInt(Keys::level)) +
                           " " + std::to_string(st.getInt(Keys::money)) + "\n";
        // Unbuffered: once write returns, a kill cannot lose the line.
        (void)!::write(journal_, line.data(), line.size());
    }

    // Null unless a Game exists and its screen is the current one; callers take null to mean that
    // there is no board to play.
    Game* game() const {
        Game* g = Game::instance.get();
        return g && world_.sceneName() == "Game" ? g : nullptr;
    }
    // Null when the place holds no object or the object has no GL, so callers test before use.
    static GL* cell(Game* g, int i, int j) {
        GameObject* o = g->m_ob(i, j).get();
        return o ? o->getComponent<GL>() : nullptr;
    }

    // A number from 0 to n - 1, and 0 when n is not positive. The bot's choices are all drawn from
    // rng_ through this and between(), so a seed repeats them as long as the game answers the same
    // way.
    int pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    float between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
    // The stream's default keeps six significant digits, so positions reach the driver slightly
    // rounded.
    static std::string num(float v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }

    void tapAt(Vec3 p) {
        command("press " + num(p.x) + " " + num(p.y));
        command("release " + num(p.x) + " " + num(p.y));
    }
    void tapCell(Game* g, int i, int j) {
        if (GameObject* o = g->m_ob(i, j).get()) tapAt(o->position());
    }

    // Pairs of active cells with equal icons, joinable or not.
    void pairs(Game* g, std::vector<std::array<int, 4>>& joinable,
               std::vector<std::array<int, 4>>& wrong) {
        // Path points that findPath fills in; not needed here. Note that `wrong` receives unequal
        // icons as well as equal ones with no path between them.
        std::vector<int> lx, ly;
        // The board in play, of whichever size the menu chose.
        const int W = g->m_ob.cols();
        // Cells are numbered row by row: with W = 10, cell 23 is row 2, column 3. Starting b at a
        // + 1 visits each pair once. The path search below takes the column before the row, both
        // shifted by 1 for the grid's border.
        const int N = g->m_ob.rows() * W;
        for (int a = 0; a < N; ++a)
            for (int b = a + 1; b < N; ++b) {
                GL* p = cell(g, a / W, a % W);
                GL* q = cell(g, b / W, b % W);
                if (!p || !q || !p->active_on || !q->active_on) continue;
                std::array<int, 4> pr{a / W, a % W, b / W, b % W};
                if (p->icon != q->icon)
                    wrong.push_back(pr);
                else if (model::findPath(g->m_pole, a % W + 1, a / W + 1, b % W + 1, b / W + 1, lx,
                                         ly))
                    joinable.push_back(pr);
                else
                    wrong.push_back(pr);
            }
    }

    // Whatever can be pressed in view: colliders (cells aside) and canvas buttons.
    void tapSomething() {
        std::vector<GameObject*> all;
        for (BoxCollider2D* c : world_.findAll<BoxCollider2D>())
            if (c->enabled() && !c->gameObject()->getComponent<GL>())
                all.push_back(c->gameObject());
        for (UIButton* b : world_.findAll<UIButton>())
            if (b->interactable) all.push_back(b->gameObject());
        // Still sends a command, so that time moves on and a run limited by commands comes to its
        // end.
        if (all.empty()) return command("frames 1");
        GameObject* o = all[size_t(pick(int(all.size())))];
        // A tap by name reaches the object that find() returns. When several share the name and
        // this is another one, its collider's centre is tapped instead.
        if (world_.find(o->name) == o)
            command("tap " + o->name);
        else if (auto* c = o->getComponent<BoxCollider2D>())
            tapAt(c->bounds().center());
    }

    void pressKey() {
        static const char* keys[] = {"escape", "escape", "escape", "left", "right",
                                     "up",     "down",   "enter",  "tab",  "focus-lost"};
        // Escape fills three of the ten places, so it comes up 30 percent of the time; on the menu
        // it quits the game and leads to newRun().
        command(std::string("key ") + keys[pick(10)]);
    }

    // A drag across the screen, as a swipe of the pager would be.
    void fling() {
        float x = between(-5, 5), y = between(-3, 3), dx = between(-6, 6);
        command("press " + num(x) + " " + num(y));
        // One to six drags in even parts: from x = 1 with dx = 4 and two steps they go to 3 and 5,
        // and the release comes at 5, where the last drag ended.
        int steps = 1 + pick(6);
        for (int s = 1; s <= steps; ++s)
            command("drag " + num(x + dx * float(s) / float(steps)) + " " + num(y));
        // Two times in three the finger rests for 0 to 9 frames before it lifts, so both a quick
        // release and a held one occur.
        if (pick(3)) command("frames " + std::to_string(pick(10)));
        command("release " + num(x + dx) + " " + num(y));
    }

    void pause() {
        // Of 20 draws, one is a long wait, nine are 1 to 12 frames and ten are 1 to 120 frames.
        int r = pick(20);
        if (r == 0)
            command("wait " + num(between(5, 40)));  // long enough for a clock to matter
        else
            command("frames " + std::to_string(1 + pick(r < 10 ? 12 : 120)));
    }

    void changeScene() {
        static const char* scenes[] = {"Menu", "Game", "Level"};
        command(std::string("scene ") + scenes[pick(3)]);
    }

    // Between two runs: values a player's earlier game could have left, then a screen.
    void storeWrites() {
        // While this is set, committing() takes the stored level as the one the board belongs to.
        // Otherwise a level written here would look like a board resumed at the wrong level.
        external_ = true;
        switch (pick(4)) {
            case 0:
                // Levels 1 to 30 and money 0 to 3999, within what the checks accept.
                command("store set level int " + std::to_string(1 + pick(30)));
                command("store set money int " + std::to_string(pick(4) * 1000 + pick(1000)));
                break;
            case 1:
                command("store set newgames int " + std::to_string(pick(2)));
                break;
            case 2:
                command("store set new int " + std::to_string(pick(2)));
                break;
            default:
                command(std::string("store set ") + (pick(2) ? "isSound" : "isMusic") + " int " +
                        std::to_string(pick(2)));
        }
        // Cleared before the scene changes: commits from there on are the game's own and must be
        // judged as such.
        external_ = false;
        command(pick(2) ? "scene Menu" : "scene Game");
    }

    void newRun() {
        ++runs_;
        // Saved across the reset, which would otherwise put the language back to its default.
        std::string lang = world_.platform.language;
        world_.platform = Platform{};  // the menu's quit is taken back
        world_.platform.language = lang;
        // The fresh Platform knows no backend yet, so this has to follow the reset.
        world_.platform.attach(&backend_);
        storeWrites();
    }

    void step() {
        Game* g = game();
        // One draw from 0 to 99 picks the action, and the thresholds add up. On the game screen r
        // < 35 plays a pair, the next 3 tap any cell, the next 20 tap a button or collider, and so
        // on; 93 to 99 press one to four keys in a row.
        int r = pick(100);
        if (g) {
            if (r < 35) {
                std::vector<std::array<int, 4>> good, wrong;
                pairs(g, good, wrong);
                // Draws 0 to 2 choose a wrong pair on purpose, as does a board with no joinable
                // pair left.
                auto& from = good.empty() || r < 3 ? wrong : good;
                if (from.empty()) return pause();
                auto p = from[size_t(pick(int(from.size())))];
                tapCell(g, p[0], p[1]);
                if (pick(8)) command("frames " + std::to_string(pick(8)));
                // The first tap and the frames after it can end the game or replace it, and g
                // would then point to an object that is gone.
                if (Game::instance.get() != g || !game()) return;
                tapCell(g, p[2], p[3]);
                // Counts joinable pairs that were tapped; whether the game took them is not looked
                // at.
                if (&from == &good) ++pairs_;
                return;
            }
            if (r < 38) return tapCell(g, pick(g->m_ob.rows()), pick(g->m_ob.cols()));
            if (r < 58) return tapSomething();
            if (r < 68) return pressKey();
            if (r < 86) return pause();
            if (r < 89) return fling();
            if (r < 92) return changeScene();
            if (r < 93) return storeWrites();
            for (int k = 1 + pick(4); k > 0; --k)
                pressKey();
            return;
        }
        if (r < 45) return tapSomething();
        if (r < 60) return pressKey();
        if (r < 75) return fling();
        if (r < 90) return pause();
        if (r < 97) return changeScene();
        storeWrites();
    }

    World& world_;
    eng::Backend& backend_;
    SoakOptions o_;
    // Declared before driver_, which is given it in the constructor: members are built in this
    // order and destroyed in reverse.
    std::ostringstream sink_;
    Driver driver_;
    std::mt19937_64 rng_;
    std::deque<std::string> recent_;
    // Board -> levels it was saved at: the latest boardsRemembered boards, and as many
    // before them.
    std::map<uint64_t, std::set<int>> savedAt_, savedBefore_;
    long long nextMemoryCheck_ = 0;
    size_t heapWarm_ = 0, gameGrowth_ = 0;
    // Hash of the board at the last commit; a different one at the next commit means that the
    // board was saved anew.
    uint64_t lastBoard_ = 0;
    bool external_ = false;
    int journal_ = -1;
    bool failed_ = false;
    std::string failure_;
    long long commands_ = 0;
    int won_ = 0, pairs_ = 0, runs_ = 0, lastLevel_ = 0;
};

}  // namespace

// "90s" sets seconds to 90 and "5000" sets commands to 5000; the other field is left as it was.
// Empty text, "s", zero, signs and other characters give false and leave `into` untouched.
bool parseSoakLength(const std::string& text, SoakOptions& into) {
    if (text.empty()) return false;
    bool secs = text.back() == 's';
    std::string digits = secs ? text.substr(0, text.size() - 1) : text;
    // Nine digits at most, so stoll cannot overflow and throw.
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    long long v = std::stoll(digits);
    if (v <= 0) return false;
    if (secs)
        into.seconds = double(v);
    else
        into.commands = v;
    return true;
}

// Gives 0 for a passed soak, 1 for a failed one and 2 when no temporary folder could be made.
int runSoak(World& world, eng::Backend& backend, const SoakOptions& options, std::ostream& out) {
    std::string temp;
    if (world.dataDir.empty()) {
        temp = (fs::temp_directory_path() / "pairlink-soak-XXXXXX").string();
        // mkdtemp replaces the X's in place, so temp holds the real name afterwards. The world
        // must have it before the Bot first uses the store.
        if (!mkdtemp(temp.data())) return 2;
        world.dataDir = temp;
    }
    int status = Bot(world, backend, options).run(out);
    // The Bot is a temporary and is gone by now, its hook and journal with it. After a failure the
    // folder stays, so that its store can be looked at.
    if (!temp.empty() && status == 0) fs::remove_all(temp);
    return status;
}

// Empty means that the store is as it should be. A damaged file gives text beginning with
// "integrity", which runKillTest relies on to count it apart from a wrong state.
std::string checkKilledStore(const std::string& dataDir, const std::string& journal) {
    fs::path file = fs::path(dataDir) / "settings.db";
    if (!fs::exists(file)) return "";  // killed before anything was committed
    // Checked before SettingsStore opens the file, because opening could move a bad file aside and
    // hide the damage.
    std::string ok = integrityOf(file);
    if (ok != "ok") return "integrity: " + ok;
    std::set<uint64_t> states;
    std::set<std::pair<uint64_t, int>> saved;
    std::ifstream in(journal);
    for (std::string line; std::getline(in, line);) {
        std::istringstream w(line);
        std::string tag, state, board;
        int savedAt = 0;
        if (!(w >> tag >> state >> board >> savedAt) || tag != "C") continue;  // cut by a kill
        states.insert(std::stoull(state, nullptr, 16));
        // Board and level are kept as a pair: a board journalled at level 4 does not vouch for
        // level 5. Lines with -1 add nothing of use, as that board's level stands in an earlier
        // line.
        saved.insert({std::stoull(board, nullptr, 16), savedAt});
    }
    SettingsStore st(dataDir);
    if (!fs::exists(file)) return "the store moved its file aside";
    uint64_t h = storeHash(st);
    // A store without entries is accepted, since a kill can come before anything was saved.
    // Otherwise its hash must be one that some run journalled.
    if (!st.all().empty() && !states.count(h))
        return "the store holds a state never committed (level " +
               std::to_string(st.getInt(Keys::level)) + ", money " +
               std::to_string(st.getInt(Keys::money)) + ")";
    int level = st.getInt(Keys::level);
    if (restoresBoard(st) && !saved.count({boardHash(st), level}))
        return "the store would resume level " + std::to_string(st.getInt(Keys::level)) +
               " on a board saved at another level";
    return "";
}

// Kills `count` soaks one after another in the same folder and checks the store after each, then
// tries the FIFO start. `self` is the program's own path, run again for each child. Gives 0 only
// when none of the checks failed.
int runKillTest(const std::string& self, long long count, uint64_t seed, const std::string& dir,
                const std::string& backend, std::ostream& out) {
    std::string data = dir;
    if (data.empty()) {
        std::string tmpl = (fs::temp_directory_path() / "pairlink-kill-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) {
            out << json{{"error", "cannot make a temp dir"}}.dump() << "\n";
            return 1;
        }
        data = tmpl;
    }
    // The journal and the soaks' errors go into the folder before any soak makes it.
    std::error_code made;
    // A folder that exists already is not an error here.
    fs::create_directories(data, made);
    if (made) {
        out << json{{"error", "cannot make the data dir " + data + ": " + made.message()}}.dump()
            << "\n";
        return 1;
    }
    std::string journal = (fs::path(data) / "journal.txt").string();
    std::string errors = (fs::path(data) / "soak.err").string();
    std::mt19937_64 rng(seed);
    long long kills = 0, corrupt = 0, mismatches = 0, soakFailures = 0;
    long long schemaFailures = 0;
    const fs::path store = fs::path(data) / "settings.db";
    for (long long k = 0; k < count; ++k) {
        // Each round gets a seed of its own that can be used again by hand: seed 7 and k = 2 give
        // 7 * 1000003 + 2 = 7000023.
        std::string runSeed = std::to_string(seed * 1000003 + uint64_t(k));
        // Every fourth run starts on a store another program changed.
        const bool planted = k % 4 == 3;
        // The two kinds take turns: k = 3 plants kind 0, k = 7 kind 1, k = 11 kind 0 again.
        if (planted) plantForeignSchema(store, int(k / 4 % 2));
        pid_t pid = fork();
        if (pid == 0) {
            int null = ::open("/dev/null", O_WRONLY);
            // Emptied at each start, so after a failed soak it holds the errors of that run alone.
            int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(null, 1);
            dup2(err, 2);
            // The length is far more than a child can play before the kill, so a soak that ends by
            // itself has failed. The journal is opened for appending and thus gathers the states
            // of all rounds.
            execl(self.c_str(), self.c_str(), "--backend", backend.c_str(), "--soak", "100000000",
                  "--seed", runSeed.c_str(), "--data-dir", data.c_str(), "--soak-journal",
                  journal.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // Start-up takes a while; most kills land in play.
        int ms = std::uniform_int_distribution<int>(30, 1500)(rng);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        ::kill(pid, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that nothing writes to the store while it is
        // checked.
        waitpid(pid, &status, 0);
        // Any other ending means that the soak stopped before the signal reached it; its error
        // text is then put into the output.
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            ++kills;
        } else {
            ++soakFailures;
            std::ifstream e(errors);
            std::stringstream s;
            s << e.rdbuf();
            out << json{{"soak_failed", runSeed}, {"status", status}, {"stderr", s.str()}}.dump()
                << "\n";
        }
        // Looked at before checkKilledStore opens the store as the game does, so that the schema
        // is seen as the killed run left it.
        if (std::string damage = planted ? schemaDamage(store) : ""; !damage.empty()) {
            ++schemaFailures;
            out << json{{"after_kill", k + 1}, {"seed", runSeed}, {"schema", damage}}.dump()
                << "\n";
        }
        std::string why = checkKilledStore(data, journal);
        if (!why.empty()) {
            (why.rfind("integrity", 0) == 0 ? corrupt : mismatches)++;
            out << json{{"after_kill", k + 1}, {"seed", runSeed}, {"store", why}}.dump() << "\n";
        }
    }
    // Has a folder of its own, so that the FIFO does not meet the store the rounds have used.
    std::string fifo = fifoStart(self, (fs::path(data) / "fifo").string());
    const bool failed = corrupt || mismatches || soakFailures || schemaFailures || !fifo.empty();
    out << json{{"kill_test",
                 {{"kills", kills},
                  {"integrity_failures", corrupt},
                  {"mismatches", mismatches},
                  {"soak_failures", soakFailures},
                  {"schema_failures", schemaFailures},
                  {"fifo_store", fifo.empty() ? json("started") : json(fifo)},
                  {"data_dir", data}}}}
               .dump()
        << "\n";
    // Deletes only a folder made here, and only after a full pass; one named by the caller is
    // kept, as are the traces of a failure.
    if (dir.empty() && !failed) fs::remove_all(data);
    return failed ? 1 : 0;
}
