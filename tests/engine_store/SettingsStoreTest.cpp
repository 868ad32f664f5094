// The store's values: typed reads, overwrites, exact round trips through the file, and
// when writes reach the disk.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using eng::SettingsStore;
using eng::ValueType;

namespace {

using testing_support::TempDir;

// Each test gets a fixture of its own, and with it a directory of its own, so stores opened on
// dir_.path() share one database within a test and start without keys left by another. Most checks
// write through one store, then open a second on the same directory: the second sees just what
// reached the file, while the first also sees its pending writes.
class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running. With an empty path, dbFile()
        // would be a relative "settings.db" in the working directory.
        ASSERT_FALSE(dir_.path().empty());
        // The log is shared by the whole process, so it is emptied for tests that count its lines.
        eng::Log::clear();
    }
    // Must name the same file the store opens: tests lock it through a second SQLite connection
    // and look for its "-wal" and "-journal" neighbours.
    fs::path dbFile() const { return dir_.path() / "settings.db"; }

    TempDir dir_;
};

// Printable form of an entry, floats by their bits, so comparisons are exact and a
// mismatch reads well.
std::string describe(const eng::SettingEntry& e) {
    std::ostringstream out;
    // The byte must be unsigned: as a negative char, anything from 0x80 up would pass the < 0x20
    // test and print with sign-extended hex digits. "é" in UTF-8 comes out as \xc3\xa9.
    for (unsigned char c : e.key) {
        if (c < 0x20 || c >= 0x7f)
            out << "\\x" << std::hex << int(c) << std::dec;
        else
            out << c;
    }
    // get_if gives null unless the variant holds that very type, so the type name printed is the
    // stored one, and an int 1 never compares equal to a float 1.
    if (auto* i = std::get_if<std::int32_t>(&e.value)) out << " int " << *i;
    // Bits tell apart what == does not: -0.0f prints as 0x80000000 and 0.0f as 0x0.
    if (auto* f = std::get_if<float>(&e.value))
        out << " float 0x" << std::hex << std::bit_cast<std::uint32_t>(*f);
    if (auto* s = std::get_if<std::string>(&e.value)) out << " string[" << s->size() << "] " << *s;
    return out.str();
}

// Keeps the order of all(), so comparing two results checks the order and number of entries as
// well as their contents.
std::vector<std::string> describeAll(const SettingsStore& store) {
    std::vector<std::string> out;
    for (const auto& e : store.all())
        out.push_back(describe(e));
    return out;
}

// A file that can't be opened also reads as an empty string, so callers for whom it must exist
// have to check for that.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(SettingsStoreTest, ReadsGiveTheStoredTypeOrItsZero) {
    // Nothing is committed in this test: the reads are answered with writes still pending.
    SettingsStore store(dir_.path());
    store.setInt("i", 7);
    store.setFloat("f", 2.5f);
    store.setString("s", "hi");

    // One row per key, with the result expected from every getter. A getter of the wrong type
    // gives its zero and does not convert: "f" holds 2.5f, yet getInt gives 0, not 2.
    struct Case {
        const char* key;
        ValueType type;
        std::int32_t i;
        float f;
        const char* s;
    };
    const Case cases[] = {
        {"i", ValueType::Int, 7, 0.0f, ""},      {"f", ValueType::Float, 0, 2.5f, ""},
        {"s", ValueType::String, 0, 0.0f, "hi"}, {"missing", ValueType::None, 0, 0.0f, ""},
        {"I", ValueType::None, 0, 0.0f, ""},  // keys are case-sensitive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.typeOf(c.key), c.type);
        EXPECT_EQ(store.hasKey(c.key), c.type != ValueType::None);
        EXPECT_EQ(store.getInt(c.key), c.i);
        EXPECT_EQ(store.getFloat(c.key), c.f);
        EXPECT_EQ(store.getString(c.key), c.s);
    }
}

TEST_F(SettingsStoreTest, OverwriteReplacesValueAndType) {
    {
        SettingsStore store(dir_.path());
        store.setInt("x", 5);
        store.setString("x", "five");
        EXPECT_EQ(store.typeOf("x"), ValueType::String);
        // The int 5 must not linger behind the string that replaced it.
        EXPECT_EQ(store.getInt("x"), 0);
        EXPECT_EQ(store.getString("x"), "five");
        store.commit();

        // Several types within one commit: only the last one may reach the file.
        store.setFloat("x", 1.5f);
        store.setInt("x", 9);
        store.setFloat("x", 3.25f);
        EXPECT_EQ(store.getString("x"), "");
        ASSERT_TRUE(store.commit());
        EXPECT_EQ(store.keys(), std::vector<std::string>{"x"});
    }
    // The first store is closed by now, so these values come from the file: the float 3.25f
    // written last, with no trace of the string committed earlier or the int 9 set in between.
    SettingsStore reopened(dir_.path());
    EXPECT_EQ(reopened.typeOf("x"), ValueType::Float);
    EXPECT_EQ(reopened.getFloat("x"), 3.25f);
    EXPECT_EQ(reopened.getInt("x"), 0);
}

TEST_F(SettingsStoreTest, ValuesAndKeysRoundTripExactly) {
    // The explicit length is needed: built from the pointer alone, the string would stop at the
    // first NUL and be just "a".
    const std::string nulKey("a\0b", 3);
    const std::string nulValue("x\0y\0", 4);
    const std::string longValue(200000, 'L');
    // Values that a detour through text or a careless conversion could change: signed zeros, the
    // smallest subnormal, both infinities, and 16777215 (2^24 - 1), the largest odd integer a
    // float holds. Their positions form the keys, so -0.0f is "float2", which is checked by name
    // below.
    const float floats[] = {0.1f,
                            300.0f,
                            -0.0f,
                            0.0f,
                            FLT_MIN,
                            FLT_TRUE_MIN,
                            FLT_MAX,
                            -FLT_MAX,
                            16777215.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    std::vector<std::string> written;
    {
        SettingsStore store(dir_.path());
        store.setInt("int.min", std::numeric_limits<std::int32_t>::min());
        store.setInt("int.max", std::numeric_limits<std::int32_t>::max());
        store.setInt("int.neg", -1);
        for (size_t n = 0; n < std::size(floats); ++n)
            store.setFloat("float" + std::to_string(n), floats[n]);
        // Keys that differ only in case must stay two rows in the file, as they are two keys in
        // memory.
        store.setString("Level", "upper");
        store.setString("level", "lower");
        store.setString("", "empty key");
        store.setString("empty", "");
        store.setString(nulKey, nulValue);
        store.setString("long", longValue);
        store.setString("ключ", "значение 日本語 🀄");
        // Taken from memory before the commit, so the comparison below sets what the store held
        // against what the file gives back.
        written = describeAll(store);
        ASSERT_TRUE(store.commit());
    }
    SettingsStore reopened(dir_.path());
    EXPECT_EQ(describeAll(reopened), written);
    EXPECT_EQ(reopened.getString(nulKey), nulValue);
    EXPECT_EQ(reopened.getString("long"), longValue);
    // An == check would pass for 0.0f too; only the sign bit shows that -0.0f survived.
    EXPECT_TRUE(std::signbit(reopened.getFloat("float2")));
}

TEST_F(SettingsStoreTest, NanSurvivesAsNan) {
    // SQLite keeps no NaN in a REAL; the store must still give one back.
    {
        SettingsStore store(dir_.path());
        // No commit() here: the destructor at the end of the scope writes it.
        store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    }
    SettingsStore reopened(dir_.path());
    EXPECT_EQ(reopened.typeOf("nan"), ValueType::Float);
    // NaN is not equal to itself, so EXPECT_EQ would fail even on a correct result.
    EXPECT_TRUE(std::isnan(reopened.getFloat("nan")));
}

TEST_F(SettingsStoreTest, KeysAndEntriesAreSortedByBytes) {
    SettingsStore store(dir_.path());
    for (const char* k : {"b", "é", "B", "a10", "a", "a2", "Z"})
        store.setInt(k, 1);
    store.setString("m", "text");
    // Byte order, not alphabetical or numeric: capitals (B is 0x42) come before small letters (a
    // is 0x61), "a10" before "a2" because '1' is less than '2', and "é" last because its UTF-8
    // form starts with 0xc3.
    const std::vector<std::string> sorted = {"B", "Z", "a", "a10", "a2", "b", "m", "é"};
    EXPECT_EQ(store.keys(), sorted);
    auto entries = store.all();
    ASSERT_EQ(entries.size(), sorted.size());
    for (size_t n = 0; n < sorted.size(); ++n)
        EXPECT_EQ(entries[n].key, sorted[n]);
    // Index 6 is "m", the one string among ints, so the values must have been sorted along with
    // their keys.
    EXPECT_EQ(entries[6].type(), ValueType::String);
    EXPECT_EQ(entries[0].type(), ValueType::Int);
}

// A commit goes to the file in statements of 32, 16, ... 1 rows, the largest that fit;
// every row of every size, in commits of every mix of sizes, must land with its own
// type and value.
TEST_F(SettingsStoreTest, CommitsOfAnySizeLandEveryRow) {
    const int kRows = 101;
    auto key = [](int n) { return "k" + std::to_string(n); };
    // The key number fixes the type, so neighbouring rows of a statement mix types. The round is
    // part of every value, so rewriting a key in a later round is a real change and not one
    // skipped as equal. Key 8 in round 1 gets "xxx" + "k9"; key 1 in round 2 gets 3/8, which a
    // float holds exactly.
    auto write = [&](SettingsStore& store, int n, int round) {
        if (n % 3 == 0) store.setInt(key(n), n * 7 - 50 + round);
        if (n % 3 == 1) store.setFloat(key(n), float(n + round) / 8);
        if (n % 3 == 2) store.setString(key(n), std::string(size_t(n % 5), 'x') + key(n + round));
    };
    // Round 0 writes all 101 keys, so no -1 is left by the time the values are checked.
    std::vector<int> last(kRows, -1);  // the round each key was last written in
    {
        SettingsStore store(dir_.path());
        // 101 rows (three of 32, then 4 and 1), 63 (one of each size), 1, 62, 2.
        const int sizes[] = {101, 63, 1, 62, 2};
        for (int round = 0; round < 5; ++round) {
            for (int n = 0; n < sizes[round]; ++n) {
                // 101 is prime, so multiplying by 37 never gives the same key twice within a
                // round, and each commit has exactly sizes[round] rows. Round 1 starts with keys
                // 11, 48, 85, 21.
                const int k = (n * 37 + round * 11) % kRows;  // a different mix of keys
                write(store, k, round);
                last[size_t(k)] = round;
            }
            ASSERT_TRUE(store.commit()) << "round " << round;
        }
    }
    SettingsStore reopened(dir_.path());
    ASSERT_EQ(reopened.keys().size(), size_t(kRows));
    for (int n = 0; n < kRows; ++n) {
        SCOPED_TRACE(key(n));
        const int round = last[size_t(n)];
        if (n % 3 == 0) {
            EXPECT_EQ(reopened.getInt(key(n)), n * 7 - 50 + round);
        } else if (n % 3 == 1) {
            EXPECT_EQ(reopened.getFloat(key(n)), float(n + round) / 8);
        } else {
            EXPECT_EQ(reopened.getString(key(n)), std::string(size_t(n % 5), 'x') + key(n + round));
        }
    }
}

TEST_F(SettingsStoreTest, WritesReachTheFileOnlyOnCommit) {
    SettingsStore writer(dir_.path());
    writer.setInt("score", 10);
    EXPECT_EQ(writer.getInt("score"), 10);
    EXPECT_TRUE(writer.hasPendingWrites());
    // A temporary second store reads the file while the writer still holds the change in memory.
    EXPECT_FALSE(SettingsStore(dir_.path()).hasKey("score"));

    ASSERT_TRUE(writer.commit());
    EXPECT_FALSE(writer.hasPendingWrites());
    EXPECT_EQ(SettingsStore(dir_.path()).getInt("score"), 10);
}

TEST_F(SettingsStoreTest, CommitWithoutChangesWritesNothing) {
    SettingsStore store(dir_.path());
    store.setInt("a", 1);
    store.setFloat("f", -0.0f);
    ASSERT_TRUE(store.commit());
    const fs::path wal = dbFile().string() + "-wal";
    const std::string before = readBytes(wal);
    // A missing file would read as empty both times, and the comparison below would then prove
    // nothing.
    ASSERT_FALSE(before.empty());

    EXPECT_TRUE(store.commit());
    store.setInt("a", 1);  // the value it already holds
    store.setFloat("f", -0.0f);
    EXPECT_FALSE(store.hasPendingWrites());
    EXPECT_TRUE(store.commit());
    // SQLite appends each WAL commit to this file, so equal bytes mean that no transaction was
    // written. The store stays open throughout, as closing the last connection normally removes
    // the file.
    EXPECT_EQ(readBytes(wal), before);

    // The comparison is bitwise: 0.0f is a change from -0.0f, and must be written.
    store.setFloat("f", 0.0f);
    EXPECT_TRUE(store.hasPendingWrites());
    ASSERT_TRUE(store.commit());
    EXPECT_NE(readBytes(wal), before);
}

TEST_F(SettingsStoreTest, DestructorCommitsPendingWrites) {
    {
        SettingsStore store(dir_.path());
        store.setString("name", "Ann");
    }
    EXPECT_EQ(SettingsStore(dir_.path()).getString("name"), "Ann");
}

TEST_F(SettingsStoreTest, FailedCommitKeepsWritesForTheNextOne) {
    SettingsStore store(dir_.path());
    double now = 0;
    // Captures now by reference, so adding to it moves the store's time without sleeping.
    store.clock = [&] { return now; };
    store.setInt("kept", 1);
    ASSERT_TRUE(store.commit());

    // Another connection holding the write lock makes our commit fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbFile().c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and
    // block nobody.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.setInt("kept", 2);
    store.setInt("late", 3);
    EXPECT_FALSE(store.commit());
    // Far enough ahead that the next commit is a real second attempt, not one put off by the retry
    // wait.
    now += 60;
    EXPECT_FALSE(store.commit());
    EXPECT_TRUE(store.hasPendingWrites());
    EXPECT_EQ(store.getInt("kept"), 2);
    int failures = 0;
    for (const auto& line : eng::Log::all())
        failures += line.find("failed") != std::string::npos;
    EXPECT_EQ(failures, 1) << "one log line per failing streak";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    now += 60;
    ASSERT_TRUE(store.commit());
    SettingsStore reopened(dir_.path());
    EXPECT_EQ(reopened.getInt("kept"), 2);
    EXPECT_EQ(reopened.getInt("late"), 3);
}

TEST_F(SettingsStoreTest, AFailingCommitIsRetriedAfterAGrowingWaitNotEveryFrame) {
    SettingsStore store(dir_.path());
    double now = 100;
    store.clock = [&] { return now; };
    int attempts = 0;
    // Counts the commits that are really attempted; one turned away by the wait returns false
    // without reaching this hook.
    store.beforeCommit = [&](const SettingsStore&) { ++attempts; };
    store.setInt("kept", 1);
    ASSERT_TRUE(store.commit());
    ASSERT_EQ(attempts, 1);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dbFile().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.setInt("kept", 2);
    // A frame of 1/60 s commits each time: only the attempts after each wait reach SQLite.
    std::vector<double> tried;
    // 2400 frames make 40 s of clock time. With waits of 0.5, 1, 2, 4, 8 and 16 s, attempts fall
    // at about 0, 0.5, 1.5, 3.5, 7.5, 15.5 and 31.5 s.
    for (int frame = 0; frame < 60 * 40; ++frame, now += 1.0 / 60) {
        const int before = attempts;
        EXPECT_FALSE(store.commit());
        if (attempts > before) tried.push_back(now - 100);
    }
    ASSERT_GE(tried.size(), 6u);
    EXPECT_EQ(tried[0], 0);
    for (size_t i = 1; i < tried.size(); ++i) {
        const double wait = tried[i] - tried[i - 1];
        // The wait doubles from 0.5 s and stops at 16 s: retry 3 gives 0.5 * 4 = 2. An attempt can
        // only fall on a frame, up to 1/60 s late, which the 0.05 allows for.
        EXPECT_NEAR(wait, std::min(0.5 * double(1 << (i - 1)), 16.0), 0.05) << "retry " << i;
    }
    // An explicit save (leaving the game) does not wait.
    const int before = attempts;
    EXPECT_FALSE(store.save());
    EXPECT_EQ(attempts, before + 1);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The lock is gone, but a commit still doesn't try before its wait is over; 16 s, the longest
    // wait, is enough to end it.
    EXPECT_FALSE(store.commit()) << "still waiting";
    now += 16;
    EXPECT_TRUE(store.commit());
    // Once it works, commits go straight to the file again.
    store.setInt("kept", 3);
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(SettingsStore(dir_.path()).getInt("kept"), 3);
}

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because setenv may invalidate the pointer getenv returned.
        if (const char* old = getenv(name)) old_ = old;
        // Null unsets the variable, while "" sets it to an empty value; the cases below need both.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SettingsStoreDefaultDir, FollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An XDG path counts only if it is absolute; unset, empty or relative, it gives way to HOME.
    // With HOME unset or empty too, a directory relative to the working one is used.
    const Case cases[] = {
        {"/data", "/home/ann", "/data/pairlink"},
        {nullptr, "/home/ann", "/home/ann/.local/share/pairlink"},
        {"", "/home/ann", "/home/ann/.local/share/pairlink"},
        {"relative/dir", "/home/ann", "/home/ann/.local/share/pairlink"},
        {nullptr, nullptr, "./pairlink-data"},
        {nullptr, "", "./pairlink-data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdg ? c.xdg : "(unset)") +
                     " HOME=" + (c.home ? c.home : "(unset)"));
        // Both are restored at the end of each pass, so no case sees the environment of the one
        // before.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(SettingsStore::defaultDir(), fs::path(c.expected));
    }
}

}  // namespace

// A file system that is copied out whole after each commit (a browser page's) needs the
// store in one file between commits: no -wal beside it, and a count of the commits that
// wrote, which tells the page when to copy.
TEST_F(SettingsStoreTest, TheRollbackJournalLeavesOneFileBetweenCommits) {
    // A setting of the class, not of one store, so it has to be made before the store opens its
    // file.
    SettingsStore::useRollbackJournal(true);
    {
        SettingsStore store(dir_.path());
        EXPECT_EQ(store.commits(), 0u);
        store.setInt("level", 3);
        store.commit();
        store.commit();  // nothing pending: not a write
        EXPECT_EQ(store.commits(), 1u);
        EXPECT_FALSE(fs::exists(dbFile().string() + "-wal"));
        EXPECT_FALSE(fs::exists(dbFile().string() + "-journal"));
        store.setFloat("timer1", 12.5f);
        store.commit();
        EXPECT_EQ(store.commits(), 2u);
        EXPECT_FALSE(fs::exists(dbFile().string() + "-wal"));
    }
    // Switched back for the tests that follow in this process, some of which read the -wal file.
    // The store opened next also shows that a file written in one mode can be read in the other.
    SettingsStore::useRollbackJournal(false);
    SettingsStore reopened(dir_.path());
    EXPECT_EQ(reopened.getInt("level"), 3);
    EXPECT_EQ(reopened.getFloat("timer1"), 12.5f);
}
