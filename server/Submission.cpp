/*
 * Turns a request body into a Submission, or into the reason it is refused. parseSubmission()
 * first limits size and nesting on the raw text, then parses, then checks the fields, each move
 * and the end, stopping at the first fault. A refusal is a fresh Parsed, so no half-read game
 * leaves with it, and ok is set only after the last check. Only the shape is judged: whether the
 * date and mode exist or the moves follow the rules is not decided here.
 */
#include "server/Submission.h"

#include <nlohmann/json.hpp>

#include "engine/base/Utf8.h"

namespace server {

using nlohmann::json;

// Scans the raw text without parsing: {"a":[[1]]} gives 3, and with a limit of 2 the scan ends at
// the second [. Unbalanced brackets are left for the parser to refuse.
int jsonDepth(std::string_view t, int limit) {
    int depth = 0, most = 0;
    bool inString = false;
    for (size_t k = 0; k < t.size(); ++k) {
        char c = t[k];
        if (inString) {
            if (c == '\\')
                ++k;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            most = std::max(most, ++depth);
            if (most > limit) return most;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return most;
}

namespace {

bool integerIn(const json& v, int64_t lo, int64_t hi, int64_t& out) {
    // Unsigned values come first because is_number_integer() is true for them too, and one above
    // the int64 range would turn negative when read as signed. hi must not be negative, as it is
    // compared unsigned. Fractions such as 1.0 are refused.
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u > uint64_t(hi)) return false;
        out = int64_t(u);
    } else if (v.is_number_integer()) {
        out = v.get<int64_t>();
    } else {
        return false;
    }
    return out >= lo && out <= hi;
}

bool text(const json& o, const char* key, std::string& out) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

Parsed fail(std::string reason) {
    Parsed p;
    p.reason = std::move(reason);
    return p;
}

// Returns an empty string when the move is good, otherwise the rest of a sentence the caller
// begins: "move 3 is of an unknown kind".
std::string parseMove(const json& e, Move& m) {
    if (!e.is_array() || e.size() < 2 || !e[1].is_string()) return "is not [ms, kind, ...]";
    if (!integerIn(e[0], -kMaxMs, kMaxMs, m.ms)) return "has no time in ms";
    const std::string kind = e[1].get<std::string>();
    if (kind == "tap") {
        int64_t r = 0, c = 0;
        // The size is tested first, since e[2] and e[3] may not be read past the array's end.
        if (e.size() != 4 || !integerIn(e[2], -1000, 1000, r) || !integerIn(e[3], -1000, 1000, c))
            return "is a tap without its row and column";
        m.kind = Move::Kind::Tap;
        m.row = int(r);
        m.col = int(c);
        return "";
    }
    if (e.size() != 2) return "has fields beyond its kind";
    if (kind == "undo") {
        m.kind = Move::Kind::Undo;
        return "";
    }
    static const std::pair<const char*, Move::BonusKind> kBonuses[] = {
        {"hint", Move::BonusKind::Hint},
        {"bomb", Move::BonusKind::Bomb},
        {"time", Move::BonusKind::Time},
        {"shuffle", Move::BonusKind::Shuffle}};
    for (const auto& [name, b] : kBonuses)
        if (kind == name) {
            m.kind = Move::Kind::Bonus;
            m.bonus = b;
            return "";
        }
    return "is of an unknown kind";
}

}  // namespace

bool validDevice(std::string_view id) {
    if (id.size() < 16 || id.size() > 64) return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '-' || c == '_'))
            return false;
    return true;
}

Parsed parseSubmission(std::string_view body) {
    if (body.size() > kMaxBody) return fail("a body over 256 KB");
    if (jsonDepth(body, kMaxDepth) > kMaxDepth) return fail("JSON nested too deep");
    // The last argument turns exceptions off; bad JSON comes back as a discarded value instead.
    json doc = json::parse(body.begin(), body.end(), nullptr, false);
    if (doc.is_discarded()) return fail("invalid JSON");
    if (!doc.is_object()) return fail("the game is not a JSON object");
    Parsed p;
    Submission& g = p.game;
    if (!text(doc, "date", g.date)) return fail("no date");
    if (!text(doc, "mode", g.mode)) return fail("no mode");
    if (!text(doc, "device", g.device) || !validDevice(g.device))
        return fail("no device id (16 to 64 of A-Z, a-z, 0-9, - and _)");
    if (!text(doc, "nickname", g.nickname) || !validNickname(g.nickname))
        return fail("a nickname must be 2 to 16 printable characters");
    if (!text(doc, "build", g.build) || !printableText(g.build, 1, 32))
        return fail("no build (1 to 32 printable characters)");
    int64_t rules = 0;
    auto r = doc.find("rules");
    if (r == doc.end() || !integerIn(*r, 0, 1 << 30, rules)) return fail("no rules version");
    g.rules = int(rules);
    auto log = doc.find("log");
    if (log == doc.end() || !log->is_array()) return fail("no move log");
    // Checked before the resize below, so the count sent cannot make the move list larger than
    // kMaxMoves.
    if (log->size() > size_t(kMaxMoves))
        return fail("a log of " + std::to_string(log->size()) + " moves (at most " +
                    std::to_string(kMaxMoves) + ")");
    g.log.moves.resize(log->size());
    for (size_t i = 0; i < log->size(); ++i) {
        std::string why = parseMove((*log)[i], g.log.moves[i]);
        if (!why.empty()) return fail("move " + std::to_string(i) + " " + why);
    }
    auto end = doc.find("end");
    std::string outcome;
    // The order matters: contains() comes before [], which would add a null member for a missing
    // key.
    if (end == doc.end() || !end->is_object() || !end->contains("ms") ||
        !integerIn((*end)["ms"], -kMaxMs, kMaxMs, g.log.endMs) || !text(*end, "outcome", outcome) ||
        !outcomeFromName(outcome, g.log.outcome))
        return fail("no end {\"ms\", \"outcome\": won, stuck or time}");
    p.ok = true;
    return p;
}

}  // namespace server
