// What the log said, for tests that check a problem was reported: whether a line holds
// every part asked for, and the one line about a thing.
#pragma once
#include <initializer_list>
#include <string>

#include "engine/base/Log.h"

namespace testing_support {

// True when one line of the log holds every part.
inline bool logHas(std::initializer_list<std::string> parts) {
    for (const auto& line : eng::Log::all()) {
        bool all = true;
        for (const auto& p : parts)
            all = all && line.find(p) != std::string::npos;
        if (all) return true;
    }
    return false;
}

// The one log line that mentions `part`, or "" when there is not exactly one.
inline std::string lineAbout(const std::string& part) {
    std::string found;
    int count = 0;
    for (const auto& line : eng::Log::all())
        if (line.find(part) != std::string::npos) {
            found = line;
            ++count;
        }
    return count == 1 ? found : "";
}

}  // namespace testing_support
