#include "server/RulesReplayer.h"

#include <cmath>
#include <optional>

#include "engine/base/Random.h"
#include "model/Bonuses.h"
#include "model/Play.h"
#include "server/DailyDeal.h"

namespace server {

struct RulesReplayer::Dealt {
    DailyParams params;
    model::Play play;  // as the deal left it
    eng::Random rnd;   // as the deal left it
};

namespace {

// Days of deals kept: yesterday, today and tomorrow of each mode.
constexpr size_t kDealsKept = 8;
// The largest board a day may name: the bomb and the reshuffle take any shape, the
// replay's time stays bounded.
constexpr int kMostSide = 32;

model::Bonus bonusOf(Move::BonusKind k) {
    switch (k) {
        case Move::BonusKind::Hint:
            return model::Bonus::Hint;
        case Move::BonusKind::Bomb:
            return model::Bonus::Bomb;
        case Move::BonusKind::Time:
            return model::Bonus::Time;
        case Move::BonusKind::Shuffle:
            return model::Bonus::Shuffle;
    }
    return model::Bonus::Hint;
}

bool sameDay(const DailyParams& a, const DailyParams& b) {
    return a.seed == b.seed && a.rows == b.rows && a.cols == b.cols && a.level == b.level &&
           a.kinds == b.kinds && a.clockSeconds == b.clockSeconds && a.startMoney == b.startMoney &&
           a.mode == b.mode && a.movement == b.movement;
}

// The game in play (model::Play) driven by a log, with what the game screen keeps
// around it: its own selection, the move checks it runs a moment after each change,
// and the no-moves panel that stops the clock. Everything a rule decides is Play's.
class Replay {
  public:
    explicit Replay(const RulesReplayer::Dealt& d) : play_(d.play), rnd_(d.rnd) {
        // The clock's end in log time: the clock as Play holds it, read in whole ms.
        clockEndMs_ = std::llround(double(play_.timer1) * 1000.0);
        schedule(0);  // the screen checks its fresh board as any other
    }

    // Applies one move; the reason when it breaks a rule.
    std::string apply(const Move& m) {
        moveMs_ = m.ms;
        runChecksBefore(m.ms);
        advance(m.ms);
        if (std::string why = ended(); !why.empty()) return why;
        switch (m.kind) {
            case Move::Kind::Tap:
                return tap(m);
            case Move::Kind::Bonus:
                return bonus(m);
            case Move::Kind::Undo:
                return undo(m);
        }
        return "unknown move";
    }

    // The log is over: the checks the screen still had coming run.
    void finish() {
        while (!checks_.empty() && end_ == End::None) {
            advance(checks_.front());
            if (end_ != End::None) break;
            checks_.erase(checks_.begin());
            check();
        }
    }

    enum class End { None, Won, Stuck, Time };
    End end() const { return end_; }
    int64_t clockEndMs() const { return clockEndMs_; }
    int64_t endAtMs() const { return endAtMs_; }
    int64_t timeLeftAtEndMs() const { return timeLeftAtEndMs_; }
    int money() const { return play_.SCORE; }
    int bonuses() const { return bonuses_; }
    int bestCombo() const { return bestCombo_; }
    int tilesLeft() const { return play_.board.left(); }
    int firstFailedPairMove() const { return firstFailedPair_; }
    void setMoveIndex(int i) { moveIndex_ = i; }

  private:
    // The screen starts its move check 0.2 s (of the level's time) after a change; a
    // check started before another has run runs too.
    static constexpr int64_t kCheckDelayMs = 200;

    void schedule(int64_t ms) { checks_.push_back(ms + kCheckDelayMs); }

    // Input comes before routines in a frame: a check due at a move's own time runs after it.
    void runChecksBefore(int64_t ms) {
        while (!checks_.empty() && checks_.front() < ms && end_ == End::None) {
            advance(checks_.front());
            if (end_ != End::None) return;
            checks_.erase(checks_.begin());
            check();
        }
    }

    // The clock to `ms` through Play::tick. The step is what takes Play's clock from
    // what it shows to what it shows at `ms`, so that no rounding builds up: the clock
    // ends at the millisecond the log's times say.
    void advance(int64_t ms) {
        if (ms <= nowMs_) return;
        if (end_ == End::None && play_.play_on) {
            const float target = float(double(clockEndMs_ - ms) / 1000.0);
            const model::TickResult t = play_.tick(play_.timer1 - target);
            if (t.lostByTime) {
                end_ = End::Time;
                endAtMs_ = clockEndMs_;
                timeLeftAtEndMs_ = 0;
            }
        }
        nowMs_ = ms;
        if (end_ == End::None) clockEndMs_ = ms + std::llround(double(play_.timer1) * 1000.0);
    }

    void check() {
        model::MoveScanResult scan;
        switch (play_.check(&scan)) {
            case model::MoveOutcome::Wins:
                endHere(End::Won);
                break;
            case model::MoveOutcome::Lose:
                endHere(End::Stuck);
                break;
            case model::MoveOutcome::NoMoves:
                // The panel stops the clock, and log times leave it out: closed at once.
                play_.play_on = true;
                break;
            case model::MoveOutcome::PlayOn:
                break;
        }
        noMoves_ = !scan.turn_on && scan.count > 0;
    }

    void endHere(End e) {
        end_ = e;
        endAtMs_ = nowMs_;
        timeLeftAtEndMs_ = clockEndMs_ - nowMs_;
    }

    std::string ended() const {
        switch (end_) {
            case End::None:
                return "";
            case End::Time:
                return "at " + std::to_string(moveMs_) + " ms, after the clock ran out at " +
                       std::to_string(endAtMs_) + " ms";
            case End::Won:
            case End::Stuck:
                return "the game had already ended (" +
                       std::string(end_ == End::Won ? "won" : "stuck") + " at " +
                       std::to_string(endAtMs_) + " ms)";
        }
        return "";
    }

    // The screen's selection, as its cells keep it: a tap on the selected tile
    // deselects it, one on a tile of the same icon tries the pair (through Play, as the
    // screen does) and clears the selection, any other selects. It stays through the
    // bomb, extra time and undo, and follows its tile through a reshuffle.
    std::string tap(const Move& m) {
        if (lastTapMs_ >= 0 && m.ms - lastTapMs_ < kMinTapGapMs)
            return "taps " + std::to_string(m.ms - lastTapMs_) + " ms apart (at least " +
                   std::to_string(kMinTapGapMs) + ")";
        lastTapMs_ = m.ms;
        const model::Board& board = play_.board;
        if (m.row < 0 || m.col < 0 || m.row >= board.rows() || m.col >= board.cols())
            return "tap outside the board (row " + std::to_string(m.row) + ", column " +
                   std::to_string(m.col) + ")";
        const int c = board.place(m.row, m.col);
        // An empty place takes no tap on the screen.
        if (!board.at(c).active)
            return "tap on an empty place (row " + std::to_string(m.row) + ", column " +
                   std::to_string(m.col) + ")";
        if (selected_ == c) {
            selected_ = -1;
            return "";
        }
        if (selected_ < 0 || board.at(selected_).icon != board.at(c).icon) {
            selected_ = c;
            return "";
        }
        const int first = selected_;
        selected_ = -1;
        // A selected tile the bomb took: the tap only clears the selection.
        if (board.at(first).active) {
            play_.selected = first;
            model::TapResult r = play_.tap(c);
            if (r.kind == model::TapResult::Removed) {
                noteRemoval();
            } else if (r.kind == model::TapResult::Refused && firstFailedPair_ < 0) {
                firstFailedPair_ = moveIndex_;
            }
        }
        schedule(m.ms);
        return "";
    }

    std::string bonus(const Move& m) {
        if (lastBonusMs_ >= 0 && m.ms - lastBonusMs_ < kBonusBlockMs)
            return "a bonus " + std::to_string(m.ms - lastBonusMs_) +
                   " ms after the last (they are blocked for " + std::to_string(kBonusBlockMs) +
                   " ms)";
        const model::Bonus b = bonusOf(m.bonus);
        if (!model::affordable(b, play_.SCORE))
            return "a bonus without the money (" + std::to_string(play_.SCORE) + ", it costs " +
                   std::to_string(model::price(b)) + ")";
        // The screen does not sell a hint when its last check found no move.
        if (b == model::Bonus::Hint && noMoves_)
            return "a hint on a board with no move (the game does not offer it)";
        model::BonusResult r = play_.bonus(b, rnd_, true);
        if (!r.bought) return "a bonus the game did not sell";
        lastBonusMs_ = m.ms;
        ++bonuses_;
        switch (b) {
            case model::Bonus::Hint:
                if (r.removal) noteRemoval();
                selected_ = -1;
                schedule(m.ms);
                break;
            case model::Bonus::Bomb:
                if (r.removal) {
                    noteRemoval();
                    schedule(m.ms);
                }
                break;
            case model::Bonus::Time:
                // The clock's new end, as Play now holds it.
                clockEndMs_ = nowMs_ + std::llround(double(play_.timer1) * 1000.0);
                break;
            case model::Bonus::Shuffle:
                for (const model::Swap& s : r.reshuffle.swaps) {
                    if (selected_ == s.a)
                        selected_ = s.b;
                    else if (selected_ == s.b)
                        selected_ = s.a;
                }
                schedule(m.ms);
                break;
        }
        return "";
    }

    std::string undo(const Move& m) {
        if (!play_.canUndo()) return "undo with nothing to take back";
        play_.undo();
        schedule(m.ms);
        return "";
    }

    void noteRemoval() { bestCombo_ = std::max(bestCombo_, play_.combo); }

    model::Play play_;
    eng::Random rnd_;
    int64_t nowMs_ = 0;
    int64_t moveMs_ = 0;
    int64_t clockEndMs_ = 0;
    std::vector<int64_t> checks_;  // due times, in order (moves never go back)
    bool noMoves_ = false;
    int selected_ = -1;
    int bestCombo_ = 0;
    int bonuses_ = 0;
    int64_t lastTapMs_ = -1;
    int64_t lastBonusMs_ = -1;
    End end_ = End::None;
    int64_t endAtMs_ = 0;
    int64_t timeLeftAtEndMs_ = 0;
    int firstFailedPair_ = -1;
    int moveIndex_ = 0;
};

Verdict refuse(std::string reason) {
    Verdict v;
    v.ok = false;
    v.reason = std::move(reason);
    return v;
}

}  // namespace

DailyParams RulesReplayer::paramsFor(const std::string& date, const std::string& mode) {
    return dailyParams(date, mode);
}

std::shared_ptr<const RulesReplayer::Dealt> RulesReplayer::dealFor(const DailyParams& p) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& d : deals_)
            if (sameDay(d->params, p)) return d;
    }
    // Dealt outside the lock: two threads may deal the same day once each, never wrongly.
    // The deal is the game's: the level's numbers, then the day's kinds and clock, no
    // money, a board the solver clears, from the generator seeded with the day's seed.
    auto d = std::make_shared<Dealt>();
    d->params = p;
    model::Play& play = d->play;
    play.board = model::Board(model::Shape{p.cols, p.rows});
    play.plan = model::dailyPlan(p);
    play.LEVEL = p.level;
    play.beginLevel();
    play.useLevelRules();  // the day's movement, for the deal's solver and every removal
    play.ico_count = p.kinds;
    play.tim_count = p.clockSeconds;
    play.timer1 = p.clockSeconds;
    play.SCORE = std::max(p.startMoney, 0);
    d->rnd.seed(p.seed);
    play.deal(d->rnd, true);
    std::lock_guard<std::mutex> lock(mutex_);
    deals_.push_front(d);
    if (deals_.size() > kDealsKept) deals_.pop_back();
    return d;
}

Verdict RulesReplayer::replay(const DailyParams& p, const GameLog& log) {
    if (!p.replayable) return refuse("games of mode " + p.mode + " cannot be verified here yet");
    if (p.rows < 1 || p.cols < 1 || p.rows > kMostSide || p.cols > kMostSide ||
        p.rows * p.cols % 2 != 0)
        return refuse("a board of " + std::to_string(p.cols) + " x " + std::to_string(p.rows) +
                      " is not one these rules know");
    if (p.kinds < 1 || p.kinds > model::kMostKinds || !std::isfinite(p.clockSeconds) ||
        p.clockSeconds <= 0 || p.clockSeconds > model::kMostBoughtTime)
        return refuse("the day's parameters are out of range");
    if (log.moves.size() > size_t(kMaxMoves))
        return refuse("a log of " + std::to_string(log.moves.size()) + " moves (at most " +
                      std::to_string(kMaxMoves) + ")");
    std::shared_ptr<const Dealt> dealt = dealFor(p);
    Replay play(*dealt);
    int64_t last = 0;
    for (size_t i = 0; i < log.moves.size(); ++i) {
        const Move& m = log.moves[i];
        std::string at = "move " + std::to_string(i) + ": ";
        if (m.ms < 0) return refuse(at + "a negative time");
        if (m.ms < last)
            return refuse(at + "time goes back (" + std::to_string(m.ms) + " ms after " +
                          std::to_string(last) + " ms)");
        last = m.ms;
        play.setMoveIndex(int(i));
        std::string why = play.apply(m);
        if (!why.empty()) return refuse(at + why);
    }
    if (log.endMs < last)
        return refuse("the end (" + std::to_string(log.endMs) + " ms) is before the last move (" +
                      std::to_string(last) + " ms)");
    play.finish();
    const std::string failed =
        play.firstFailedPairMove() >= 0
            ? " (the pair of move " + std::to_string(play.firstFailedPairMove()) + " did not join)"
            : "";
    Outcome reached;
    switch (play.end()) {
        case Replay::End::Won:
            reached = Outcome::Won;
            break;
        case Replay::End::Stuck:
            reached = Outcome::Stuck;
            break;
        case Replay::End::Time:
            reached = Outcome::Time;
            break;
        case Replay::End::None:
        default:
            if (log.endMs < play.clockEndMs())
                return refuse("the log stops at " + std::to_string(log.endMs) + " ms with " +
                              std::to_string(play.tilesLeft()) + " tiles on the board and " +
                              std::to_string(play.clockEndMs() - log.endMs) +
                              " ms on the clock: the game had not ended" + failed);
            reached = Outcome::Time;
            break;
    }
    if (log.endMs > play.clockEndMs() + kEndSlackMs)
        return refuse("a game of " + std::to_string(log.endMs) + " ms, longer than its clock (" +
                      std::to_string(play.clockEndMs()) + " ms)");
    if (reached != log.outcome)
        return refuse(std::string("the log says ") + outcomeName(log.outcome) +
                      " but the game ended " + outcomeName(reached) + failed);
    Verdict v;
    v.ok = true;
    v.outcome = reached;
    v.score = play.money();
    v.timeLeftMs = reached == Outcome::Time ? 0 : play.timeLeftAtEndMs();
    v.bonusesUsed = play.bonuses();
    v.bestCombo = play.bestCombo();
    return v;
}

const char* outcomeName(Outcome o) {
    switch (o) {
        case Outcome::Won:
            return "won";
        case Outcome::Stuck:
            return "stuck";
        case Outcome::Time:
            return "time";
    }
    return "?";
}

bool outcomeFromName(const std::string& name, Outcome& out) {
    for (Outcome o : {Outcome::Won, Outcome::Stuck, Outcome::Time})
        if (name == outcomeName(o)) {
            out = o;
            return true;
        }
    return false;
}

}  // namespace server
