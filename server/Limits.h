// What keeps one client or a flood from taking the server: token buckets per key (a
// device, an address) in a table of bounded size, and a cap on replays running at once.
// Addresses live only here, in memory, for as long as their bucket does.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class RateLimiter {
  public:
    using Clock = std::chrono::steady_clock;
    // `burst` requests at once, refilled at `perMinute`; at most `keys` keys are kept, the
    // one used longest ago making room for a new one.
    RateLimiter(double burst, double perMinute, size_t keys);
    // Takes a token of `key`; false when it has none left.
    bool allow(const std::string& key, Clock::time_point now = Clock::now());
    size_t size() const;

  private:
    struct Bucket {
        double tokens;
        Clock::time_point at;
        std::list<std::string>::iterator order;
    };
    double burst_, perSecond_;
    size_t keys_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    std::list<std::string> order_;  // most recently used first
};

// At most `n` replays at once; a caller waits up to `wait` for a slot.
class ReplaySlots {
  public:
    explicit ReplaySlots(int n) : free_(n) {}
    bool acquire(std::chrono::milliseconds wait);
    void release();

  private:
    std::mutex mutex_;
    std::condition_variable cv_;
    int free_;
};

}  // namespace server
