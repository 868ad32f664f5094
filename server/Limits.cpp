/*
 * Limits requests by key with token buckets and limits simultaneous work with a counted set of
 * slots. The bucket map and the recency list hold the same keys and change together under one
 * mutex.
 */
#include "server/Limits.h"

#include <algorithm>

namespace server {

// At least one key is kept, so a full table has an entry to drop.
RateLimiter::RateLimiter(double burst, double perMinute, size_t keys)
    : burst_(burst), perSecond_(perMinute / 60.0), keys_(std::max<size_t>(keys, 1)) {}

bool RateLimiter::allow(const std::string& key, Clock::time_point now) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = buckets_.find(key);
    if (it == buckets_.end()) {
        if (buckets_.size() >= keys_) {
            // Erased from the map first, as the key is read from the list node that pop_back()
            // destroys.
            buckets_.erase(order_.back());
            order_.pop_back();
        }
        order_.push_front(key);
        it = buckets_.emplace(key, Bucket{burst_, now, order_.begin()}).first;
    } else {
        // splice moves the node without invalidating the iterator kept in the bucket.
        order_.splice(order_.begin(), order_, it->second.order);
        double s = std::chrono::duration<double>(now - it->second.at).count();
        // At 60 a minute, 2 seconds add 2 tokens, up to the burst. A `now` earlier than the last
        // one adds nothing.
        it->second.tokens = std::min(burst_, it->second.tokens + std::max(s, 0.0) * perSecond_);
        it->second.at = now;
    }
    if (it->second.tokens < 1) return false;
    it->second.tokens -= 1;
    return true;
}

size_t RateLimiter::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return buckets_.size();
}

bool ReplaySlots::acquire(std::chrono::milliseconds wait) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!cv_.wait_for(lock, wait, [&] { return free_ > 0; })) return false;
    --free_;
    return true;
}

void ReplaySlots::release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++free_;
    }
    cv_.notify_one();
}

}  // namespace server
