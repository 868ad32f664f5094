#include "server/RulesReplayer.h"

#include <cmath>

#include "engine/base/Random.h"
#include "model/Bonuses.h"
#include "model/ClearableDeal.h"
#include "model/Grid.h"
#include "model/LevelEnd.h"
#include "model/LevelRules.h"
#include "model/MoveScan.h"
#include "model/PathSearch.h"
#include "server/DailyDeal.h"

namespace server {

struct RulesReplayer::Dealt {
    uint64_t seed = 0;
    int kinds = 0;
    std::vector<model::CellState> cells;
    eng::Random rnd;  // as the deal left it
};

namespace {

// Days of deals kept: yesterday, today and tomorrow of each mode.
constexpr size_t kDealsKept = 8;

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

struct Removal {
    int a = 0, b = 0;
    int64_t points = 0;
    int combo = 0;  // the chain before it
    bool playCombo = false;
    int64_t windowLeftMs = 0;
};

class Play {
  public:
    Play(const DailyParams& p, const RulesReplayer::Dealt& d)
        : cols_(p.cols), cells_(d.cells), pole_(p.rows + 2, p.cols + 2, 0), rnd_(d.rnd) {
        money_ = std::max(p.startMoney, 0);
        clockMs_ = std::llround(double(p.clockSeconds) * 1000.0);
        fillPole();
        lx_.reserve(model::pathCapacity(pole_));
        ly_.reserve(model::pathCapacity(pole_));
        evaluate(0);
    }

    // Applies one move; the reason when it breaks a rule.
    std::string apply(const Move& m) {
        if (state_ == State::Won || state_ == State::Lost)
            return "the game had already ended (" +
                   std::string(state_ == State::Won ? "won" : "stuck") + " at " +
                   std::to_string(endAtMs_) + " ms)";
        if (m.ms >= clockEndMs())
            return "at " + std::to_string(m.ms) + " ms, after the clock ran out at " +
                   std::to_string(clockEndMs()) + " ms";
        if (playCombo_ && m.ms >= windowEndMs_) {
            combo_ = 0;
            playCombo_ = false;
        }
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

    enum class State { Playing, StuckRich, Won, Lost };
    State state() const { return state_; }
    int64_t clockEndMs() const { return clockMs_ + 60000 * int64_t(timeBonuses_); }
    int64_t endAtMs() const { return endAtMs_; }
    int money() const { return money_; }
    int bonuses() const { return bonuses_; }
    int bestCombo() const { return bestCombo_; }
    int tilesLeft() const {
        int n = 0;
        for (const auto& c : cells_)
            n += c.active;
        return n;
    }
    int failedPairs() const { return failedPairs_; }
    int firstFailedPairMove() const { return firstFailedPair_; }
    void setMoveIndex(int i) { moveIndex_ = i; }

  private:
    std::string tap(const Move& m) {
        if (lastTapMs_ >= 0 && m.ms - lastTapMs_ < kMinTapGapMs)
            return "taps " + std::to_string(m.ms - lastTapMs_) + " ms apart (at least " +
                   std::to_string(kMinTapGapMs) + ")";
        lastTapMs_ = m.ms;
        if (m.row < 0 || m.col < 0 || m.row >= pole_.rows() - 2 || m.col >= cols_)
            return "tap outside the board (row " + std::to_string(m.row) + ", column " +
                   std::to_string(m.col) + ")";
        int c = m.row * cols_ + m.col;
        if (!cells_[size_t(c)].active)
            return "tap on an empty place (row " + std::to_string(m.row) + ", column " +
                   std::to_string(m.col) + ")";
        if (selected_ < 0 || cells_[size_t(selected_)].icon != cells_[size_t(c)].icon) {
            selected_ = c;
            return "";
        }
        if (selected_ == c) {
            selected_ = -1;
            return "";
        }
        int a = selected_;
        selected_ = -1;
        if (joins(a, c)) {
            remove(a, c, false, m.ms);
        } else {
            if (firstFailedPair_ < 0) firstFailedPair_ = moveIndex_;
            ++failedPairs_;
        }
        evaluate(m.ms);
        return "";
    }

    std::string bonus(const Move& m) {
        if (lastBonusMs_ >= 0 && m.ms - lastBonusMs_ < kBonusBlockMs)
            return "a bonus " + std::to_string(m.ms - lastBonusMs_) +
                   " ms after the last (they are blocked for " + std::to_string(kBonusBlockMs) +
                   " ms)";
        model::Bonus b = bonusOf(m.bonus);
        if (!model::affordable(b, money_))
            return "a bonus without the money (" + std::to_string(money_) + ", it costs " +
                   std::to_string(model::price(b)) + ")";
        lastBonusMs_ = m.ms;
        money_ = model::afterPurchase(b, money_, false);
        ++bonuses_;
        selected_ = -1;
        switch (b) {
            case model::Bonus::Hint: {
                model::MoveScanResult scan = model::scanMoves(cells_, pole_, lx_, ly_);
                if (scan.turn_on) remove(scan.PRO1, scan.PRO2, false, m.ms);
                evaluate(m.ms);
                break;
            }
            case model::Bonus::Bomb: {
                model::BombPick pick = model::bombPair(cells_, rnd_);
                if (pick.found) {
                    remove(pick.first, pick.partner, true, m.ms);
                    evaluate(m.ms);
                }
                break;
            }
            case model::Bonus::Time:
                ++timeBonuses_;
                break;
            case model::Bonus::Shuffle:
                model::reshuffleClearable(cells_, rnd_);
                fillPole();
                undo_.clear();
                evaluate(m.ms);
                break;
        }
        return "";
    }

    std::string undo(const Move& m) {
        if (undo_.empty()) return "undo with nothing to take back";
        Removal r = undo_.back();
        // Money below the points means they were spent: taking back less would let the
        // pair earn them again for free.
        if (money_ < r.points)
            return "undo of a removal whose " + std::to_string(r.points) + " points were spent (" +
                   std::to_string(money_) + " left)";
        undo_.pop_back();
        for (int c : {r.a, r.b}) {
            cells_[size_t(c)].active = true;
            pole_(c / cols_ + 1, c % cols_ + 1) = cells_[size_t(c)].icon;
        }
        money_ -= int(r.points);
        combo_ = r.combo;
        playCombo_ = r.playCombo;
        windowEndMs_ = m.ms + r.windowLeftMs;
        evaluate(m.ms);
        return "";
    }

    bool joins(int a, int b) {
        return model::findPath(pole_, a % cols_ + 1, a / cols_ + 1, b % cols_ + 1, b / cols_ + 1,
                               lx_, ly_);
    }

    void remove(int a, int b, bool byBomb, int64_t ms) {
        Removal r{a, b, 0, combo_, playCombo_, playCombo_ ? windowEndMs_ - ms : 0};
        for (int c : {a, b}) {
            cells_[size_t(c)].active = false;
            pole_(c / cols_ + 1, c % cols_ + 1) = 0;
        }
        model::ChainStep s = model::chainStep(combo_, byBomb);
        combo_ = s.combo;
        if (s.restartWindow) {
            playCombo_ = true;
            windowEndMs_ = ms + std::llround(double(model::kComboWindow) * 1000.0);
        }
        int before = money_;
        money_ = model::addMoney(money_, s.points);
        r.points = money_ - before;
        bestCombo_ = std::max(bestCombo_, combo_);
        undo_.push_back(r);
    }

    void evaluate(int64_t ms) {
        model::MoveScanResult scan = model::scanMoves(cells_, pole_, lx_, ly_);
        switch (model::moveOutcome(scan, money_)) {
            case model::MoveOutcome::Wins:
                state_ = State::Won;
                endAtMs_ = ms;
                break;
            case model::MoveOutcome::PlayOn:
                state_ = State::Playing;
                break;
            case model::MoveOutcome::NoMoves:
                state_ = State::StuckRich;
                break;
            case model::MoveOutcome::Lose:
                state_ = State::Lost;
                endAtMs_ = ms;
                break;
        }
    }

    void fillPole() {
        for (size_t n = 0; n < cells_.size(); ++n)
            pole_(int(n) / cols_ + 1, int(n) % cols_ + 1) = cells_[n].active ? cells_[n].icon : 0;
    }

    int cols_;
    std::vector<model::CellState> cells_;
    model::Grid<int> pole_;
    eng::Random rnd_;
    std::vector<int> lx_, ly_;
    int money_ = 0;
    int64_t clockMs_ = 0;
    int timeBonuses_ = 0;
    int combo_ = 0;
    bool playCombo_ = false;
    int64_t windowEndMs_ = 0;
    int bestCombo_ = 0;
    int bonuses_ = 0;
    int selected_ = -1;
    int64_t lastTapMs_ = -1;
    int64_t lastBonusMs_ = -1;
    std::vector<Removal> undo_;
    State state_ = State::Playing;
    int64_t endAtMs_ = 0;
    int failedPairs_ = 0;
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
            if (d->seed == p.seed && d->kinds == p.kinds) return d;
    }
    // Dealt outside the lock: two threads may deal the same day once each, never wrongly.
    auto d = std::make_shared<Dealt>();
    d->seed = p.seed;
    d->kinds = p.kinds;
    d->rnd.seed(p.seed);
    model::ClearableDeal deal = model::dealClearable(p.rows, p.cols, p.kinds, d->rnd);
    d->cells.resize(deal.deal.icons.size());
    for (size_t n = 0; n < d->cells.size(); ++n)
        d->cells[n] = {deal.deal.icons[n], deal.deal.icons[n] != 0};
    std::lock_guard<std::mutex> lock(mutex_);
    deals_.push_front(d);
    if (deals_.size() > kDealsKept) deals_.pop_back();
    return d;
}

Verdict RulesReplayer::replay(const DailyParams& p, const GameLog& log) {
    if (!p.replayable) return refuse("games of mode " + p.mode + " cannot be verified here yet");
    // The bomb and the reshuffle know only the classic board.
    if (p.rows != model::kRows || p.cols != model::kColumns)
        return refuse("a board of " + std::to_string(p.cols) + " x " + std::to_string(p.rows) +
                      " is not one these rules know");
    if (p.kinds < 1 || p.kinds > model::kMostKinds || !std::isfinite(p.clockSeconds) ||
        p.clockSeconds <= 0)
        return refuse("the day's parameters are out of range");
    if (log.moves.size() > size_t(kMaxMoves))
        return refuse("a log of " + std::to_string(log.moves.size()) + " moves (at most " +
                      std::to_string(kMaxMoves) + ")");
    std::shared_ptr<const Dealt> dealt = dealFor(p);
    Play play(p, *dealt);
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
    Outcome reached;
    switch (play.state()) {
        case Play::State::Won:
            reached = Outcome::Won;
            break;
        case Play::State::Lost:
            reached = Outcome::Stuck;
            break;
        default:
            if (log.endMs < play.clockEndMs())
                return refuse("the log stops at " + std::to_string(log.endMs) + " ms with " +
                              std::to_string(play.tilesLeft()) + " tiles on the board and " +
                              std::to_string(play.clockEndMs() - log.endMs) +
                              " ms on the clock: the game had not ended" +
                              (play.firstFailedPairMove() >= 0
                                   ? " (the pair of move " +
                                         std::to_string(play.firstFailedPairMove()) +
                                         " did not join)"
                                   : ""));
            reached = Outcome::Time;
            break;
    }
    if (log.endMs > play.clockEndMs() + kEndSlackMs)
        return refuse("a game of " + std::to_string(log.endMs) + " ms, longer than its clock (" +
                      std::to_string(play.clockEndMs()) + " ms)");
    if (reached != log.outcome)
        return refuse(std::string("the log says ") + outcomeName(log.outcome) +
                      " but the game ended " + outcomeName(reached) +
                      (play.firstFailedPairMove() >= 0
                           ? " (the pair of move " + std::to_string(play.firstFailedPairMove()) +
                                 " did not join)"
                           : ""));
    Verdict v;
    v.ok = true;
    v.outcome = reached;
    v.score = play.money();
    v.timeLeftMs = reached == Outcome::Time ? 0 : play.clockEndMs() - play.endAtMs();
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
