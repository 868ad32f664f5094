// PostgreSQL through libpqxx, for several server processes sharing one database: a pool
// of connections, prepared statements on each, and a connection that broke is made
// again on its next use. insert() returns only after the commit.
#include <condition_variable>
#include <mutex>
#include <pqxx/pqxx>
#include <stdexcept>
#include <type_traits>

#include "server/Storage.h"

namespace server {

namespace {

// The advisory lock lasts until the transaction ends, so processes starting together create the
// table one after another; IF NOT EXISTS alone can still collide. The UNIQUE constraint is what
// limits a device to one game per day and mode, and insert() relies on it. The index follows the
// sort order of "top".
constexpr const char* kSchema = R"(
SELECT pg_advisory_xact_lock(730200);
CREATE TABLE IF NOT EXISTS games (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    day TEXT NOT NULL, mode TEXT NOT NULL, device TEXT NOT NULL,
    nickname TEXT NOT NULL, build TEXT NOT NULL,
    score INTEGER NOT NULL, time_left_ms BIGINT NOT NULL,
    bonuses INTEGER NOT NULL, best_combo INTEGER NOT NULL,
    outcome TEXT NOT NULL, log TEXT NOT NULL,
    UNIQUE (day, mode, device));
CREATE INDEX IF NOT EXISTS games_rank ON games (day, mode, score DESC, time_left_ms DESC, id);
)";

// The methods below read result columns by position, so a change to a SELECT list here needs the
// same change there.
void prepare(pqxx::connection& c) {
    c.prepare("insert",
              "INSERT INTO games (day, mode, device, nickname, build, score, time_left_ms, "
              "bonuses, best_combo, outcome, log) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, "
              "$10, $11) ON CONFLICT (day, mode, device) DO NOTHING RETURNING id");
    c.prepare("find",
              "SELECT nickname, build, score, time_left_ms, bonuses, best_combo, outcome, log "
              "FROM games WHERE day = $1 AND mode = $2 AND device = $3");
    c.prepare("top",
              "SELECT nickname, score, time_left_ms, bonuses, best_combo FROM games WHERE day = "
              "$1 AND mode = $2 ORDER BY score DESC, time_left_ms DESC, id LIMIT $3");
    // Rows compare from left to right: score, then time left, then the negated id, so of two equal
    // games the earlier one leads, as in "top". If ids 3 and 7 tie, -3 > -7 puts one game ahead of
    // id 7, and its place is 1 + 1 = 2.
    c.prepare("standing",
              "SELECT g.score, (SELECT count(*) FROM games o WHERE o.day = g.day AND o.mode = "
              "g.mode AND (o.score, o.time_left_ms, -o.id) > (g.score, g.time_left_ms, -g.id)) "
              "+ 1, (SELECT count(*) FROM games c WHERE c.day = g.day AND c.mode = g.mode) "
              "FROM games g WHERE g.day = $1 AND g.mode = $2 AND g.device = $3");
    c.prepare("count", "SELECT count(*) FROM games WHERE day = $1 AND mode = $2");
}

class PostgresStorage : public Storage {
  public:
    PostgresStorage(const std::string& url, int connections) : url_(url) {
        // At least one connection, or take() would wait forever. They are opened at once, so a
        // database that cannot be reached makes the constructor throw.
        for (int k = 0; k < std::max(connections, 1); ++k)
            free_.push_back(connect());
        pqxx::work w(*free_.front());
        w.exec(kSchema);
        w.commit();
    }

    Inserted insert(const StoredGame& g) override {
        return run([&](pqxx::work& w) {
            pqxx::result r =
                w.exec_prepared("insert", g.date, g.mode, g.device, g.nickname, g.build, g.score,
                                g.timeLeftMs, g.bonusesUsed, g.bestCombo, g.outcome, g.log);
            // Has to come before the return: a pqxx::work destroyed without a commit is rolled
            // back. The reading methods leave it out, as they have nothing to keep.
            w.commit();
            // On a conflict the statement inserts nothing and returns no id, so an empty result
            // means the device already has a game for that day and mode.
            return r.empty() ? Inserted::AlreadyPlayed : Inserted::Stored;
        });
    }

    std::optional<StoredGame> find(const std::string& date, const std::string& mode,
                                   const std::string& device) override {
        return run([&](pqxx::work& w) -> std::optional<StoredGame> {
            pqxx::result r = w.exec_prepared("find", date, mode, device);
            if (r.empty()) return std::nullopt;
            const auto& row = r[0];
            return StoredGame{date,
                              mode,
                              device,
                              row[0].as<std::string>(),
                              row[1].as<std::string>(),
                              row[2].as<int>(),
                              row[3].as<int64_t>(),
                              row[4].as<int>(),
                              row[5].as<int>(),
                              row[6].as<std::string>(),
                              row[7].as<std::string>()};
        });
    }

    std::vector<RankedGame> top(const std::string& date, const std::string& mode, int n) override {
        return run([&](pqxx::work& w) {
            pqxx::result r = w.exec_prepared("top", date, mode, n);
            std::vector<RankedGame> out;
            // The place comes from the row's position: `out` is still empty for the first row,
            // which gives 0 + 1 = 1.
            for (const auto& row : r)
                out.push_back({int64_t(out.size()) + 1, row[0].as<std::string>(), row[1].as<int>(),
                               row[2].as<int64_t>(), row[3].as<int>(), row[4].as<int>()});
            return out;
        });
    }

    std::optional<Standing> standing(const std::string& date, const std::string& mode,
                                     const std::string& device) override {
        return run([&](pqxx::work& w) -> std::optional<Standing> {
            pqxx::result r = w.exec_prepared("standing", date, mode, device);
            if (r.empty()) return std::nullopt;
            // The query yields score, place, total, while Standing takes place, total, score.
            return Standing{r[0][1].as<int64_t>(), r[0][2].as<int64_t>(), r[0][0].as<int>()};
        });
    }

    int64_t count(const std::string& date, const std::string& mode) override {
        return run([&](pqxx::work& w) {
            return w.exec_prepared("count", date, mode)[0][0].as<int64_t>();
        });
    }

    // Goes through the pool like any other call, so it waits for a free connection and may replace
    // a broken one before it answers.
    bool healthy() override {
        try {
            return run([](pqxx::work& w) { return w.exec("SELECT 1")[0][0].as<int>() == 1; });
        } catch (const std::exception&) {
            return false;
        }
    }

  private:
    // The statements belong to one connection, so each new one prepares them before it is used. If
    // that throws, the unfinished connection is destroyed and never reaches the pool.
    std::unique_ptr<pqxx::connection> connect() {
        auto c = std::make_unique<pqxx::connection>(url_);
        prepare(*c);
        return c;
    }

    // Runs `f` in a transaction on a pooled connection. A connection found broken before
    // anything was sent is made again and the call tried once more; a commit whose
    // outcome is unknown is not retried (the caller answers an error, the client sends
    // again and finds its game).
    template <class F>
    std::invoke_result_t<F&, pqxx::work&> run(F&& f) {
        std::unique_ptr<pqxx::connection> c = take();
        // Gives the connection back on every way out, exceptions included. It refers to `c`
        // itself, so what returns is whatever `c` holds at that moment: the first connection, its
        // replacement or null.
        struct Back {
            PostgresStorage& s;
            std::unique_ptr<pqxx::connection>& c;
            ~Back() { s.give(std::move(c)); }
        } back{*this, c};
        for (int attempt = 0;; ++attempt) {
            try {
                // Null here means that an earlier call dropped its connection, or that the first
                // attempt of this one did.
                if (!c || !c->is_open()) c = connect();
                // Declared inside the try, so the transaction is gone before a handler destroys
                // the connection it uses.
                pqxx::work w(*c);
                // `f` can run twice, so it must build its result from scratch each time, as top()
                // does with `out`.
                return f(w);
            } catch (const pqxx::in_doubt_error&) {
                c.reset();
                throw;
            } catch (const pqxx::broken_connection&) {
                c.reset();
                // The first break falls through to a second attempt, and a break in that one goes
                // to the caller. Other errors, such as a failed statement, are not caught here and
                // leave the connection in the pool.
                if (attempt == 1) throw;
            }
        }
    }

    std::unique_ptr<pqxx::connection> take() {
        std::unique_lock<std::mutex> lock(mutex_);
        // Waits without a time limit until another call gives its connection back, so a run()
        // nested inside `f` could block forever on a pool of one.
        cv_.wait(lock, [&] { return !free_.empty(); });
        auto c = std::move(free_.back());
        free_.pop_back();
        return c;
    }
    void give(std::unique_ptr<pqxx::connection> c) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // A null goes back too, because each entry stands for a place in the pool. Leaving it
            // out would shrink the pool with each failure until take() had nothing to wait for.
            free_.push_back(std::move(c));  // null: made again on its next use
        }
        // Notified after the lock is released, so the woken thread can take the mutex at once.
        cv_.notify_one();
    }

    std::string url_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<std::unique_ptr<pqxx::connection>> free_;
};

}  // namespace

// Connecting and creating the table happen in the constructor, so their errors are thrown from
// here and not from the first query.
std::unique_ptr<Storage> openPostgres(const std::string& url, int connections) {
    return std::make_unique<PostgresStorage>(url, connections);
}

}  // namespace server
