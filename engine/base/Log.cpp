/*
 * Keeps the log lines in one process-wide list with a mark of how far takeNew has read; one mutex
 * guards appending, taking and clearing, which change both together.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace eng {

namespace {
// Start-up work on other threads (fonts, images) may log too.
std::mutex& lock() {
    static std::mutex m;
    return m;
}
}  // namespace

std::vector<std::string>& Log::lines() {
    static std::vector<std::string> l;
    return l;
}
size_t& Log::readMark() {
    static size_t m = 0;
    return m;
}
bool& Log::echo() {
    static bool e = false;
    return e;
}

void Log::line(const std::string& text) {
    std::lock_guard<std::mutex> g(lock());
    try {
        lines().push_back(text);
        // A runaway logger must not eat the memory of a long session.
        if (lines().size() > 200000) {
            // At 200001 lines the oldest 100001 go: a mark of 150000 becomes 49999, and one inside
            // the dropped part becomes 0.
            size_t drop = lines().size() - 100000;
            lines().erase(lines().begin(), lines().begin() + static_cast<long>(drop));
            readMark() = readMark() > drop ? readMark() - drop : 0;
        }
        if (echo()) std::fprintf(stderr, "%s\n", text.c_str());
    } catch (...) {
    }
}

std::vector<std::string> Log::takeNew() {
    std::lock_guard<std::mutex> g(lock());
    auto& l = lines();
    std::vector<std::string> out(l.begin() + static_cast<long>(readMark()), l.end());
    // Moved only after the copy, so a failed allocation leaves the lines unread.
    readMark() = l.size();
    return out;
}

const std::vector<std::string>& Log::all() {
    return lines();
}

void Log::clear() {
    std::lock_guard<std::mutex> g(lock());
    lines().clear();
    // A mark left past the emptied list would start takeNew's copy beyond its end.
    readMark() = 0;
}

void Log::setEcho(bool on) {
    echo() = on;
}

}  // namespace eng
