// The store facing bad files, unusable directories and processes killed mid-save.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <thread>

#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using eng::SettingsStore;
using eng::ValueType;

namespace {

using testing_support::logHas;
using testing_support::TempDir;

// A file that cannot be opened reads as an empty string, which the tests also use to mean that
// there was no file.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces any earlier content. The stream is a temporary, so it is flushed and closed before the
// function returns.
void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// A failed ASSERT leaves this helper only, not the calling test. A failing script is reported with
// EXPECT, so the database is still closed.
void runSql(const fs::path& file, const char* script) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, script, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class SettingsStoreRecoveryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test gets a directory of its own, but the log is shared by the whole process, so it
        // is emptied for logHas to see this test's lines alone.
        ASSERT_FALSE(dir_.path().empty());
        eng::Log::clear();
    }
    fs::path at(const std::string& name) const { return dir_.path() / name; }
    fs::path dbFile() const { return at("settings.db"); }

    TempDir dir_;
};

// A real multi-page store file, closed cleanly so everything sits in the main file.
void makeBigStore(const fs::path& db) {
    {
        // The inner scope matters: the store's destructor saves the values and closes the file.
        // The 2000 rows give the file enough pages for the cases that cut or damage it past its
        // first ones.
        SettingsStore store(db.parent_path());
        for (int n = 0; n < 2000; ++n)
            store.setString("key" + std::to_string(n), "value value");
    }
    // With a log left beside it, the main file would not hold everything, and damaging that file
    // alone would not be the case meant here.
    ASSERT_FALSE(fs::exists(db.string() + "-wal"));
}

struct BadFile {
    const char* name;
    void (*make)(const fs::path& db);
    const char* reason;  // expected in the log line
};

const BadFile kBadFiles[] = {
    {"Garbage",
     [](const fs::path& db) { writeBytes(db, "PAIRLINK SAVE 1\n" + std::string(5000, '\x9c')); },
     "not an SQLite database"},
    {"TruncatedToHalf",
     [](const fs::path& db) {
         // The header survives whole but speaks of twice the pages that are left.
         makeBigStore(db);
         fs::resize_file(db, fs::file_size(db) / 2);
     },
     "malformed"},
    {"TruncatedInsideHeader",
     [](const fs::path& db) {
         // SQLite's header is 100 bytes long, so 50 bytes end in the middle of it.
         makeBigStore(db);
         fs::resize_file(db, 50);
     },
     "malformed"},
    {"DamagedPage",
     [](const fs::path& db) {
         makeBigStore(db);
         // Opening for both reading and writing keeps the rest of the file; a plain output stream
         // would empty it first.
         std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
         // Offset 20488 is eight bytes into the sixth page of 4096 bytes. The header and the first
         // pages stay good, so the damage shows in the page check and not on opening.
         f.seekp(4096 * 5 + 8);
         f << std::string(600, '\xff');
     },
     "quick_check"},
    {"ForeignSchema",
     [](const fs::path& db) {
         // The script sets no user_version, and SQLite's default for it is 0, hence the version in
         // the expected reason.
         runSql(db,
                "CREATE TABLE scores(name TEXT, points INTEGER);"
                "INSERT INTO scores VALUES('ann', 10);");
     },
     "schema version 0"},
    {"NewerVersion",
     [](const fs::path& db) {
         // The kv table has the usual column names, so the version alone is the reason for
         // refusing the file.
         runSql(db,
                "CREATE TABLE kv(key TEXT PRIMARY KEY, type INTEGER, value);"
                "PRAGMA user_version = 2;");
     },
     "schema version 2"},
    {"OtherColumns",
     [](const fs::path& db) { runSql(db, "CREATE TABLE kv(k TEXT, v); PRAGMA user_version = 1;"); },
     "kv columns are k,v"},
    {"NoKvTable",
     [](const fs::path& db) { runSql(db, "CREATE TABLE other(x); PRAGMA user_version = 1;"); },
     "no kv table"},
};

// GoogleTest finds this by argument lookup and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const BadFile& b, std::ostream* os) {
    *os << b.name;
}

class BadFileTest : public SettingsStoreRecoveryTest,
                    public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, IsMovedAsideAndAFreshStoreWorks) {
    GetParam().make(dbFile());
    // Taken before the store opens the file, to be compared with the moved file byte for byte.
    const std::string original = readBytes(dbFile());
    ASSERT_FALSE(original.empty());
    // Some makers run a store of their own, whose log lines must not count for the one under test.
    eng::Log::clear();
    {
        SettingsStore store(dir_.path());
        EXPECT_TRUE(store.persistent());
        EXPECT_TRUE(store.keys().empty());
        EXPECT_TRUE(logHas({dbFile().string(), GetParam().reason, "settings.db.corrupt"}))
            << (eng::Log::all().empty() ? "no log" : eng::Log::all().back());
        // There is no commit() here: the value is saved when the store goes out of scope, and the
        // second opening below finds it.
        store.setInt("after", 1);
    }
    EXPECT_EQ(readBytes(at("settings.db.corrupt")), original);

    eng::Log::clear();
    SettingsStore reopened(dir_.path());
    EXPECT_EQ(reopened.getInt("after"), 1);
    // A second file moved aside would get this name, so its absence shows that the fresh store was
    // accepted when opened again.
    EXPECT_FALSE(fs::exists(at("settings.db.corrupt.1")));
    EXPECT_FALSE(logHas({"unusable"}));
}

// The name becomes part of the test's name, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The plain name and ".1" are taken, so the bad file goes to the first free number, 2. Its -wal
// and -shm files must move under the same number: they belong to the bad file, and the fresh one
// needs those names for its own.
TEST_F(SettingsStoreRecoveryTest, EarlierCorruptFilesAreNeverOverwritten) {
    writeBytes(at("settings.db.corrupt"), "first");
    writeBytes(at("settings.db.corrupt.1"), "second");
    writeBytes(dbFile(), std::string(3000, 'x'));
    writeBytes(at("settings.db-wal"), "wal of the bad file");
    writeBytes(at("settings.db-shm"), "shm of the bad file");
    {
        SettingsStore store(dir_.path());
        store.setInt("fresh", 1);
    }
    EXPECT_EQ(readBytes(at("settings.db.corrupt")), "first");
    EXPECT_EQ(readBytes(at("settings.db.corrupt.1")), "second");
    EXPECT_EQ(readBytes(at("settings.db.corrupt.2")), std::string(3000, 'x'));
    EXPECT_EQ(readBytes(at("settings.db.corrupt.2-wal")), "wal of the bad file");
    EXPECT_EQ(readBytes(at("settings.db.corrupt.2-shm")), "shm of the bad file");
    // The store is a temporary that closes at the end of the statement.
    EXPECT_EQ(SettingsStore(dir_.path()).getInt("fresh"), 1);
}

TEST_F(SettingsStoreRecoveryTest, RowsWithWrongValueTypesAreSkippedNotTheFile) {
    // The type codes are 1 for int, 2 for float and 3 for string. The value column has no declared
    // type, so SQLite keeps each value as written: 7 stays an integer and is refused as a float.
    // 4294967296 is 2^32, past a 32-bit int, and 1e300 is past the largest float. A NULL under
    // type 2 is accepted, as SQLite stores NaN as NULL.
    runSql(dbFile(),
           "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
           "PRAGMA user_version = 1;"
           "INSERT INTO kv VALUES ('good.int', 1, 42), ('good.float', 2, 1.5),"
           " ('good.string', 3, 'ok'), ('good.nan', 2, NULL),"
           " ('int.as.text', 1, '42'), ('int.too.big', 1, 4294967296),"
           " ('float.as.int', 2, 7), ('float.too.big', 2, 1e300),"
           " ('string.as.blob', 3, x'00ff'), (x'6b6579', 1, 5),"
           " ('type.unknown', 9, x'01'), ('type.as.text', 'int', 3), ('type.zero', 0, 3);");
    {
        SettingsStore store(dir_.path());
        // The comparison is by order too: the keys come back sorted, not in the order of
        // insertion.
        EXPECT_EQ(store.keys(),
                  (std::vector<std::string>{"good.float", "good.int", "good.nan", "good.string"}));
        EXPECT_EQ(store.getInt("good.int"), 42);
        EXPECT_EQ(store.getFloat("good.float"), 1.5f);
        for (const char* key : {"int.as.text", "int.too.big", "float.as.int", "float.too.big",
                                "string.as.blob", "type.unknown", "type.as.text", "type.zero"})
            EXPECT_TRUE(logHas({dbFile().string(), std::string("'") + key + "'"})) << key;
        EXPECT_TRUE(logHas({"key is not text"}));
        // A key whose row was skipped can be used again: the new value takes the place of the bad
        // row, as the last line of the test checks.
        store.setInt("int.as.text", 8);
    }
    EXPECT_FALSE(fs::exists(at("settings.db.corrupt")));
    EXPECT_EQ(SettingsStore(dir_.path()).getInt("int.as.text"), 8);
}

// Gives the first column of the first row as text. A failed open, a bad query, no row and a NULL
// all give an empty string, so an expected "0" cannot be met by a failure.
std::string queryOne(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    std::string out;
    sqlite3_stmt* q = nullptr;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
        if (auto* t = sqlite3_column_text(q, 0)) out = reinterpret_cast<const char*>(t);
    // The statement must go before the connection, which sqlite3_close will not close while a
    // statement is left. Finalizing a null statement does nothing.
    sqlite3_finalize(q);
    sqlite3_close(db);
    return out;
}

// Files of the right version and columns with things the game never makes.
struct ForeignSchema {
    const char* name;
    const char* sql;
    const char* logged;
};

// Each case must end as level 3 and money 12750. The two "grow" triggers double the junk table at
// each row written to kv. Without a primary key the same key occurs several times, and the last
// row wins: level goes 1, 2, 3 and money 5, 12750, while the rows with a NULL key or type are
// dropped.
const ForeignSchema kForeignSchemas[] = {
    {"DoublingTrigger",
     "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
     "CREATE TABLE junk(x); INSERT INTO junk VALUES (zeroblob(1000));"
     "CREATE TRIGGER grow AFTER INSERT ON kv BEGIN INSERT INTO junk SELECT x FROM junk; END;"
     "CREATE TRIGGER grow2 AFTER UPDATE ON kv BEGIN INSERT INTO junk SELECT x FROM junk; END;"
     "INSERT INTO kv VALUES ('level', 1, 3), ('money', 1, 12750);",
     "trigger 'grow'"},
    {"ViewAndTriggerThatRewriteValues",
     "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
     "INSERT INTO kv VALUES ('level', 1, 3), ('money', 1, 12750);"
     "CREATE VIEW peek AS SELECT * FROM kv;"
     "CREATE TRIGGER \"odd name\" AFTER INSERT ON kv BEGIN"
     " UPDATE kv SET value = 0 WHERE key = 'money'; END;",
     "view 'peek'"},
    {"KvWithoutPrimaryKey",
     "CREATE TABLE kv(key TEXT, type INTEGER, value);"
     "INSERT INTO kv VALUES ('level', 1, 1), ('money', 1, 5), ('level', 1, 2), (NULL, 1, 9),"
     " ('money', 1, 12750), ('level', 1, 3), ('nameless', NULL, 1);",
     "rebuilt its kv table"},
    {"UniqueIndexThatFailsSaves",
     "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
     "INSERT INTO kv VALUES ('level', 1, 3), ('money', 1, 12750);"
     // Level and money saved below 200 at once break it: every save would fail.
     "CREATE UNIQUE INDEX one_small ON kv(type) WHERE value < 200;",
     "index 'one_small'"},
};

void PrintTo(const ForeignSchema& f, std::ostream* os) {
    *os << f.name;
}

class ForeignSchemaTest : public SettingsStoreRecoveryTest,
                          public ::testing::WithParamInterface<ForeignSchema> {};

TEST_P(ForeignSchemaTest, IsRepairedKeepingTheSavedGame) {
    // Version 1 is added to each script so that the file passes the version check and is judged by
    // its schema.
    runSql(dbFile(), (std::string(GetParam().sql) + "PRAGMA user_version = 1;").c_str());
    const auto sizeBefore = fs::file_size(dbFile());
    {
        SettingsStore store(dir_.path());
        EXPECT_TRUE(store.writable());
        EXPECT_EQ(store.getInt("level"), 3);
        EXPECT_EQ(store.getInt("money"), 12750);
        EXPECT_TRUE(logHas({dbFile().string(), GetParam().logged}))
            << (eng::Log::all().empty() ? "no log" : eng::Log::all().back());
        // Every save rewrites the same two rows: nothing may grow with them.
        for (int n = 0; n < 50; ++n) {
            // Both values stay below 200 and have the same type, which is what the unique index
            // forbids. The last round, n = 49, leaves level 5 and money 149, the values expected
            // after reopening.
            store.setInt("level", 4 + n % 2);
            store.setInt("money", 100 + n);
            // A commit in each round makes 50 separate saves; otherwise later values could replace
            // earlier ones before reaching the file.
            ASSERT_TRUE(store.commit());
        }
    }
    EXPECT_FALSE(fs::exists(at("settings.db.corrupt")));
    // The 64 KiB allow for the store's own pages. A surviving doubling trigger would pass this
    // within a few rounds: 1000-byte rows doubled seven times are already over 128000 bytes.
    EXPECT_LE(fs::file_size(dbFile()), sizeBefore + 64 * 1024);
    // Indexes that SQLite makes itself for a key have no SQL text, so they are left out of the
    // count.
    EXPECT_EQ(queryOne(dbFile(),
                       "SELECT count(*) FROM sqlite_schema WHERE type IN"
                       " ('trigger', 'view') OR (type = 'index' AND sql IS NOT NULL)"),
              "0");
    EXPECT_EQ(queryOne(dbFile(), "SELECT count(*) FROM kv"), "2");
    // The text is compared exactly, spaces included, so a change to the store's CREATE statement
    // must be made here as well.
    EXPECT_EQ(queryOne(dbFile(), "SELECT sql FROM sqlite_schema WHERE name = 'kv'"),
              "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
              "WITHOUT ROWID");
    eng::Log::clear();
    SettingsStore reopened(dir_.path());
    EXPECT_EQ(reopened.getInt("level"), 5);
    EXPECT_EQ(reopened.getInt("money"), 149);
    // The repair must be lasting: a second opening finds nothing left to drop or rebuild.
    EXPECT_FALSE(logHas({"dropped"}));
    EXPECT_FALSE(logHas({"rebuilt"}));
}

INSTANTIATE_TEST_SUITE_P(Files, ForeignSchemaTest, ::testing::ValuesIn(kForeignSchemas),
                         [](const auto& info) { return std::string(info.param.name); });

// A header that says "incremental vacuum" on a file without auto-vacuum reads as good,
// and the repair's first change of schema damages it: the saved game must outlive it.
TEST_F(SettingsStoreRecoveryTest, AFileTheRepairDamagesKeepsItsValuesInAFreshStore) {
    // The view is there to be dropped: without something to repair, the schema would not be
    // changed and the damage would not come out.
    runSql(dbFile(),
           "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
           " WITHOUT ROWID;"
           "INSERT INTO kv VALUES ('level', 1, 3), ('money', 1, 12750);"
           "CREATE VIEW peek AS SELECT * FROM kv; PRAGMA user_version = 1;");
    std::string bytes = readBytes(dbFile());
    ASSERT_GT(bytes.size(), 100u);
    // The flag is a four-byte big-endian number at offset 64, so setting its last byte makes it 1.
    bytes[64 + 3] = 1;  // incremental-vacuum flag, with no auto-vacuum root page
    writeBytes(dbFile(), bytes);
    {
        SettingsStore store(dir_.path());
        EXPECT_TRUE(store.writable());
        EXPECT_EQ(store.getInt("level"), 3);
        EXPECT_EQ(store.getInt("money"), 12750);
        EXPECT_TRUE(logHas({"repairing it damaged it", "settings.db.corrupt", "keeping"}));
        // Only money is changed. Level is not set again, so finding it after reopening shows that
        // the kept values were written to the fresh file and were not just in memory.
        store.setInt("money", 99);
        EXPECT_TRUE(store.commit());
    }
    SettingsStore reopened(dir_.path());
    EXPECT_EQ(reopened.getInt("level"), 3);
    EXPECT_EQ(reopened.getInt("money"), 99);
}

// SQLite drops a table's schema rows by their table name, compared byte for byte: a row
// naming kv as "kV" stays, and the rebuilt file holds kv twice.
TEST_F(SettingsStoreRecoveryTest, ARebuildTheNextOpenCannotReadKeepsItsValuesInAFreshStore) {
    // Without a primary key the table has to be rebuilt, and writable_schema lets the script edit
    // the schema row that makes the rebuild go wrong.
    runSql(dbFile(),
           "CREATE TABLE kv(key TEXT, type INTEGER, value);"
           "INSERT INTO kv VALUES ('level', 1, 3), ('money', 1, 12750);"
           "PRAGMA writable_schema = ON;"
           "UPDATE sqlite_schema SET tbl_name = 'kV' WHERE name = 'kv';"
           "PRAGMA user_version = 1;");
    {
        SettingsStore store(dir_.path());
        EXPECT_TRUE(store.writable());
        EXPECT_EQ(store.getInt("money"), 12750);
        EXPECT_TRUE(logHas({"repairing it damaged it", "settings.db.corrupt", "keeping"}));
        store.setInt("money", 99);
        EXPECT_TRUE(store.commit());
    }
    SettingsStore reopened(dir_.path());
    EXPECT_EQ(reopened.getInt("level"), 3);
    EXPECT_EQ(reopened.getInt("money"), 99);
}

TEST_F(SettingsStoreRecoveryTest, AViewInPlaceOfKvIsNeverRead) {
    // The recursion has no end, so the view yields k1, k2, k3 and so on forever. The store has to
    // refuse it by its kind in the schema, as reading its rows would never finish.
    runSql(dbFile(),
           "CREATE VIEW kv AS WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n)"
           " SELECT 'k' || x AS key, 1 AS type, x AS value FROM n;"
           "PRAGMA user_version = 1;");
    SettingsStore store(dir_.path());
    EXPECT_TRUE(store.keys().empty());
    EXPECT_TRUE(logHas({"kv is not a table", "settings.db.corrupt"}));
}

// Opening a FIFO waits for a writer forever: the store is made in a child, which must
// be done within seconds.
TEST_F(SettingsStoreRecoveryTest, AnythingButARegularFileIsRefusedAtOnce) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& db);
        const char* what;
    };
    const Case cases[] = {
        {"FIFO", [](const fs::path& db) { ASSERT_EQ(mkfifo(db.c_str(), 0600), 0); }, "a FIFO"},
        {"FIFO as the WAL",
         [](const fs::path& db) {
             { SettingsStore(db.parent_path()).setInt("level", 3); }
             // The temporary store above has saved and closed, which removes its own log and
             // leaves the name free for the FIFO.
             ASSERT_EQ(mkfifo((db.string() + "-wal").c_str(), 0600), 0);
         },
         "a FIFO"},
        {"directory", [](const fs::path& db) { fs::create_directory(db); }, "a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path db = dir.path() / "settings.db";
        c.make(db);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            eng::Log::clear();
            SettingsStore store(dir.path());
            store.setInt("level", 7);
            // The refused store must still serve values from memory. The child reports by its exit
            // code, since a test failure recorded in it would not reach the parent.
            const bool refused = !store.persistent() && !store.commit() &&
                                 store.getInt("level") == 7 &&
                                 logHas({db.string(), c.what, "not a regular file"});
            // Leaves without running destructors or the test framework's exit code, which belong
            // to the parent.
            _exit(refused ? 0 : 1);
        }
        int status = -1;
        // Up to 100 waits of 50 ms, so about five seconds. The loop ends early once waitpid
        // returns the child's id and fills in the status.
        for (int waited = 0; waited < 100 && waitpid(pid, &status, WNOHANG) == 0; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // If the loop has collected the child, there is none left and this gives -1. A 0 means
        // that it is still running, so it is killed and collected before the next case.
        if (waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            ADD_FAILURE() << "the store waited on " << c.name;
            continue;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        EXPECT_FALSE(fs::exists(dir.path() / "settings.db.corrupt"));
    }
}

// Makes a directory unwritable even for root (immutable flag), restoring it afterwards.
class LockedDir {
  public:
    explicit LockedDir(const fs::path& dir) : dir_(dir) {
        // Removing the write permission is enough for an ordinary user. Root is not held by it, so
        // the probe decides whether the immutable flag is needed too.
        chmod(dir.c_str(), 0500);
        if (!writable()) return;
        int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            // Remembered only when the flag was really set, so the destructor clears what this
            // object did and no more.
            immutable_ = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0) close(fd);
    }
    ~LockedDir() {
        // The flag has to go first: an immutable directory refuses the chmod below, and the
        // temporary folder could not be deleted.
        if (immutable_) {
            int fd = open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            close(fd);
        }
        chmod(dir_.c_str(), 0700);
    }
    bool writable() const {
        // Tries to create a file, since permission bits do not tell what root or the file system
        // allows. The probe is deleted again.
        const fs::path probe = dir_ / "probe";
        int fd = open(probe.c_str(), O_CREAT | O_WRONLY, 0600);
        if (fd < 0) return false;
        close(fd);
        unlink(probe.c_str());
        return true;
    }

  private:
    fs::path dir_;
    bool immutable_ = false;
};

// Values must be readable though each commit fails. The log must have been cleared before the
// store was opened, as the warnings are counted over all of it.
void expectMemoryOnly(SettingsStore& store) {
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(logHas({store.file().string(), "memory only"}));
    store.setInt("score", 3);
    EXPECT_EQ(store.getInt("score"), 3);
    EXPECT_FALSE(store.commit());
    store.setInt("score", 4);
    EXPECT_FALSE(store.commit());
    // Two commits have failed by now, yet the warning may appear just once, so a game that saves
    // often does not fill the log.
    int warnings = 0;
    for (const auto& line : eng::Log::all())
        warnings += line.find("this run only") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(SettingsStoreRecoveryTest, DirectoryThatCannotBeCreatedKeepsValuesInMemory) {
    // A path below a regular file cannot be created by any user, root included, so no locking is
    // needed here.
    writeBytes(at("plain-file"), "not a directory");
    SettingsStore store(at("plain-file") / "pairlink");
    expectMemoryOnly(store);
}

TEST_F(SettingsStoreRecoveryTest, UnwritableDirectoryKeepsValuesInMemory) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& db);
    };
    const Case cases[] = {
        {"no file", [](const fs::path&) {}},
        {"garbage file", [](const fs::path& db) { writeBytes(db, std::string(4096, 'g')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path db = dir.path() / "settings.db";
        c.make(db);
        // Empty for the case without a file, which the last check of the loop uses.
        const std::string original = readBytes(db);
        eng::Log::clear();
        {
            // The scope ends before the file is read back. The store closes first and the
            // directory is unlocked after it, in reverse order of declaration.
            LockedDir locked(dir.path());
            if (locked.writable()) GTEST_SKIP() << "cannot make a directory unwritable here";
            SettingsStore store(dir.path());
            EXPECT_EQ(store.getInt("level"), 0);
            expectMemoryOnly(store);
        }
        EXPECT_EQ(readBytes(db), original);
        // The store must not create a file where there was none, nor move the garbage one away.
        EXPECT_EQ(fs::exists(db), !original.empty());
    }
}

TEST_F(SettingsStoreRecoveryTest, UnwritableDirectoryStillShowsTheSavedGame) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& db);
    };
    const Case cases[] = {
        {"rollback journal file",
         [](const fs::path& db) {
             runSql(db,
                    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
                    " value) WITHOUT ROWID;"
                    "PRAGMA user_version = 1;"
                    "INSERT INTO kv VALUES ('level', 1, 3), ('money', 1, 12750);");
         }},
        // The game's own file is in WAL mode: reading it needs a -shm beside it.
        {"file saved by the game",
         [](const fs::path& db) {
             SettingsStore store(db.parent_path());
             store.setInt("level", 3);
             store.setInt("money", 12750);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path db = dir.path() / "settings.db";
        c.make(db);
        const std::string original = readBytes(db);
        eng::Log::clear();
        {
            // Held by pointer so that the directory can be unlocked halfway, while the store stays
            // open.
            auto locked = std::make_unique<LockedDir>(dir.path());
            if (locked->writable()) GTEST_SKIP() << "cannot make a directory unwritable here";
            SettingsStore store(dir.path());
            // The test moves the store's time by hand, so the wait after a failed save passes
            // without sleeping.
            double now = 0;
            store.clock = [&] { return now; };
            EXPECT_EQ(store.getInt("level"), 3);
            EXPECT_EQ(store.getInt("money"), 12750);
            // The saved file is in use, so the store counts as persistent though it cannot write:
            // the two answers are separate.
            EXPECT_TRUE(store.persistent());
            EXPECT_FALSE(store.writable());
            EXPECT_TRUE(logHas({db.string(), "cannot be saved"}));
            store.setInt("level", 4);
            // The failed commit must not lose the value. The later commit saves level 4 with no
            // new setInt between them.
            EXPECT_FALSE(store.commit());
            // Compared inside EXPECT_TRUE, so a failure does not print the whole binary file.
            EXPECT_TRUE(readBytes(db) == original);
            locked.reset();
            now += 60;  // past the wait after a failure
            EXPECT_TRUE(store.commit());
        }
        EXPECT_FALSE(fs::exists(dir.path() / "settings.db.corrupt"));
        SettingsStore reopened(dir.path());
        EXPECT_EQ(reopened.getInt("level"), 4);
        EXPECT_EQ(reopened.getInt("money"), 12750);
    }
}

TEST_F(SettingsStoreRecoveryTest, FileLockedByAnotherCopyIsLeftAlone) {
    SettingsStore(dir_.path()).setInt("level", 12);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbFile().c_str(), &other), SQLITE_OK);
    // The game's file is in WAL mode, where BEGIN EXCLUSIVE alone still lets others read. The
    // exclusive locking mode, set before the file is first used, shuts readers out as well.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    {
        SettingsStore store(dir_.path());
        expectMemoryOnly(store);
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // A locked file is not a bad one: moving it aside would take the saved game from the copy that
    // is using it.
    EXPECT_FALSE(fs::exists(at("settings.db.corrupt")));
    EXPECT_EQ(SettingsStore(dir_.path()).getInt("level"), 12);
}

// --- Processes that die. The child does plain work and leaves by _exit. ---

// One save of the game: 140 board cells and 5 level values, all from generation g.
void writeGeneration(SettingsStore& store, int g) {
    char key[24];
    for (int n = 0; n < 70; ++n) {
        std::snprintf(key, sizeof key, "icon%02d", n);
        store.setInt(key, g);
        std::snprintf(key, sizeof key, "active%02d", n);
        store.setInt(key, g);
    }
    store.setInt("level", g);
    store.setInt("money", g * 10);
    // Halves and quarters of small whole numbers are exact in a float, so the values can later be
    // compared for equality.
    store.setFloat("timer1", static_cast<float>(g) + 0.5f);
    store.setFloat("timer2", static_cast<float>(g) * -0.25f);
    store.setString("player", "gen-" + std::to_string(g));
}

// Checks that every value belongs to one generation; returns it (0: nothing saved).
int checkGeneration(const SettingsStore& store) {
    // Generations count from 1, so a level of 0 can only mean that no save was completed; then no
    // other key may exist either.
    const int g = store.getInt("level");
    if (g == 0) {
        EXPECT_TRUE(store.keys().empty()) << "values without a level";
        return 0;
    }
    TempDir scratch;
    SettingsStore expected(scratch.path());
    // The expected values come from the same writer, run into a scratch store, so a key added to
    // writeGeneration is checked without a change here.
    writeGeneration(expected, g);
    expected.commit();
    const auto got = store.all();
    const auto want = expected.all();
    EXPECT_EQ(got.size(), want.size());
    int foreign = 0;
    std::string first;
    // Stops at the shorter list; a difference in length has been reported above. A missing key
    // shifts the rest, so the first mismatch is the one worth naming.
    for (size_t n = 0; n < std::min(got.size(), want.size()); ++n) {
        if (got[n].key == want[n].key && got[n].value == want[n].value) continue;
        if (foreign++ == 0) first = got[n].key;
    }
    EXPECT_EQ(foreign, 0) << "values not from generation " << g << ", first: " << first;
    return g;
}

TEST_F(SettingsStoreRecoveryTest, UncommittedWritesDieWithTheProcess) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        SettingsStore store(dir_.path());
        store.setInt("a", 1);
        // Marks the border: what was set before this must survive, and the two calls after it must
        // leave no trace, neither a = 2 nor the new key b.
        store.commit();
        store.setInt("a", 2);
        store.setInt("b", 3);
        _exit(0);  // no destructor: as if the process had crashed
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    SettingsStore store(dir_.path());
    EXPECT_EQ(store.getInt("a"), 1);
    EXPECT_FALSE(store.hasKey("b"));
}

TEST_F(SettingsStoreRecoveryTest, KillDuringSavesKeepsOneWholeGeneration) {
    int latest = 0;
    for (int round = 0; round < 40; ++round) {
        // Seeded by the round, so each run tries the same delays, though where a kill lands still
        // depends on the machine.
        std::mt19937 rng(round);
        // Odd rounds may also kill the child while it is still creating the file.
        const bool waitForFirstSave = round % 2 == 0;
        // Even rounds wait up to 20 ms after the first save has been reported, so the kill falls
        // among later saves. Odd rounds wait up to 4 ms from just after the fork.
        const int delayUs =
            std::uniform_int_distribution<int>(0, waitForFirstSave ? 20000 : 4000)(rng);
        SCOPED_TRACE("round " + std::to_string(round) + ", kill after " + std::to_string(delayUs) +
                     " us");
        TempDir dir;
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(pipeFds[0]);
            SettingsStore store(dir.path());
            // Ends the child by itself if the parent dies before killing it.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            for (int g = 1; std::chrono::steady_clock::now() < deadline; ++g) {
                writeGeneration(store, g);
                store.commit();
                // One byte tells the parent that generation 1 is committed. It is sent after the
                // commit, so the parent may then demand at least that generation.
                if (g == 1 && write(pipeFds[1], "1", 1) != 1) _exit(2);
            }
            _exit(1);
        }
        // The parent must close its copy of the writing end: otherwise the read below would wait
        // forever on a child that died before writing.
        close(pipeFds[1]);
        if (waitForFirstSave) {
            char c = 0;
            EXPECT_EQ(read(pipeFds[0], &c, 1), 1) << "child died before its first save";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
        kill(pid, SIGKILL);
        close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A child that left by _exit was not cut off in the middle of its work, so the round would
        // prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself";

        eng::Log::clear();
        SettingsStore store(dir.path());
        ASSERT_TRUE(store.persistent());
        const int g = checkGeneration(store);
        if (waitForFirstSave) {
            // Asked of even rounds alone: in an odd one the kill may come before anything is
            // saved, and 0 is then a right answer.
            EXPECT_GE(g, 1);
        }
        latest = std::max(latest, g);
        EXPECT_FALSE(fs::exists(dir.path() / "settings.db.corrupt")) << "killed file moved aside";
        EXPECT_FALSE(logHas({"unusable"}));
        // Stops at the first bad round, so its number and delay are not buried under the failures
        // of later ones.
        if (HasFatalFailure() || HasNonfatalFailure()) break;
    }
    // Guards the test itself: if no round got past generation 1, no save over an earlier one was
    // seen to survive a kill.
    EXPECT_GT(latest, 1) << "no kill landed after the first save";
}

}  // namespace
