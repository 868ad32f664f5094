// The embedded store: one SQLite file in WAL mode. Each commit waits for the log on
// disk (synchronous FULL), so a stored game outlives a kill or a power cut. Games are
// written by one thread that commits all those waiting in one transaction (one sync for
// the lot); each insert() returns once its transaction is committed. Reads go through
// a few connections of their own.
#include <sqlite3.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "server/Storage.h"

namespace server {

namespace {

// The unique key is what refuses a device's second game of a day and mode. The index follows the
// order kTop sorts by, so the best games can be read from it without a sort. Ids only grow, so the
// lower id marks the game stored first.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS games (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    day TEXT NOT NULL, mode TEXT NOT NULL, device TEXT NOT NULL,
    nickname TEXT NOT NULL, build TEXT NOT NULL,
    score INTEGER NOT NULL, time_left_ms INTEGER NOT NULL,
    bonuses INTEGER NOT NULL, best_combo INTEGER NOT NULL,
    outcome TEXT NOT NULL, log TEXT NOT NULL,
    UNIQUE (day, mode, device));
CREATE INDEX IF NOT EXISTS games_rank ON games (day, mode, score DESC, time_left_ms DESC, id);
)";

// A duplicate is no error here: the insert changes no row and the rest of the transaction goes on.
// writeLoop() tells the two cases apart by the number of rows changed.
constexpr const char* kInsert =
    "INSERT INTO games (day, mode, device, nickname, build, score, time_left_ms, bonuses, "
    "best_combo, outcome, log) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11) "
    "ON CONFLICT (day, mode, device) DO NOTHING";
constexpr const char* kFind =
    "SELECT nickname, build, score, time_left_ms, bonuses, best_combo, outcome, log FROM games "
    "WHERE day = ?1 AND mode = ?2 AND device = ?3";
constexpr const char* kTop =
    "SELECT nickname, score, time_left_ms, bonuses, best_combo FROM games WHERE day = ?1 AND "
    "mode = ?2 ORDER BY score DESC, time_left_ms DESC, id LIMIT ?3";
// The rank is one more than the number of games that beat this one, under the same three keys as
// kTop; change both together. With two games of 900 and equal time left and one of 700, the later
// 900 ranks 2 and the 700 ranks 3.
constexpr const char* kStanding =
    "SELECT g.score, (SELECT count(*) FROM games o WHERE o.day = g.day AND o.mode = g.mode AND "
    "(o.score > g.score OR (o.score = g.score AND (o.time_left_ms > g.time_left_ms OR "
    "(o.time_left_ms = g.time_left_ms AND o.id < g.id))))) + 1, "
    "(SELECT count(*) FROM games c WHERE c.day = g.day AND c.mode = g.mode) "
    "FROM games g WHERE g.day = ?1 AND g.mode = ?2 AND g.device = ?3";
constexpr const char* kCount = "SELECT count(*) FROM games WHERE day = ?1 AND mode = ?2";

constexpr int kConnections = 5;  // the writer's and four for reading
// Games committed in one transaction at most.
constexpr size_t kBatch = 512;

// Owns one prepared statement and finalizes it at the end of its scope; a copy would finalize it
// twice. Parameters count from 1, result columns from 0.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& text(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so v need not live until step().
        sqlite3_bind_text(st_, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& integer(int i, int64_t v) {
        sqlite3_bind_int64(st_, i, v);
        return *this;
    }
    // True while there is a row to read, false once the statement has finished; any other code is
    // thrown.
    bool step() {
        int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db_));
    }
    void reset() {
        // A statement that has been stepped takes no new bindings until it is reset. The code
        // returned here would only repeat a failure step() has already thrown.
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
    }
    int64_t col(int i) { return sqlite3_column_int64(st_, i); }
    std::string str(int i) {
        // SQL NULL comes back as a null pointer and is read as an empty string. The bytes are
        // counted after the text is fetched, so the length is that of the UTF-8 form.
        const unsigned char* t = sqlite3_column_text(st_, i);
        return t ? std::string(reinterpret_cast<const char*>(t),
                               size_t(sqlite3_column_bytes(st_, i)))
                 : std::string();
    }

  private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

class SqliteStorage : public Storage {
  public:
    explicit SqliteStorage(const std::string& dir) {
        std::filesystem::create_directories(dir);
        std::string file = (std::filesystem::path(dir) / "leaderboard.sqlite").string();
        for (int k = 0; k < kConnections; ++k) {
            sqlite3* db = nullptr;
            // NOMUTEX turns off SQLite's own locking of a connection, so no two threads may use
            // one at once. Lease keeps that rule for the readers, and the single writer thread for
            // writerDb_.
            if (sqlite3_open_v2(file.c_str(), &db,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                nullptr) != SQLITE_OK) {
                // A failed open usually still yields a handle, which carries the message and has
                // to be closed.
                std::string why = db ? sqlite3_errmsg(db) : "out of memory";
                sqlite3_close(db);
                throw std::runtime_error("sqlite: cannot open " + file + ": " + why);
            }
            (k == 0 ? writerDb_ : free_.emplace_back()) = db;
            sqlite3_busy_timeout(db, 5000);
            // The file remembers WAL, but synchronous belongs to the connection, so it is set on
            // each one.
            exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;");
            if (k == 0) exec(db, kSchema);
        }
    }
    // The writer empties the queue before it ends, so joining it comes before closing its
    // connection. Only connections lying in free_ are closed, so no read may still be running.
    ~SqliteStorage() override {
        {
            std::lock_guard<std::mutex> lock(queueMutex_);
            closing_ = true;
        }
        queueCv_.notify_one();
        if (writer_.joinable()) writer_.join();
        for (sqlite3* db : free_)
            sqlite3_close(db);
        sqlite3_close(writerDb_);
    }

    Inserted insert(const StoredGame& g) override {
        // The queue holds a pointer into this stack frame, and through it to the caller's game,
        // without copying. done.get() keeps both alive until the writer answers, and rethrows here
        // if the batch failed.
        Pending p{&g, {}};
        std::future<Inserted> done = p.result.get_future();
        {
            std::lock_guard<std::mutex> lock(queueMutex_);
            // The thread starts with the first game. Doing so under queueMutex_ keeps two first
            // callers from starting two writers.
            if (!writer_.joinable()) writer_ = std::thread([this] { writeLoop(); });
            queue_.push_back(&p);
        }
        queueCv_.notify_one();
        return done.get();
    }

    std::optional<StoredGame> find(const std::string& date, const std::string& mode,
                                   const std::string& device) override {
        // The lease is declared before the statement, so the statement is finalized before the
        // connection goes back to the pool. The other reads keep the same order.
        Lease l(*this);
        Statement s(l.db, kFind);
        s.text(1, date).text(2, mode).text(3, device);
        if (!s.step()) return std::nullopt;
        StoredGame g{date,     mode,          device,        s.str(0), s.str(1), int(s.col(2)),
                     s.col(3), int(s.col(4)), int(s.col(5)), s.str(6), s.str(7)};
        return g;
    }

    std::vector<RankedGame> top(const std::string& date, const std::string& mode, int n) override {
        Lease l(*this);
        Statement s(l.db, kTop);
        s.text(1, date).text(2, mode).integer(3, n);
        std::vector<RankedGame> out;
        // The rank is taken from the size before the row is added: 0 + 1 for the first. Ids settle
        // ties, so no rank is shared.
        while (s.step())
            out.push_back({int64_t(out.size()) + 1, s.str(0), int(s.col(1)), s.col(2),
                           int(s.col(3)), int(s.col(4))});
        return out;
    }

    std::optional<Standing> standing(const std::string& date, const std::string& mode,
                                     const std::string& device) override {
        Lease l(*this);
        Statement s(l.db, kStanding);
        s.text(1, date).text(2, mode).text(3, device);
        if (!s.step()) return std::nullopt;
        // kStanding yields score, rank, total, while Standing wants rank, games, score; hence the
        // crossed column numbers.
        return Standing{s.col(1), s.col(2), int(s.col(0))};
    }

    int64_t count(const std::string& date, const std::string& mode) override {
        Lease l(*this);
        Statement s(l.db, kCount);
        s.text(1, date).text(2, mode);
        return s.step() ? s.col(0) : 0;
    }

    // Waits for a free connection like any read, then turns a database error into false.
    bool healthy() override {
        try {
            Lease l(*this);
            Statement s(l.db, "SELECT 1");
            return s.step() && s.col(0) == 1;
        } catch (const std::exception&) {
            return false;
        }
    }

  private:
    struct Pending {
        const StoredGame* game;
        std::promise<Inserted> result;
    };

    // While one batch is being committed, new games gather in the queue and form the next one.
    // With 600 waiting, the first transaction takes 512 and the second 88.
    void writeLoop() {
        Statement insert(writerDb_, kInsert);
        for (;;) {
            std::vector<Pending*> batch;
            {
                std::unique_lock<std::mutex> lock(queueMutex_);
                queueCv_.wait(lock, [&] { return closing_ || !queue_.empty(); });
                // Woken with an empty queue means closing; games still waiting at that point are
                // written first.
                if (queue_.empty()) return;
                while (!queue_.empty() && batch.size() < kBatch) {
                    batch.push_back(queue_.front());
                    queue_.pop_front();
                }
            }
            std::vector<Inserted> results;
            try {
                // IMMEDIATE takes the write lock at the start, so a busy database shows before any
                // row is inserted.
                exec(writerDb_, "BEGIN IMMEDIATE");
                for (Pending* p : batch) {
                    const StoredGame& g = *p->game;
                    insert.reset();
                    insert.text(1, g.date).text(2, g.mode).text(3, g.device);
                    insert.text(4, g.nickname).text(5, g.build).integer(6, g.score);
                    insert.integer(7, g.timeLeftMs).integer(8, g.bonusesUsed);
                    insert.integer(9, g.bestCombo).text(10, g.outcome).text(11, g.log);
                    insert.step();
                    // Results are held back until COMMIT succeeds. A device sent twice in one
                    // batch gets Stored, then AlreadyPlayed, since a transaction sees its own
                    // rows.
                    results.push_back(sqlite3_changes(writerDb_) == 1 ? Inserted::Stored
                                                                      : Inserted::AlreadyPlayed);
                }
                exec(writerDb_, "COMMIT");
            } catch (...) {
                // Called directly, not through exec(), because it fails when BEGIN itself did and
                // must not throw from here. The whole batch gets the error, rows already inserted
                // included, and the loop goes on.
                sqlite3_exec(writerDb_, "ROLLBACK", nullptr, nullptr, nullptr);
                for (Pending* p : batch)
                    p->result.set_exception(std::current_exception());
                continue;
            }
            for (size_t k = 0; k < batch.size(); ++k)
                batch[k]->result.set_value(results[k]);
        }
    }

    static void exec(sqlite3* db, const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            // The message is SQLite's memory, so it is copied before it is freed.
            std::string why = err ? err : "?";
            sqlite3_free(err);
            throw std::runtime_error("sqlite: " + why);
        }
    }

    // A connection for one call.
    struct Lease {
        explicit Lease(SqliteStorage& s) : owner(s) {
            std::unique_lock<std::mutex> lock(s.mutex_);
            // With four reading connections, a fifth read at the same time waits here until one is
            // returned.
            s.cv_.wait(lock, [&] { return !s.free_.empty(); });
            db = s.free_.back();
            s.free_.pop_back();
        }
        ~Lease() {
            {
                std::lock_guard<std::mutex> lock(owner.mutex_);
                owner.free_.push_back(db);
            }
            owner.cv_.notify_one();
        }
        SqliteStorage& owner;
        sqlite3* db = nullptr;
    };

    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<sqlite3*> free_;

    sqlite3* writerDb_ = nullptr;
    // Guards queue_, closing_ and the start of writer_; mutex_ above guards only free_.
    std::mutex queueMutex_;
    std::condition_variable queueCv_;
    std::deque<Pending*> queue_;
    bool closing_ = false;
    std::thread writer_;
};

}  // namespace

std::unique_ptr<Storage> openSqlite(const std::string& dir) {
    return std::make_unique<SqliteStorage>(dir);
}

}  // namespace server
