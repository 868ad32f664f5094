// Where verified games are kept, one interface for both databases. A game is committed
// before insert() returns Stored, so an answer given after it survives a kill of the
// process. One scored game per device, day and mode: the database refuses a second.
// No network address is ever stored.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct StoredGame {
    std::string date, mode, device, nickname, build;
    int score = 0;
    int64_t timeLeftMs = 0;
    int bonusesUsed = 0;
    int bestCombo = 0;
    std::string outcome;
    std::string log;  // the move log as sent (compact JSON), so a game can be replayed again
};

struct RankedGame {
    int64_t rank = 0;
    std::string nickname;
    int score = 0;
    int64_t timeLeftMs = 0;
    int bonusesUsed = 0;
    int bestCombo = 0;
};

struct Standing {
    int64_t rank = 0;   // 1 = best
    int64_t games = 0;  // games of that day and mode
    int score = 0;
};

enum class Inserted { Stored, AlreadyPlayed };

// Games rank by score (higher first), then the clock left (more first), then the order
// they were stored in.
class Storage {
  public:
    virtual ~Storage() = default;
    virtual Inserted insert(const StoredGame& g) = 0;
    // The device's game of that day and mode, if it has one.
    virtual std::optional<StoredGame> find(const std::string& date, const std::string& mode,
                                           const std::string& device) = 0;
    virtual std::vector<RankedGame> top(const std::string& date, const std::string& mode,
                                        int n) = 0;
    virtual std::optional<Standing> standing(const std::string& date, const std::string& mode,
                                             const std::string& device) = 0;
    virtual int64_t count(const std::string& date, const std::string& mode) = 0;
    // A query reaches the database.
    virtual bool healthy() = 0;
};

// One file in `dir` (made if missing), in WAL mode, synchronous FULL.
std::unique_ptr<Storage> openSqlite(const std::string& dir);
// A pool of `connections` to the PostgreSQL of `url`; the table is made if missing.
std::unique_ptr<Storage> openPostgres(const std::string& url, int connections);

}  // namespace server
