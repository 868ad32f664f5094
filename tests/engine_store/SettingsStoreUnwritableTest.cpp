// A saved game on a disk that cannot take writes: a read-only file system, or a disk
// full before the WAL index can be made.
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/base/Log.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/BadDisk.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;
using eng::SettingsStore;

namespace {

using testing_support::BadDisk;
using testing_support::logHas;
using testing_support::TempDir;

// Opens a saved game through SettingsStore while its directory sits on a BadDisk, and checks that
// the values still read back, that commits fail without touching the database file, and that the
// pending change is saved once the disk recovers. The case table supplies the kind of disk and the
// helper that prepares the save. The one parameterized test then goes in a fixed order: save,
// spoil the disk, open, edit, restore the disk, commit, reopen.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The saved game of a player at level 3 with 12,750.
void saveGame(const fs::path& dir) {
    // No commit is called here; the values reach the disk as the store goes out of scope.
    SettingsStore store(dir);
    store.setInt("level", 3);
    store.setInt("money", 12750);
    store.setString("player", "Ann");
}

// The same, left by a process that died after its save: the values are still in the WAL.
void saveGameAndDie(const fs::path& dir) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        SettingsStore store(dir);
        store.setInt("level", 3);
        store.setInt("money", 12750);
        store.setString("player", "Ann");
        // _exit runs no destructors, so the store is not closed and its WAL stays behind; the exit
        // code tells the parent whether the commit worked.
        _exit(store.commit() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // With an empty WAL this case would only repeat the clean exit.
    ASSERT_GT(fs::file_size(dir / "settings.db-wal"), 0u);
}

struct Case {
    const char* name;
    BadDisk::Kind disk;
    void (*save)(const fs::path& dir);
};

const Case kCases[] = {
    {"ReadOnlyAfterCleanExit", BadDisk::ReadOnly, saveGame},
    {"ReadOnlyAfterCrash", BadDisk::ReadOnly, saveGameAndDie},
    {"FullAfterCleanExit", BadDisk::Full, saveGame},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class UnwritableStoreTest : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }
    fs::path dbFile() const { return dir_.path() / "settings.db"; }
    TempDir dir_;
};

TEST_P(UnwritableStoreTest, ShowsTheSavedGameAndSavesOnceTheDiskTakesWrites) {
    GetParam().save(dir_.path());
    const std::string original = readBytes(dbFile());
    eng::Log::clear();
    {
        // The disk must go bad before the store opens, and the pointer lets the test end that
        // state while the store is still open.
        auto disk = std::make_unique<BadDisk>(dir_.path(), GetParam().disk);
        SettingsStore store(dir_.path());
        double now = 0;
        // The test moves time by hand, so the steps of 60 need no waiting.
        store.clock = [&] { return now; };
        EXPECT_EQ(store.getInt("level"), 3);
        EXPECT_EQ(store.getInt("money"), 12750);
        EXPECT_EQ(store.getString("player"), "Ann");
        EXPECT_FALSE(store.writable());
        EXPECT_TRUE(logHas({dbFile().string(), "cannot be saved"}))
            << (eng::Log::all().empty() ? "no log" : eng::Log::all().back());
        EXPECT_FALSE(logHas({"unusable"}));

        store.setInt("level", 4);
        EXPECT_FALSE(store.commit());
        now += 60;
        EXPECT_FALSE(store.commit());
        EXPECT_TRUE(store.hasPendingWrites());
        // The new level is answered from the pending writes, since the disk still holds 3.
        EXPECT_EQ(store.getInt("level"), 4);
        EXPECT_TRUE(readBytes(dbFile()) == original) << "the saved file was changed";

        disk.reset();  // space freed, or the disk remounted writable
        now += 60;
        EXPECT_TRUE(store.commit());
        EXPECT_TRUE(store.writable());
        EXPECT_FALSE(store.hasPendingWrites());
    }
    for (const auto& e : fs::directory_iterator(dir_.path()))
        EXPECT_EQ(e.path().string().find(".corrupt"), std::string::npos) << e.path();
    // The first store is gone by now, so a fresh one shows what reached the disk: the late level
    // and the two untouched values.
    SettingsStore reopened(dir_.path());
    EXPECT_EQ(reopened.getInt("level"), 4);
    EXPECT_EQ(reopened.getInt("money"), 12750);
    EXPECT_EQ(reopened.getString("player"), "Ann");
}

INSTANTIATE_TEST_SUITE_P(Disks, UnwritableStoreTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
