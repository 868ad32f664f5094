// The game's persistent key-value store: typed int, float and string values under
// string keys, kept in `dir/settings.db` (SQLite, WAL journal, or the rollback journal where
// asked).
//
// Every value lives in memory; reads never touch the disk. Writes are seen by reads at
// once and reach the disk only in commit(), as one transaction holding every write since
// the previous commit, so a crash keeps either all or none of a commit. The engine
// commits at the end of each frame that wrote something; the destructor commits too.
//
// A file that cannot be used as a store (not a database, damaged, foreign schema) is
// renamed aside to `settings.db.corrupt[.N]` and a fresh store is started; a row it
// cannot read is skipped alone. Triggers, views and indexes (the game makes none) are
// dropped at open and a kv table of another definition is rebuilt, keeping its values.
// A good file that cannot be written (read-only file system, full disk) is read and
// never moved; commits keep trying to open it for writing, with a growing wait between
// tries. A FIFO, directory or device in the file's place (or a companion's) is refused
// untouched. When no file can be used at all the store keeps working in memory only.
// Floats read back bit-identical (a NaN as a quiet NaN). One thread only.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

enum class ValueType { None, Int, Float, String };

using SettingValue = std::variant<std::int32_t, float, std::string>;

struct SettingEntry {
    std::string key;
    SettingValue value;

    ValueType type() const;
};

class SettingsStore {
  public:
    // Opens or creates dir/settings.db, creating dir if needed, and loads every value.
    explicit SettingsStore(std::filesystem::path dir);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // $XDG_DATA_HOME/pairlink, else ~/.local/share/pairlink, else ./pairlink-data.
    static std::filesystem::path defaultDir();

    // Absent keys and keys holding another type read as 0, 0.0f and "".
    std::int32_t getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;
    bool hasKey(const std::string& key) const;
    ValueType typeOf(const std::string& key) const;

    // Replace whatever the key held, type included. Writing the value a key already
    // holds leaves nothing to commit.
    void setInt(const std::string& key, std::int32_t value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);

    // Every key, or every entry, sorted by key (byte order).
    std::vector<std::string> keys() const;
    std::vector<SettingEntry> all() const;

    // Writes every pending change in one transaction; does nothing when none is pending.
    // A failed commit keeps the changes pending for the next one. Returns false only
    // when the changes could not be written. After a failure commits wait (0.5 s, then
    // twice as long after each failure, up to 16 s) before they try again, returning
    // false meanwhile; save() tries at once (leaving, the page hidden).
    bool commit();
    bool save();

    bool hasPendingWrites() const { return !dirty_.empty(); }
    // How many commits have written to the file so far.
    std::uint64_t commits() const { return commits_; }
    size_t pendingRows() const { return dirty_.size(); }
    // Stores opened from now on use SQLite's rollback journal instead of WAL: for a file
    // system that is copied out whole after each commit (a browser page's), where the
    // WAL's shared-memory index cannot work and a -wal file would travel beside.
    static void useRollbackJournal(bool on) { rollbackJournal_ = on; }
    // Called at the start of every commit that has something to write, with the values
    // about to reach the disk; lets a test journal each state before it can be on disk.
    std::function<void(const SettingsStore&)> beforeCommit;
    // Seconds of a steady clock for the retry wait; the system's when empty (tests).
    std::function<double()> clock;
    // False when the store fell back to memory only.
    bool persistent() const { return db_ != nullptr || readOnly_; }
    // False while the saved values were read but cannot be written (read-only file
    // system, disk full before the WAL index could be made) and when memory only; each
    // commit then tries to open the file for writing again.
    bool writable() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

  private:
    struct Opened;

    void set(const std::string& key, SettingValue value);
    void clearValues();
    void clearDirty();
    const SettingValue* find(const std::string& key) const;
    Opened failed(int rc) const;
    Opened openFile(bool reopen);
    Opened openReadOnly();
    Opened checkFile(bool load, bool canCreate);
    bool reopenForWriting(std::string& error);
    bool moveAside(std::filesystem::path& movedTo);
    int prepareStatements();
    int repairSchema(const std::string& kvSql, bool& changed);
    int loadRows();
    double seconds() const;
    bool writePending(std::string& error);
    void closeDb(bool checkpoint);

    std::filesystem::path file_;
    struct Slot {
        SettingValue value;
        bool dirty = false;  // listed in dirty_
    };
    // Hashed: a board save writes 140 keys that share their first letters.
    std::unordered_map<std::string, Slot> values_;
    // The entries written since the last commit, in the order first written (a map's
    // entries stay where they are until it is cleared, which clears this too).
    std::vector<std::pair<const std::string, Slot>*> dirty_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    // Statements writing 1, 2, 4, ... 32 rows at once: a commit takes the largest that
    // fit, so a board save of 62 rows is five statements, not one per row.
    static constexpr int kUpsertSizes = 6;
    std::array<sqlite3_stmt*, kUpsertSizes> upserts_{};
    sqlite3_stmt* commitStmt_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    bool commitFailing_ = false;
    double retryAt_ = 0, retryDelay_ = 0;
    bool warnedMemoryOnly_ = false;
    bool readOnly_ = false;  // read from the file, not yet open for writing
    std::uint64_t commits_ = 0;
    static inline bool rollbackJournal_ = false;
};

}  // namespace eng
