// A submitted game as the client sends it (JSON, at most kMaxBody bytes), read with
// every field checked; nothing in it is trusted beyond its shape. A claimed score is
// not a field: if one is sent it is ignored like any other unknown field.
//
//   {"date": "2027-01-02", "mode": "classic", "rules": 1, "build": "1.0.0",
//    "device": "<16-64 of A-Z a-z 0-9 _ ->", "nickname": "<2-16 printable characters>",
//    "log": [[ms, "tap", row, col], [ms, "hint"|"bomb"|"time"|"shuffle"], [ms, "undo"]],
//    "end": {"ms": ms, "outcome": "won"|"stuck"|"time"}}
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "model/Nickname.h"
#include "server/Replayer.h"

namespace server {

inline constexpr size_t kMaxBody = 256 * 1024;
// Deeper JSON than a submission ever has is refused before it is parsed.
inline constexpr int kMaxDepth = 8;
// A day's game never lasts longer than this on its clock.
inline constexpr int64_t kMaxMs = 24LL * 3600 * 1000;

struct Submission {
    std::string date, mode, build, device, nickname;
    int rules = 0;
    GameLog log;
};

struct Parsed {
    bool ok = false;
    std::string reason;
    Submission game;
};

Parsed parseSubmission(std::string_view body);

// The deepest nesting of arrays and objects, strings skipped; stops counting past
// `limit`.
int jsonDepth(std::string_view text, int limit);
// The game's own rule for names and short texts.
using model::printableText;
using model::validNickname;
bool validDevice(std::string_view id);

}  // namespace server
