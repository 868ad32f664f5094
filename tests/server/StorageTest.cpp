// The same storage cases on SQLite and on a PostgreSQL of the test's own: ranking,
// one game per device, day and mode, standings, and games that outlive the process
// that stored them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "server/Storage.h"
#include "tests/server/Services.h"
#include "tests/support/TempDir.h"

using namespace server;

namespace {

// Runs one scenario against whichever store the caller opens, so both databases have to give the
// same answers. The scenario fills a store, lets go of it, opens it again on the same data and
// checks order, counts, standings and lookup there, then has eight threads insert the same keys.
// Games come from one helper that varies the key, the score and the time left, so a table's order
// follows from those values and the order of insertion. The tests at the end supply the opener,
// ask SQLite for its journal mode and expect a bad location to throw.
StoredGame game(const std::string& device, int score, int64_t timeLeft,
                const std::string& mode = "classic", const std::string& date = "2027-01-02") {
    return StoredGame{date, mode, device, "nick " + device, "1.0.0", score, timeLeft,
                      1,    7,    "won",  "{\"log\":[]}"};
}

// Every case, on a fresh store that `open` makes (and makes again on the same data).
void storageCases(const std::function<std::unique_ptr<Storage>()>& open) {
    {
        // The inner scope ends this store's life before the reopen, so later reads come from the
        // database and not from this object's memory.
        auto s = open();
        EXPECT_TRUE(s->healthy());
        EXPECT_EQ(s->insert(game("dev-a", 500, 1000)), Inserted::Stored);
        EXPECT_EQ(s->insert(game("dev-b", 900, 1000)), Inserted::Stored);
        EXPECT_EQ(s->insert(game("dev-c", 500, 3000)), Inserted::Stored);  // more time left
        EXPECT_EQ(s->insert(game("dev-d", 500, 1000)), Inserted::Stored);  // a tie: later
        EXPECT_EQ(s->insert(game("dev-e", 100, 9000)), Inserted::Stored);
        // The same device again, whatever its score, is refused; another mode or day is not.
        EXPECT_EQ(s->insert(game("dev-a", 99999, 1000)), Inserted::AlreadyPlayed);
        EXPECT_EQ(s->insert(game("dev-a", 10, 1, "journey")), Inserted::Stored);
        EXPECT_EQ(s->insert(game("dev-a", 10, 1, "classic", "2027-01-03")), Inserted::Stored);
    }
    auto s = open();  // what was stored is there after a reopen
    std::vector<RankedGame> top = s->top("2027-01-02", "classic", 10);
    std::vector<std::string> order;
    for (const auto& g : top)
        order.push_back(g.nickname);
    // 900 leads. The three games at 500 are split by time left, 3000 before 1000, then dev-a
    // before dev-d because it was stored first. dev-e is last with 100, although its 9000 ms is
    // the longest time left.
    EXPECT_EQ(order, (std::vector<std::string>{"nick dev-b", "nick dev-c", "nick dev-a",
                                               "nick dev-d", "nick dev-e"}));
    ASSERT_EQ(top.size(), 5u);
    EXPECT_EQ(top[0].rank, 1);
    EXPECT_EQ(top[0].score, 900);
    EXPECT_EQ(top[1].timeLeftMs, 3000);
    EXPECT_EQ(top[4].bestCombo, 7);
    EXPECT_EQ(s->top("2027-01-02", "classic", 2).size(), 2u);
    EXPECT_EQ(s->count("2027-01-02", "classic"), 5);
    EXPECT_EQ(s->count("2027-01-02", "journey"), 1);
    EXPECT_EQ(s->count("2027-01-04", "classic"), 0);

    struct Case {
        const char* device;
        int64_t rank;
        int score;
    } standings[] = {{"dev-b", 1, 900},
                     {"dev-c", 2, 500},
                     {"dev-a", 3, 500},
                     {"dev-d", 4, 500},
                     {"dev-e", 5, 100}};
    for (const auto& c : standings) {
        auto st = s->standing("2027-01-02", "classic", c.device);
        ASSERT_TRUE(st) << c.device;
        EXPECT_EQ(st->rank, c.rank) << c.device;
        // The size of the whole table for that day and mode; dev-a's games in the other mode and
        // on the other day do not count.
        EXPECT_EQ(st->games, 5) << c.device;
        EXPECT_EQ(st->score, c.score) << c.device;
    }
    EXPECT_FALSE(s->standing("2027-01-02", "classic", "dev-zz"));

    auto found = s->find("2027-01-02", "classic", "dev-a");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->score, 500) << "the first game stays, not the refused one";
    EXPECT_EQ(found->log, "{\"log\":[]}");
    EXPECT_FALSE(s->find("2027-01-02", "classic", "dev-zz"));

    // Writers at once: each device once, whoever wins the race.
    std::vector<std::thread> threads;
    // One slot per thread, sized before any thread starts, so the counters need no lock.
    std::vector<int> stored(8, 0);
    for (int k = 0; k < 8; ++k)
        threads.emplace_back([&, k] {
            // All eight threads go through the same 20 devices, so 160 inserts compete for 20
            // places.
            for (int n = 0; n < 20; ++n)
                if (s->insert(game("race-" + std::to_string(n), k, 0, "classic", "2027-01-05")) ==
                    Inserted::Stored)
                    ++stored[size_t(k)];
        });
    for (auto& t : threads)
        t.join();
    int total = 0;
    for (int n : stored)
        total += n;
    // Two inserts both told Stored for one device would push this sum over 20, even if the table
    // held the right rows.
    EXPECT_EQ(total, 20);
    EXPECT_EQ(s->count("2027-01-05", "classic"), 20);
}

}  // namespace

TEST(StorageTest, Sqlite) {
    testing_support::TempDir dir;
    // Both calls name the same directory, which is what makes the second one a reopen.
    storageCases([&] { return openSqlite(dir.file("data")); });
    // A connection of the test's own can ask this, because WAL mode is recorded in the database
    // file and outlasts the connection that set it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.file("data/leaderboard.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    // The text read above belongs to the statement, so it is compared first; the statement must
    // then be finalized before the connection can close.
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST(StorageTest, Postgres) {
    server_testing::TestPostgres pg;
    ASSERT_FALSE(pg.url.empty());
    storageCases([&] { return openPostgres(pg.url, 4); });
}

TEST(StorageTest, AnUnreachableDatabaseIsAnError) {
    testing_support::TempDir dir;
    // A host that is a path means a directory of Unix sockets; no server listens in this one, so
    // the failure needs no network.
    EXPECT_ANY_THROW(openPostgres("postgresql://nobody@/none?host=" + dir.path().string(), 1));
    EXPECT_ANY_THROW(openSqlite("/proc/none/here"));
}
