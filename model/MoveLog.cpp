/*
 * Keeps a game's moves with the milliseconds played at each, and writes and reads them as text.
 * The level clock counts down, so a stamp is clockEndMs_ less the time left; start sets that end
 * and clockSet moves it when the clock is changed. Stamps do not run backwards, a rule at() keeps
 * while recording and load checks when reading. save puts the clock end and the overflow mark
 * before the JSON list, and load takes the same form back.
 */
#include "model/MoveLog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace model {

namespace {

int64_t wholeMs(float seconds) {
    return std::llround(double(seconds) * 1000.0);
}

MoveLog::Kind ofBonus(Bonus b) {
    switch (b) {
        case Bonus::Hint:
            return MoveLog::Kind::Hint;
        case Bonus::Bomb:
            return MoveLog::Kind::Bomb;
        case Bonus::Time:
            return MoveLog::Kind::Time;
        case Bonus::Shuffle:
            return MoveLog::Kind::Shuffle;
    }
    return MoveLog::Kind::Hint;
}

// A reader of exactly what json() writes, spaces allowed between tokens.
struct Reader {
    const std::string& s;
    size_t k = 0;
    void space() {
        while (k < s.size() && std::isspace(static_cast<unsigned char>(s[k])))
            ++k;
    }
    bool take(char c) {
        space();
        if (k < s.size() && s[k] == c) {
            ++k;
            return true;
        }
        return false;
    }
    bool peek(char c) {
        space();
        return k < s.size() && s[k] == c;
    }
    bool number(int64_t& out) {
        space();
        size_t from = k;
        if (k < s.size() && s[k] == '-') ++k;
        while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])))
            ++k;
        // At most 15 characters, sign included, so the value fits 64 bits and strtoll cannot
        // overflow.
        if (k == from || k - from > 15) return false;
        out = std::strtoll(s.substr(from, k - from).c_str(), nullptr, 10);
        return true;
    }
    bool word(std::string& out) {
        if (!take('"')) return false;
        size_t from = k;
        while (k < s.size() && s[k] != '"')
            ++k;
        // The text ended before a closing quote. Escapes are not handled, as the names written by
        // json() need none.
        if (k >= s.size()) return false;
        out = s.substr(from, k - from);
        ++k;
        return true;
    }
};

}  // namespace

const char* MoveLog::name(Kind k) {
    switch (k) {
        case Kind::Tap:
            return "tap";
        case Kind::Hint:
            return "hint";
        case Kind::Bomb:
            return "bomb";
        case Kind::Time:
            return "time";
        case Kind::Shuffle:
            return "shuffle";
        case Kind::Undo:
            return "undo";
    }
    return "?";
}

// Assigning a fresh log drops the moves, the last tap and the overflow mark of the game before.
void MoveLog::start(float clock) {
    *this = MoveLog();
    clockEndMs_ = wholeMs(clock);
}

// After a start at 300 s, a clock of 297.5 s gives 300000 - 297500 = 2500 ms. The result is held
// at the last move's stamp or later, even if the clock was raised without clockSet.
int64_t MoveLog::at(float clock) const {
    const int64_t now = clockEndMs_ - wholeMs(clock);
    return std::max(now, moves_.empty() ? int64_t(0) : moves_.back().ms);
}

bool MoveLog::tapAllowed(float clock) const {
    // A negative lastTapMs_ stands for no tap yet, so the first tap has no gap to wait for.
    return lastTapMs_ < 0 || at(clock) - lastTapMs_ >= kMinTapGapMs;
}

// A full log drops the move and remembers that it did; the moves already held stay as they are.
void MoveLog::add(Move m) {
    if (moves_.size() >= kMostMoves) {
        overflowed_ = true;
        return;
    }
    moves_.push_back(m);
}

void MoveLog::tap(float clock, int row, int col) {
    lastTapMs_ = at(clock);
    add({lastTapMs_, Kind::Tap, row, col});
}

void MoveLog::deselect(float clock, int row, int col) {
    int64_t ms = at(clock);
    // A deselect is recorded as a tap, so its stamp is pushed forward to keep the minimum gap. It
    // may then stand ahead of the clock, and at() holds later moves there until the clock catches
    // up.
    if (lastTapMs_ >= 0) ms = std::max(ms, lastTapMs_ + kMinTapGapMs);
    lastTapMs_ = ms;
    add({ms, Kind::Tap, row, col});
}

void MoveLog::bonus(float clock, Bonus b) {
    add({at(clock), ofBonus(b), 0, 0});
}

void MoveLog::clockSet(float clock) {
    // Time continues from the last move's stamp: with that at 2500 ms and the clock set to 357.5
    // s, the end becomes 360000. Log a bonus that changes the clock before calling this, or the
    // time since the move before it is lost from the stamps.
    const int64_t now = moves_.empty() ? 0 : moves_.back().ms;
    clockEndMs_ = now + wholeMs(clock);
}

void MoveLog::undo(float clock) {
    add({at(clock), Kind::Undo, 0, 0});
}

std::string MoveLog::json() const {
    std::string t = "[";
    for (const Move& m : moves_) {
        if (t.size() > 1) t += ",";
        t += "[" + std::to_string(m.ms) + ",\"" + name(m.kind) + "\"";
        // Taps alone carry a place, and load expects a row and column for no other kind.
        if (m.kind == Kind::Tap) t += "," + std::to_string(m.row) + "," + std::to_string(m.col);
        t += "]";
    }
    return t + "]";
}

std::string MoveLog::save() const {
    // One tap after a start at 300 s may read 300000 [[2500,"tap",3,4]], with a + before the list
    // once moves were dropped.
    return std::to_string(clockEndMs_) + (overflowed_ ? " + " : " ") + json();
}

std::optional<MoveLog> MoveLog::load(const std::string& text) {
    MoveLog log;
    Reader r{text};
    if (!r.number(log.clockEndMs_) || log.clockEndMs_ < 0) return std::nullopt;
    log.overflowed_ = r.take('+');
    if (!r.take('[')) return std::nullopt;
    int64_t last = 0;
    while (!r.peek(']')) {
        // A comma is needed before every move but the first; one left before the closing bracket
        // fails at the take('[') below.
        if (!log.moves_.empty() && !r.take(',')) return std::nullopt;
        Move m;
        std::string kind;
        if (!r.take('[') || !r.number(m.ms) || !r.take(',') || !r.word(kind)) return std::nullopt;
        // Equal stamps are allowed, falling ones are not; as `last` starts at 0, a negative stamp
        // is refused too.
        if (m.ms < last) return std::nullopt;
        last = m.ms;
        bool known = false;
        for (Kind k : {Kind::Tap, Kind::Hint, Kind::Bomb, Kind::Time, Kind::Shuffle, Kind::Undo})
            if (kind == name(k)) {
                m.kind = k;
                known = true;
            }
        if (!known) return std::nullopt;
        if (m.kind == Kind::Tap) {
            int64_t row = 0, col = 0;
            if (!r.take(',') || !r.number(row) || !r.take(',') || !r.number(col) || row < 0 ||
                col < 0 || row > 1000 || col > 1000)
                return std::nullopt;
            m.row = int(row);
            m.col = int(col);
            // Restores the tap gap, so a tap soon after loading is still measured against the last
            // one saved.
            log.lastTapMs_ = m.ms;
        }
        // The size is checked before the push, so a text with more than kMostMoves moves is
        // refused rather than cut short.
        if (!r.take(']') || log.moves_.size() >= kMostMoves) return std::nullopt;
        log.moves_.push_back(m);
    }
    r.take(']');
    r.space();
    // Anything but spaces after the list makes the whole text invalid.
    if (r.k != text.size()) return std::nullopt;
    return log;
}

}  // namespace model
