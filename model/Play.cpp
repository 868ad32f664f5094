/*
 * Plays a level on the board: taps, bonuses, two clocks and undo share one score, selection and
 * combo. Matched taps, hints and bombs all end in remove(), which pushes the step that undo()
 * takes back. check() scans the board, keeps the pair it stopped on for the Hint bonus and settles
 * whether play goes on. deal() reads ico_count, so newGame() or beginLevel() has to set it first.
 */
#include "model/Play.h"

#include <algorithm>

#include "model/ClearableDeal.h"
#include "model/PathSearch.h"

namespace model {

void Play::newGame() {
    LEVEL = 1;
    SCORE = 0;
    combo = 0;
    ico_count = plan.kinds(1);
    timer1 = plan.fullTime(1);
    timer2 = kComboWindow;
    play_combo = false;
}

// SCORE and LEVEL carry over from the level before; the combo, both clocks, the selection and the
// undo steps do not.
void Play::beginLevel() {
    ico_count = plan.kinds(LEVEL);
    tim_count = plan.fullTime(LEVEL);
    timer1 = tim_count;
    timer2 = kComboWindow;
    combo = 0;
    play_combo = false;
    play_on = true;
    selected = -1;
    ended = false;
    undo_.clear();
}

Deal Play::deal(eng::Random& rnd, bool clearable, bool* clears) {
    Deal d = rules->deal(board.shape(), ico_count, rnd, clearable, clears);
    // Icon 0 marks a place dealt without a tile, which stays inactive.
    for (int n = 0; n < board.places(); ++n)
        board.set(n, d.icons[size_t(n)], d.icons[size_t(n)] != 0);
    selected = -1;
    undo_.clear();
    return d;
}

TapResult Play::tap(int place) {
    TapResult r;
    r.place = place;
    if (ended || !board.contains(place) || !board.at(place).active) return r;
    r.other = selected;
    if (selected == place) {
        selected = -1;
        r.kind = TapResult::Deselected;
        return r;
    }
    // With no live selection, or one of another icon, the tapped tile becomes the selection and
    // nothing is refused.
    if (selected < 0 || !board.contains(selected) || !board.at(selected).active ||
        board.at(selected).icon != board.at(place).icon) {
        selected = place;
        r.kind = TapResult::Selected;
        return r;
    }
    const int first = selected;
    // Dropped before the path is tried, so a refused pair leaves nothing selected.
    selected = -1;
    reservePaths();
    if (!rules->join(board.padded(), board.paddedCol(first), board.paddedRow(first),
                     board.paddedCol(place), board.paddedRow(place), l_x, l_y)) {
        r.kind = TapResult::Refused;
        return r;
    }
    r.kind = TapResult::Removed;
    // The path lists are passed as copies, so the members keep the room reserved for later
    // searches.
    r.removal = remove(first, place, false, l_x, l_y);
    return r;
}

void Play::reservePaths() {
    if (l_x.capacity() < pathCapacity(board.padded())) {
        l_x.reserve(pathCapacity(board.padded()));
        l_y.reserve(pathCapacity(board.padded()));
    }
}

Removal Play::remove(int a, int b, bool byBomb, std::vector<int> l_x, std::vector<int> l_y) {
    Removal out;
    out.a = a;
    out.b = b;
    out.l_x = std::move(l_x);
    out.l_y = std::move(l_y);
    // The step has to be filled before the tiles are taken and the chain is scored, since both
    // overwrite what it saves.
    UndoStep s;
    s.a = a;
    s.b = b;
    s.score = SCORE;
    s.combo = combo;
    s.playCombo = play_combo;
    s.timer2 = timer2;
    s.iconA = board.at(a).icon;
    s.iconB = board.at(b).icon;
    board.take(a);
    board.take(b);
    rules->afterRemoval(board, a, b, out.moved);
    out.step = chain(byBomb);
    // Records what the score really changed by, which is the amount undo() subtracts.
    s.points = SCORE - s.score;
    s.moved = out.moved;
    undo_.push(s);
    if (selected == a || selected == b) selected = -1;
    return out;
}

// Without a restart of the window, timer2 and play_combo stay as they were.
ChainStep Play::chain(bool byBomb) {
    ChainStep step = chainStep(combo, byBomb);
    combo = step.combo;
    if (step.restartWindow) {
        timer2 = kComboWindow;
        play_combo = true;
    }
    SCORE = addMoney(SCORE, step.points);
    return step;
}

BonusResult Play::bonus(Bonus b, eng::Random& rnd, bool clearable) {
    BonusResult r;
    if (ended || !affordable(b, SCORE)) return r;
    r.bought = true;
    const int before = SCORE;
    SCORE = afterPurchase(b, SCORE, mode_god);
    r.price = before - SCORE;
    switch (b) {
        // Plays the pair from the last check() as two taps, so it passes the same path test. The
        // price is already paid, even if no pair goes, and the player's own selection is lost.
        case Bonus::Hint: {
            // The probed pair may be one the player took a moment ago.
            if (board.contains(PRO1) && board.contains(PRO2) && PRO1 != PRO2 &&
                board.at(PRO1).active && board.at(PRO2).active) {
                selected = PRO1;
                TapResult t = tap(PRO2);
                if (t.kind == TapResult::Removed) r.removal = std::move(t.removal);
            }
            selected = -1;
            break;
        }
        case Bonus::Bomb: {
            BombPick pick = bombPair(board.cells(), rnd, board.rows(), board.cols());
            r.bombAttempt = pick.attempt;
            if (pick.found) r.removal = remove(pick.first, pick.partner, true);
            break;
        }
        case Bonus::Time:
            timer1 = withExtraTime(timer1);
            break;
        case Bonus::Shuffle: {
            // The reshuffle works on a copy, which is then written back place by place.
            std::vector<CellState> cells(board.cells().begin(), board.cells().end());
            if (clearable) {
                ClearableReshuffle c =
                    reshuffleClearable(cells, rnd, board.rows(), board.cols(), rules);
                r.reshuffle = std::move(c.plan);
                r.reshuffleClears = c.clears;
            } else {
                r.reshuffle = reshuffle(cells, rnd, board.rows(), board.cols());
            }
            for (int n = 0; n < board.places(); ++n)
                board.set(n, cells[size_t(n)].icon, cells[size_t(n)].active);
            selected = -1;
            undo_.clear();  // a removal taken back now would land on a board it never had
            break;
        }
    }
    return r;
}

TickResult Play::tick(float dt) {
    TickResult r;
    if (!play_on) return r;
    // A pace below 1 counts as 1. At pace 2, a dt of 0.5 takes 0.25 off timer1, while the combo
    // window below loses the full 0.5.
    if (plan.timed()) timer1 -= dt / std::max(clockPace, 1.0f);
    if (plan.timed() && clockRanOut(timer1)) {
        play_on = false;
        if (!ended) {
            ended = true;
            r.lostByTime = true;
        }
    }
    if (play_combo) {
        timer2 -= dt;
        if (timer2 <= 0) {
            combo = 0;
            play_combo = false;
            r.chainEnded = true;
        }
    }
    return r;
}

std::optional<UndoStep> Play::undo() {
    if (!canUndo()) return std::nullopt;
    UndoStep s = *undo_.pop();
    // The rules' movement is taken back first, newest first, then the pair returns.
    for (auto it = s.moved.rbegin(); it != s.moved.rend(); ++it) {
        // With moves 5 to 9, then 1 to 5, the tile on 5 goes back to 1 before the one on 9 returns
        // to 5; the other order would overwrite it.
        CellState t = board.at(it->to);
        board.set(it->to, 0, false);
        board.set(it->from, t.icon, t.active);
    }
    // The pair returns last because slid tiles may have stood on its places.
    if (board.contains(s.a)) board.set(s.a, s.iconA, true);
    if (board.contains(s.b)) board.set(s.b, s.iconB, true);
    // Subtracts the step's points instead of restoring s.score, so money spent since stays spent:
    // 100 plus 20, less a bonus of 50, goes from 70 to 50.
    SCORE = addMoney(SCORE, -int64_t(s.points));
    combo = s.combo;
    play_combo = s.playCombo;
    timer2 = s.timer2;
    selected = -1;
    return s;
}

MoveOutcome Play::check(MoveScanResult* out) {
    reservePaths();
    MoveScanResult scan = scanMoves(board.cells(), board.padded(), l_x, l_y, rules);
    if (out) *out = scan;
    // A scan that probed nothing leaves the earlier pair in place, which is why the Hint bonus
    // tests both tiles again.
    if (scan.PRO1 >= 0) {
        PRO1 = scan.PRO1;
        PRO2 = scan.PRO2;
    }
    turn_on = scan.turn_on;
    MoveOutcome o = moveOutcome(scan, SCORE);
    switch (o) {
        case MoveOutcome::Wins:
            if (!ended) {
                ended = true;
                play_on = false;
            }
            break;
        case MoveOutcome::PlayOn:
            break;
        // Stops both clocks through play_on but leaves ended unset, so bonus() can still be
        // bought, unlike after a loss.
        case MoveOutcome::NoMoves:
            play_on = false;
            break;
        case MoveOutcome::Lose:
            play_on = false;
            ended = true;
            break;
    }
    return o;
}

}  // namespace model
