#include "engine/store/SettingsStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr int kSchemaVersion = 1;
// Type codes as stored in the file; never renumber.
constexpr int kTypeInt = 1;
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;
// Another running copy of the game may hold the lock briefly; a commit must not stall a
// frame for long, and a failed one is retried on the next frame anyway.
constexpr int kBusyTimeoutMs = 200;
constexpr const char* kCompanions[] = {"", "-wal", "-shm", "-journal"};
// The one table the game keeps, exactly as it creates it.
constexpr const char* kKvTable =
    "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
// A failing commit is tried again after this long, twice as long after each failure.
constexpr double kFirstRetrySeconds = 0.5;
constexpr double kLongestRetrySeconds = 16;

std::string sqliteError(sqlite3* db, int rc) {
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return msg + " (code " + std::to_string(rc) + ")";
}

int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Runs a one-value query; `text` gets the first column of the first row.
int queryFirst(sqlite3* db, const char* sql, std::string& text) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    text.clear();
    if (rc == SQLITE_ROW) {
        auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (p) text.assign(p, static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

bool sameValue(const SettingValue& a, const SettingValue& b) {
    if (a.index() != b.index()) return false;
    // Bitwise, so -0.0f replaces 0.0f and a NaN does not dirty the key on every write.
    if (auto* fa = std::get_if<float>(&a)) {
        float fb = std::get<float>(b);
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

std::string inQuotes(const std::string& key) {
    return "'" + key + "'";
}

std::string columnText(sqlite3_stmt* stmt, int col) {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt, col))) : "NULL";
}

// Every row of a query's first column.
int queryColumn(sqlite3* db, const char* sql, std::vector<std::string>& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        out.push_back(columnText(stmt, 0));
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// What a path is when it is neither absent nor a regular file (a symlink counts as what
// it points to): SQLite would block on a FIFO and fail on the others.
std::string notRegular(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return "";
    const char* what = S_ISFIFO(st.st_mode)                         ? "a FIFO"
                       : S_ISDIR(st.st_mode)                        ? "a directory"
                       : S_ISSOCK(st.st_mode)                       ? "a socket"
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                                    : "not a file";
    return p.string() + " is " + what + ", not a regular file";
}

ValueType typeOfValue(const SettingValue& v) {
    switch (v.index()) {
        case 0:
            return ValueType::Int;
        case 1:
            return ValueType::Float;
        default:
            return ValueType::String;
    }
}

}  // namespace

ValueType SettingEntry::type() const {
    return typeOfValue(value);
}

struct SettingsStore::Opened {
    enum Kind { Ok, BadFile, Unavailable } kind = Ok;
    std::string reason;
    int rc = SQLITE_OK;
    // A bad file whose rows were read before it went bad: they outlive it.
    bool rowsRead = false;
};

SettingsStore::SettingsStore(fs::path dir) : file_(dir / "settings.db") {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        Log::line("settings: cannot create the directory of " + file_.string() + " (" +
                  ec.message() + "); keeping settings in memory only");
        return;
    }
    Opened r = openFile(false);
    if (r.kind == Opened::Unavailable && fs::file_size(file_, ec) > 0 && !ec) {
        // A saved game on a disk that takes no writes (read-only, full) is still shown.
        closeDb(false);
        Opened ro = openReadOnly();
        closeDb(false);
        if (ro.kind == Opened::Ok) {
            readOnly_ = true;
            Log::line("settings: " + file_.string() + " cannot be written (" + r.reason +
                      "); showing the saved values, but progress cannot be saved for now;"
                      " will retry");
            return;
        }
        r = ro.kind == Opened::BadFile ? ro : Opened{ro.kind, r.reason + "; " + ro.reason};
    }
    if (r.kind == Opened::BadFile) {
        closeDb(false);
        std::unordered_map<std::string, Slot> rows;
        if (r.rowsRead) rows.swap(values_);
        clearValues();
        fs::path movedTo;
        if (moveAside(movedTo)) {
            Log::line("settings: " + file_.string() + " is unusable (" + r.reason +
                      "); moved it to " + movedTo.string() + " and started a fresh store" +
                      (rows.empty() ? "" : " keeping what it held"));
            r = openFile(false);
            if (r.kind == Opened::Ok && !rows.empty()) {
                for (auto& [key, slot] : rows)
                    set(key, std::move(slot.value));
                commit();
            }
        } else {
            values_.swap(rows);  // still shown, only not saved
            r.kind = Opened::Unavailable;
            r.reason += "; could not move it aside";
        }
    }
    if (r.kind != Opened::Ok) {
        Log::line("settings: cannot use " + file_.string() + " (" + r.reason +
                  "); keeping settings in memory only");
        closeDb(false);
    }
}

SettingsStore::~SettingsStore() {
    save();
    closeDb(true);
}

fs::path SettingsStore::defaultDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "pairlink";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "pairlink";
    return fs::path("./pairlink-data");
}

namespace {

// A damaged file is reported as such; anything else (locks, I/O, memory, a read-only or
// full disk) is not the file's fault and must not get a good file moved aside.
bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// `path` as an SQLite URI; only these three characters mean something there.
std::string fileUri(const fs::path& path, const char* query) {
    std::string uri = "file:";
    for (char c : path.string()) {
        if (c == '%')
            uri += "%25";
        else if (c == '?')
            uri += "%3f";
        else if (c == '#')
            uri += "%23";
        else
            uri += c;
    }
    return uri + query;
}

// Why a connection of its own cannot read the file ("" when it can): a connection that
// changed the schema keeps its own copy of it, so only a fresh one reads what the file
// now says. Only damage counts: a busy or locked file says nothing of its bytes.
std::string unreadableAfresh(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string check;
    int rc = sqlite3_open_v2(fileUri(file, "?mode=ro").c_str(), &db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) rc = queryFirst(db, "PRAGMA quick_check", check);
    std::string why;
    if (rc != SQLITE_OK)
        why = isDamage(rc) ? sqliteError(db, rc) : "";
    else if (check != "ok")
        why = "quick_check: " + check;
    sqlite3_close(db);
    return why;
}

}  // namespace

SettingsStore::Opened SettingsStore::failed(int rc) const {
    return {isDamage(rc) ? Opened::BadFile : Opened::Unavailable, sqliteError(db_, rc), rc};
}

SettingsStore::Opened SettingsStore::openFile(bool reopen) {
    // Refused before anything opens them: reading a FIFO waits for a writer forever.
    // Not moved aside either, since whatever it is was put there on purpose.
    for (const char* s : kCompanions)
        if (std::string why = notRegular(file_.string() + s); !why.empty())
            return {Opened::Unavailable, why};
    // Checked before SQLite sees the file: opening it beside a -wal would already
    // rewrite the -shm that must move aside with it. Non-blocking, in case the file was
    // swapped for a FIFO since.
    if (int fd = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) {
        struct stat st {};
        char header[16] = {};
        const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        const ssize_t got = regular ? ::read(fd, header, sizeof header) : 0;
        ::close(fd);
        if (!regular) return {Opened::Unavailable, file_.string() + " is not a regular file"};
        if (got > 0 && (got < 16 || std::memcmp(header, "SQLite format 3", 16) != 0))
            return {Opened::BadFile, "not an SQLite database"};
    }

    // A reopen must find the file it read: a new empty one would get only the changes.
    // One thread uses a store: its connection needs none of SQLite's locking.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (reopen ? 0 : SQLITE_OPEN_CREATE);
    int rc = sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // SQLite falls back to reading when the file cannot be opened for writing.
    if (sqlite3_db_readonly(db_, "main") == 1)
        return {Opened::Unavailable, "the file cannot be opened for writing"};

    Opened checked = checkFile(!reopen, true);
    if (checked.kind != Opened::Ok) return checked;

    // The file is good from here on: a failure only stops saving, the values stay.
    auto cannotSave = [&](int rc) { return Opened{Opened::Unavailable, sqliteError(db_, rc)}; };
    std::string mode;
    const char* journal =
        rollbackJournal_ ? "PRAGMA journal_mode = DELETE" : "PRAGMA journal_mode = WAL";
    if ((rc = queryFirst(db_, journal, mode)) != SQLITE_OK) return cannotSave(rc);
    // Without WAL (e.g. no shared memory on this filesystem) commits are slower but
    // still atomic through the rollback journal.
    if (mode != "wal" && !rollbackJournal_)
        Log::line("settings: " + file_.string() + " runs in " + mode + " mode");
    if ((rc = exec(db_, "PRAGMA synchronous = NORMAL")) != SQLITE_OK) return cannotSave(rc);
    if ((rc = prepareStatements()) != SQLITE_OK) return cannotSave(rc);
    return {};
}

SettingsStore::Opened SettingsStore::openReadOnly() {
    for (const char* s : kCompanions)
        if (std::string why = notRegular(file_.string() + s); !why.empty())
            return {Opened::Unavailable, why};
    auto attempt = [&](const char* query) {
        closeDb(false);
        const std::string uri = fileUri(file_, query);
        int rc =
            sqlite3_open_v2(uri.c_str(), &db_,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) return failed(rc);
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        return checkFile(true, false);
    };
    Opened r = attempt("?mode=ro");
    // Where the WAL index cannot be made, the file can still be read without it as long
    // as no WAL holds changes the main file lacks. Not past a lock: another copy of the
    // game may be writing.
    const int primary = r.rc & 0xff;
    if (r.kind != Opened::Unavailable || (primary != SQLITE_CANTOPEN && primary != SQLITE_IOERR))
        return r;
    std::error_code ec;
    const auto walSize = fs::file_size(file_.string() + "-wal", ec);
    if (!ec && walSize > 0) return r;
    return attempt("?mode=ro&immutable=1");
}

SettingsStore::Opened SettingsStore::checkFile(bool load, bool canCreate) {
    int rc;
    // Nothing below writes to the file until it has proved to be ours, so a file moved
    // aside keeps its original bytes.
    std::string version, objects;
    if ((rc = queryFirst(db_, "PRAGMA user_version", version)) != SQLITE_OK) return failed(rc);
    if ((rc = queryFirst(db_, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK)
        return failed(rc);
    if (version == "0" && objects == "0") {
        if (!canCreate) {
            clearValues();
            return {};
        }
        // New or empty file. The schema goes in before WAL is switched on, so a crash
        // here leaves either an empty file or a complete schema.
        const std::string create =
            std::string("BEGIN;") + kKvTable + ";PRAGMA user_version = 1;COMMIT;";
        rc = exec(db_, create.c_str());
        if (rc != SQLITE_OK) return failed(rc);
    } else if (version != std::to_string(kSchemaVersion)) {
        return {Opened::BadFile,
                "schema version " + version + ", expected " + std::to_string(kSchemaVersion)};
    }

    std::string check;
    if (load) {
        if ((rc = queryFirst(db_, "PRAGMA quick_check", check)) != SQLITE_OK) return failed(rc);
        if (check != "ok") return {Opened::BadFile, "quick_check: " + check};
    }

    std::string columns;
    rc = queryFirst(db_, "SELECT group_concat(name, ',') FROM pragma_table_info('kv')", columns);
    if (rc != SQLITE_OK) return failed(rc);
    if (columns != "key,type,value")
        return {Opened::BadFile, columns.empty() ? "no kv table" : "kv columns are " + columns};
    std::string kvSql;
    rc = queryFirst(db_,
                    "SELECT type || ' ' || ifnull(sql, '') FROM sqlite_schema"
                    " WHERE name = 'kv' COLLATE NOCASE",
                    kvSql);
    if (rc != SQLITE_OK) return failed(rc);
    // Reading a view or a virtual table runs whatever its maker wrote.
    if (kvSql.rfind("table CREATE TABLE", 0) != 0) return {Opened::BadFile, "kv is not a table"};

    // Read before the repair writes: a file whose header lies (say, incremental vacuum
    // without auto-vacuum) reads well but is damaged by its first change of schema.
    if (load && (rc = loadRows()) != SQLITE_OK) return failed(rc);
    bool repaired = false;
    if (canCreate && (rc = repairSchema(kvSql.substr(6), repaired)) != SQLITE_OK) return failed(rc);
    if (repaired) {
        if ((rc = queryFirst(db_, "PRAGMA quick_check", check)) != SQLITE_OK) return failed(rc);
        if (check != "ok")
            return {Opened::BadFile, "repairing it damaged it: " + check, SQLITE_OK, load};
        // A schema row whose table name differs in case from its name outlives the
        // rebuild's DROP: this connection reads on, the next open finds kv twice.
        if (std::string why = unreadableAfresh(file_); !why.empty())
            return {Opened::BadFile, "repairing it damaged it: " + why, SQLITE_OK, load};
    }
    return {};
}

// The game makes no trigger, view or index, and only the kv table: anything else was
// put there by someone else and could make every save write without end (a trigger
// doubling a table) or fail (a unique index). Triggers, views and kv's indexes go; a kv
// of another definition (without its primary key, so that each save adds rows) is
// rebuilt as the game makes it, the latest row of a key winning as it does on reading.
// Other tables are left alone: nothing writes to them any more.
int SettingsStore::repairSchema(const std::string& kvSql, bool& changed) {
    std::vector<std::string> extras, others;
    int rc = queryColumn(db_,
                         "SELECT type || ' ' || name FROM sqlite_schema WHERE type IN"
                         " ('trigger', 'view') OR (type = 'index' AND sql IS NOT NULL AND"
                         " tbl_name = 'kv' COLLATE NOCASE)",
                         extras);
    if (rc == SQLITE_OK)
        rc = queryColumn(db_,
                         "SELECT name FROM sqlite_schema WHERE type = 'table' AND"
                         " name <> 'kv' COLLATE NOCASE AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                         others);
    if (rc != SQLITE_OK) return rc;
    const bool rebuild = kvSql != kKvTable;
    if (!rebuild && extras.empty()) return SQLITE_OK;

    std::string sql = "BEGIN IMMEDIATE;";
    if (rebuild) {
        // Only a table with row ids can say which row came last.
        sqlite3_stmt* probe = nullptr;
        const bool rowids = sqlite3_prepare_v2(db_, "SELECT rowid FROM main.kv LIMIT 0", -1, &probe,
                                               nullptr) == SQLITE_OK;
        sqlite3_finalize(probe);
        sql += std::string(
                   "CREATE TEMP TABLE kv_rebuilt(key PRIMARY KEY NOT NULL, type NOT NULL,"
                   " value) WITHOUT ROWID;"
                   "INSERT OR REPLACE INTO temp.kv_rebuilt SELECT key, type, value FROM"
                   " main.kv WHERE key IS NOT NULL AND type IS NOT NULL") +
               (rowids ? " ORDER BY rowid;" : ";");
    }
    for (const std::string& e : extras) {
        const size_t space = e.find(' ');
        if (e.compare(0, space, "index") == 0 && rebuild) continue;  // goes with the table
        char* drop = sqlite3_mprintf("DROP %s IF EXISTS main.\"%w\";", e.substr(0, space).c_str(),
                                     e.substr(space + 1).c_str());
        sql += drop;
        sqlite3_free(drop);
    }
    if (rebuild)
        sql += std::string("DROP TABLE main.kv;") + kKvTable +
               ";INSERT INTO main.kv SELECT * FROM temp.kv_rebuilt;DROP TABLE temp.kv_rebuilt;";
    sql += "COMMIT;";
    rc = exec(db_, sql.c_str());
    if (rc != SQLITE_OK) {
        if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
        return rc;
    }
    changed = true;
    std::string what;
    for (const std::string& e : extras)
        what += (what.empty() ? "" : ", ") + e.substr(0, e.find(' ')) + " " +
                inQuotes(e.substr(e.find(' ') + 1));
    if (!what.empty())
        Log::line("settings: " + file_.string() + ": dropped " + what +
                  ", which the game never makes");
    if (rebuild)
        Log::line("settings: " + file_.string() +
                  ": rebuilt its kv table as the game makes it (it was '" + kvSql +
                  "'), keeping the latest row of each key");
    if (!others.empty()) {
        std::string names;
        for (const std::string& o : others)
            names += (names.empty() ? "" : ", ") + inQuotes(o);
        Log::line("settings: " + file_.string() + " holds tables the game does not use: " + names +
                  "; left as they are");
    }
    return SQLITE_OK;
}

int SettingsStore::loadRows() {
    clearValues();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM kv", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) {
            Log::line("settings: " + file_.string() + ": skipped a row whose key is not text");
            continue;
        }
        std::string key = columnText(stmt, 0);
        const int storage = sqlite3_column_type(stmt, 2);
        const sqlite3_int64 type =
            sqlite3_column_type(stmt, 1) == SQLITE_INTEGER ? sqlite3_column_int64(stmt, 1) : -1;
        // A row whose type we do not know or whose value does not fit its type is
        // skipped alone; the rest of the file is still good.
        std::string skip;
        if (type == kTypeInt) {
            sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
            if (storage != SQLITE_INTEGER)
                skip = "int row without an integer value";
            else if (v < std::numeric_limits<std::int32_t>::min() ||
                     v > std::numeric_limits<std::int32_t>::max())
                skip = "int row out of 32-bit range";
            else
                values_[key].value = static_cast<std::int32_t>(v);
        } else if (type == kTypeFloat) {
            double v = sqlite3_column_double(stmt, 2);
            // SQLite stores NaN as NULL.
            if (storage == SQLITE_NULL)
                values_[key].value = std::numeric_limits<float>::quiet_NaN();
            else if (storage != SQLITE_FLOAT)
                skip = "float row without a real value";
            else if (std::isfinite(v) && std::fabs(v) > FLT_MAX)
                skip = "float row out of float range";
            else
                values_[key].value = static_cast<float>(v);
        } else if (type == kTypeString) {
            if (storage != SQLITE_TEXT) {
                skip = "string row without a text value";
            } else {
                values_[key].value = columnText(stmt, 2);
            }
        } else {
            skip = "unknown type " + columnText(stmt, 1);
        }
        if (!skip.empty())
            Log::line("settings: " + file_.string() + ": skipped " + inQuotes(key) + ", " + skip);
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SettingsStore::prepareStatements() {
    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        // IMMEDIATE takes the write lock up front, so a busy file fails before any row.
        {"BEGIN IMMEDIATE", &begin_},
        {"COMMIT", &commitStmt_},
        {"ROLLBACK", &rollback_},
    };
    for (auto [sql, out] : statements) {
        int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
        if (rc != SQLITE_OK) return rc;
    }
    std::string sql = "INSERT OR REPLACE INTO kv(key, type, value) VALUES (?, ?, ?)";
    for (int i = 0; i < kUpsertSizes; ++i) {
        if (i > 0)
            for (int k = 0; k < 1 << (i - 1); ++k)
                sql += ", (?, ?, ?)";
        int rc = sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                                    &upserts_[size_t(i)], nullptr);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

bool SettingsStore::moveAside(fs::path& movedTo) {
    auto target = [&](int n, const char* suffix) {
        std::string name = file_.string() + ".corrupt";
        if (n > 0) name.append(".").append(std::to_string(n));
        return fs::path(name.append(suffix));
    };
    auto taken = [&](int n) {
        std::error_code ec;
        for (const char* s : kCompanions)
            if (fs::symlink_status(target(n, s), ec).type() != fs::file_type::not_found)
                return true;
        return false;
    };
    int n = 0;
    while (taken(n))
        if (++n > 10000) return false;

    // The companions go along: a stale -wal left beside a fresh file could be replayed
    // into it.
    std::vector<const char*> moved;
    for (const char* s : kCompanions) {
        fs::path from(file_.string() + s);
        std::error_code ec;
        if (fs::symlink_status(from, ec).type() == fs::file_type::not_found) continue;
        fs::rename(from, target(n, s), ec);
        if (ec) {
            Log::line("settings: cannot rename " + from.string() + ": " + ec.message());
            for (const char* back : moved)
                fs::rename(target(n, back), file_.string() + back, ec);
            return false;
        }
        moved.push_back(s);
    }
    movedTo = target(n, "");
    return true;
}

void SettingsStore::closeDb(bool checkpoint) {
    for (sqlite3_stmt** s : {&begin_, &commitStmt_, &rollback_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    for (sqlite3_stmt*& s : upserts_) {
        sqlite3_finalize(s);
        s = nullptr;
    }
    if (!db_) return;
    // A rejected file is closed untouched, its WAL left as it was.
    if (!checkpoint) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
}

bool SettingsStore::writePending(std::string& error) {
    auto run = [&](sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE && error.empty()) error = sqliteError(db_, rc);
        sqlite3_reset(s);
        return rc == SQLITE_DONE;
    };
    // Row k of a statement takes parameters 3k+1 .. 3k+3.
    auto bind = [&](sqlite3_stmt* s, int k, const std::pair<const std::string, Slot>* entry) {
        const std::string& key = entry->first;
        const SettingValue& v = entry->second.value;
        const int at = 3 * k;
        sqlite3_bind_text64(s, at + 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (auto* i = std::get_if<std::int32_t>(&v)) {
            sqlite3_bind_int(s, at + 2, kTypeInt);
            sqlite3_bind_int(s, at + 3, *i);
        } else if (auto* f = std::get_if<float>(&v)) {
            sqlite3_bind_int(s, at + 2, kTypeFloat);
            sqlite3_bind_double(s, at + 3, static_cast<double>(*f));
        } else {
            const std::string& t = std::get<std::string>(v);
            sqlite3_bind_int(s, at + 2, kTypeString);
            sqlite3_bind_text64(s, at + 3, t.data(), t.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
    };
    if (!run(begin_)) return false;
    bool ok = true;
    size_t n = 0;
    for (int i = kUpsertSizes - 1; i >= 0; --i) {
        sqlite3_stmt* s = upserts_[size_t(i)];
        const size_t rows = size_t(1) << i;
        for (; ok && n + rows <= dirty_.size(); n += rows) {
            for (size_t k = 0; k < rows; ++k)
                bind(s, int(k), dirty_[n + k]);
            ok = run(s);
        }
        sqlite3_clear_bindings(s);
    }
    if (ok && run(commitStmt_)) return true;
    if (!sqlite3_get_autocommit(db_)) run(rollback_);
    return false;
}

double SettingsStore::seconds() const {
    if (clock) return clock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool SettingsStore::save() {
    retryAt_ = 0;
    return commit();
}

bool SettingsStore::commit() {
    if (dirty_.empty()) return true;
    // A failing commit can cost seconds (a full disk): every frame would freeze.
    if (commitFailing_ && seconds() < retryAt_) return false;
    if (beforeCommit) beforeCommit(*this);
    if (!db_ && !readOnly_) {
        if (!warnedMemoryOnly_)
            Log::line("settings: " + file_.string() +
                      " is not in use; changes are kept for this run only");
        warnedMemoryOnly_ = true;
        clearDirty();
        return false;
    }
    std::string error;
    if (!(db_ || reopenForWriting(error)) || !writePending(error)) {
        // Once per failing streak, not once per frame.
        if (!commitFailing_)
            Log::line("settings: saving to " + file_.string() + " failed (" + error +
                      "); will retry");
        retryDelay_ =
            commitFailing_ ? std::min(retryDelay_ * 2, kLongestRetrySeconds) : kFirstRetrySeconds;
        retryAt_ = seconds() + retryDelay_;
        commitFailing_ = true;
        return false;
    }
    if (commitFailing_) Log::line("settings: saving to " + file_.string() + " works again");
    commitFailing_ = false;
    clearDirty();
    ++commits_;
    return true;
}

bool SettingsStore::reopenForWriting(std::string& error) {
    Opened r = openFile(true);
    if (r.kind != Opened::Ok) {
        closeDb(false);
        error = r.reason;
        return false;
    }
    readOnly_ = false;
    return true;
}

void SettingsStore::set(const std::string& key, SettingValue value) {
    auto [it, added] = values_.try_emplace(key);
    Slot& slot = it->second;
    if (!added && sameValue(slot.value, value)) return;
    slot.value = std::move(value);
    if (!slot.dirty) {
        slot.dirty = true;
        dirty_.push_back(&*it);
    }
}

void SettingsStore::clearDirty() {
    for (auto* entry : dirty_)
        entry->second.dirty = false;
    dirty_.clear();
}

void SettingsStore::clearValues() {
    values_.clear();
    dirty_.clear();
}

const SettingValue* SettingsStore::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second.value;
}

void SettingsStore::setInt(const std::string& key, std::int32_t value) {
    set(key, value);
}
void SettingsStore::setFloat(const std::string& key, float value) {
    set(key, value);
}
void SettingsStore::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

std::int32_t SettingsStore::getInt(const std::string& key) const {
    const SettingValue* v = find(key);
    const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
    return i ? *i : 0;
}

float SettingsStore::getFloat(const std::string& key) const {
    const SettingValue* v = find(key);
    const auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : 0.0f;
}

std::string SettingsStore::getString(const std::string& key) const {
    const SettingValue* v = find(key);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string();
}

bool SettingsStore::hasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

ValueType SettingsStore::typeOf(const std::string& key) const {
    const SettingValue* v = find(key);
    return v ? typeOfValue(*v) : ValueType::None;
}

std::vector<std::string> SettingsStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [key, slot] : values_)
        out.push_back(key);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<SettingEntry> SettingsStore::all() const {
    std::vector<SettingEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, slot] : values_)
        out.push_back({key, slot.value});
    std::sort(out.begin(), out.end(),
              [](const SettingEntry& a, const SettingEntry& b) { return a.key < b.key; });
    return out;
}

}  // namespace eng
