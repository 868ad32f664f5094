// Game: the four bonuses, the hidden buttons, and the fades of removed cells and of the
// drawn path.
#include "audio/MSound.h"
#include "board/GL.h"
#include "board/Game.h"
#include "board/TileFeedback.h"
#include "data/Keys.h"
#include "data/LocalizationText.h"
#include "engine/BoxCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/base/Log.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/Motion.h"
#include "framework/VToast.h"
#include "model/Bonuses.h"
#include "model/MoveScan.h"

using namespace eng;

namespace {
constexpr const char* kBonuses[] = {"s_bonus1", "s_bonus2", "s_bonus3", "s_bonus4"};

GL* glOf(GameObject* o) {
    return require(require(o, "cell")->getComponent<GL>(), "GL of a cell");
}
}  // namespace

// The two flags are independent: pressable only switches the collider, while available only picks
// the alpha, 255 or 150. A bonus can therefore look dimmed and still take a press.
void Game::setBonus(const char* name, bool available, bool pressable) {
    GameObject* b = require(GF(name), name);
    require(b->getComponent<BoxCollider2D>(), std::string("collider of ") + name)
        ->setEnabled(pressable);
    VcolorSprite(b, kKeep, kKeep, kKeep, available ? 255 : 150);
}

bool Game::offered(model::Bonus b) const {
    // On a board with no move the hint can only take the money.
    return model::affordable(b, SCORE) && !(b == model::Bonus::Hint && noMoves_);
}

void Game::bonus_on() {
    using model::Bonus;
    // A bonus the money does not cover stays pressable, dimmed: pressed, it says its price.
    setBonus("s_bonus1", offered(Bonus::Hint), true);
    setBonus("s_bonus2", offered(Bonus::Bomb), true);
    setBonus("s_bonus3", offered(Bonus::Time), true);
    setBonus("s_bonus4", offered(Bonus::Shuffle), true);
    if (!play().plan.timed()) showClock();
}

// Locks all four buttons for half a second after a bonus is used. What comes back is worked out by
// bonus_on when the wait ends, so it follows the money and noMoves_ of that moment, not those at
// the press.
Routine Game::off_on() {
    for (const char* name : kBonuses)
        setBonus(name, false, false);
    co_await Wait(0.5f);
    bonus_on();
}

// Returns true when the caller must stop, so each bonus calls it before it notes, charges or
// changes anything. A hint refused for want of a move, with enough money, gets the sound and the
// shake but no toast about the price. The button may be null.
bool Game::refuseUnoffered(model::Bonus bonus, MButton* b) {
    if (offered(bonus)) return false;
    playSound("snd_off");
    // The press lit the button; it stays dimmed.
    if (b) VcolorSprite(b->gameObject(), kKeep, kKeep, kKeep, 150);
    if (b) startRoutine(shake(b->gameObject()), std::string("shake ") + b->gameObject()->name);
    if (!model::affordable(bonus, SCORE)) {
        std::string text = LocalizationText::GetText(kNeedsText);
        // The first '#' in the translated text marks where the price goes; a text without one is
        // shown as it stands.
        const size_t at = text.find('#');
        if (at != std::string::npos) text.replace(at, 1, std::to_string(model::price(bonus)));
        VToast::ShowToast(text);
    }
    return true;
}

Routine Game::shake(ObjRef button) {
    if (!button || motion::reduced()) co_return;  // the dimming says it alone
    // The offsets are all taken from this resting place, so they do not add up, and it is restored
    // at the end. Six steps of 0.04 s make about a quarter of a second of real time. The reference
    // is tested again after each wait because the button may have gone meanwhile.
    const Vec3 home = button->localPosition;
    for (float dx : {0.06f, -0.06f, 0.045f, -0.045f, 0.02f, -0.02f}) {
        if (!button) co_return;
        button->localPosition = {home.x + dx, home.y, home.z};
        co_await WaitRealtime(0.04f);
    }
    if (button) button->localPosition = home;
}

// Fades one cell and its s_luch child to nothing, then switches their renderers off. The cell's
// anima_on flag is the handshake between fades on the same cell: a new one clears it and waits
// twice the old one's step, giving the old loop a turn to see it before it is set again.
Routine Game::off_light(ObjRef ob) {
    if (!ob) co_return;
    GL* token = glOf(ob.get());
    Ref<GL> tok(token);
    if (token->anima_on) {
        token->anima_on = false;  // the running fade sees this and stops
        co_await Wait(0.02f);
        if (!tok) co_return;
    }
    tok->anima_on = true;
    auto setAlpha = [&](int level) {
        VcolorSprite(ob.get(), kKeep, kKeep, kKeep, level);
        if (GameObject* half = ob->child("s_luch")) VcolorSprite(half, kKeep, kKeep, kKeep, level);
    };
    setAlpha(255);
    int level = 255;
    for (;;) {
        if (!ob || !tok) co_return;
        if (level < 0) {
            require(ob->getComponent<SpriteRenderer>(), "renderer")->setEnabled(false);
            if (GameObject* half = ob->child("s_luch"))
                require(half->getComponent<SpriteRenderer>(), "s_luch renderer")->setEnabled(false);
            tok->anima_on = false;
            co_return;
        }
        if (!tok->anima_on) co_return;  // a newer fade took over
        // Linear at first, then faster: the alphas shown are 255, 243, 231, 219, 207, 156, 116,
        // 84, 58, 37, 20 and 7, and the next value, -5, ends the fade. Taking off a fifth never
        // goes below zero, so setAlpha gets no negative level.
        if (level < 200) level -= level / 5;
        setAlpha(level);
        co_await Wait(0.01f);
        if (tok && tok->active_on) {  // the cell was taken back onto the board
            tok->anima_on = false;
            co_return;
        }
        level -= 12;
    }
}

Routine Game::offer() {
    // The fade belongs to the path just drawn, even if a later search reuses the lists.
    std::vector<int> px = l_x, py = l_y;
    co_await Wait(0.01f);
    // Path points count from 1 on the board, with the border around it at 0 and at size + 1, while
    // m_ob counts from 0: px 3, py 1 is m_ob(0, 2). Border points are skipped here.
    for (size_t k = 0; k < px.size() && k < py.size(); ++k)
        if (py[k] >= 1 && py[k] <= y_size && px[k] >= 1 && px[k] <= x_size)
            startRoutine(off_light(m_ob(py[k] - 1, px[k] - 1)));
    // The border strips are faded whole, whichever of their cells the path used: strips 0 and 1
    // run along the columns, 2 and 3 along the rows.
    for (size_t k = 0; k < size_t(x_size); ++k) {
        startRoutine(off_light(m_ob_dop[0][k]));
        startRoutine(off_light(m_ob_dop[1][k]));
    }
    for (size_t k = 0; k < size_t(y_size); ++k) {
        startRoutine(off_light(m_ob_dop[2][k]));
        startRoutine(off_light(m_ob_dop[3][k]));
    }
}

void Game::bonusHint(MButton* b) {
    settleSlide();
    if (refuseUnoffered(model::Bonus::Hint, b)) return;
    noteBonus(model::Bonus::Hint);
    playSound("bs_find");
    // The hint does not go through play().bonus as the other three do, so its price is taken here.
    SCORE = model::afterPurchase(model::Bonus::Hint, SCORE, mode_god);
    getLabel("L_money")->text(std::to_string(SCORE));
    // The old selection gets its full alpha back before CLICK_1 is overwritten, since afterwards
    // nothing here would point to it.
    if (GameObject* sel = CLICK_1.get()) VcolorSprite(sel, kKeep, kKeep, kKeep, 255);
    // Tiles that slid since the last move check may have taken its pair apart: the pair
    // is looked for again on the board as it is.
    if (!play().rules->removalsOnlyOpen()) {
        model::MoveScanResult scan =
            model::scanMoves(play().board.cells(), play().board.padded(), l_x, l_y, play().rules);
        // A place is row * x_size + column: with 10 columns, 23 is row 2, column 3. A negative
        // result leaves the pair of the last move check in place.
        if (scan.PRO1 >= 0) {
            PRO1 = m_ob(scan.PRO1 / x_size, scan.PRO1 % x_size);
            PRO2 = m_ob(scan.PRO2 / x_size, scan.PRO2 % x_size);
        }
    }
    CLICK_1 = PRO1;
    CLICK_2 = PRO2;
    PUTIN(1);
    startRoutine(allturn(), "allturn");
    startRoutine(off_on(), "off_on");
}

void Game::bonusBomb(MButton* b) {
    settleSlide();
    if (refuseUnoffered(model::Bonus::Bomb, b)) return;
    noteBonus(model::Bonus::Bomb);
    playSound("bs_bomb");
    model::BonusResult bought = play().bonus(model::Bonus::Bomb, world().random);
    // With no pair removed there is nothing to fade or move, but the buttons still go through
    // their lock and refresh.
    if (!bought.removal) {
        startRoutine(off_on(), "off_on");
        return;
    }
    const model::Removal& pair = *bought.removal;
    int r = pair.a / x_size, c = pair.a % x_size;
    int i = pair.b / x_size, j = pair.b % x_size;
    // Both fades start while the cells are still active_on. That flag is tested only after a
    // fade's first wait, so it must be cleared below in this same call, or the fades would stop as
    // if the tiles had been taken back.
    startRoutine(off_light(m_ob(i, j)));
    startRoutine(off_light(m_ob(r, c)));
    if (TileFeedback* fb = TileFeedback::instance.get())
        fb->burst(m_ob(i, j).get(), m_ob(r, c).get());
    // The colliders go off at once, so a removed tile takes no press while it is still fading.
    require(m_ob(r, c)->getComponent<BoxCollider2D>(), "collider")->setEnabled(false);
    require(m_ob(i, j)->getComponent<BoxCollider2D>(), "collider")->setEnabled(false);
    glOf(m_ob(r, c).get())->active_on = false;
    glOf(m_ob(i, j).get())->active_on = false;
    Log::line("killwhile=" + std::to_string(bought.bombAttempt));
    startRoutine(allturn(), "allturn");
    noteChange();
    showChain(pair.step);
    showUndoButton();
    showMoves(pair.moved);
    startRoutine(off_on(), "off_on");
}

void Game::bonusTime(MButton* b) {
    if (!play().plan.timed()) return;  // Relaxed has no clock to add to
    if (refuseUnoffered(model::Bonus::Time, b)) return;
    // In the day's game this logs the bonus at the clock before the purchase; noteClock, after it,
    // logs the clock as the bonus left it. The two must stay on either side of play().bonus.
    noteBonus(model::Bonus::Time);
    playSound("bs_time");
    play().bonus(model::Bonus::Time, world().random);
    noteClock();
    noteChange();
    getLabel("L_money")->text(std::to_string(SCORE));
    if (TileFeedback* fb = TileFeedback::instance.get())
        fb->extraTime(GF("s_bonus3"), GF("bar_frame"));
    startRoutine(off_on(), "off_on");
}

void Game::bonusShuffle(MButton* b) {
    settleSlide();
    if (refuseUnoffered(model::Bonus::Shuffle, b)) return;
    noteBonus(model::Bonus::Shuffle);
    playSound("bs_refresh");
    // The day's game always asks for a reshuffle that can be cleared; elsewhere the stored setting
    // decides.
    const bool clearable = daily() || world().store().getInt(Keys::solvable) == 1;
    model::BonusResult bought = play().bonus(model::Bonus::Shuffle, world().random, clearable);
    if (clearable && !bought.reshuffleClears)
        Log::line("No reshuffle that can be cleared; keeping the last");
    const model::Reshuffle& plan = bought.reshuffle;
    noteChange();
    clearUndo();  // a removal taken back now would land on a board it never had
    TileFeedback* fb = TileFeedback::instance.get();
    if (fb) fb->beforeReshuffle();
    // The model has swapped the tiles; the cell objects follow.
    for (const model::Swap& s : plan.swaps) {
        // Swaps are applied in the order given, since a later one may name a place an earlier one
        // has already changed. Each must exchange three things together: the GL coordinates, the
        // position on screen and the m_ob slot. With 10 columns, 12 and 35 exchange row 1, column
        // 2 with row 3, column 5. If the coordinates lagged behind, notePutBack would log the
        // wrong tile.
        int r1 = s.a / x_size, c1 = s.a % x_size;
        int r2 = s.b / x_size, c2 = s.b % x_size;
        GameObject* a = m_ob(r1, c1).get();
        GameObject* b = m_ob(r2, c2).get();
        GL* ga = glOf(a);
        GL* gb = glOf(b);
        std::swap(ga->X, gb->X);
        std::swap(ga->Y, gb->Y);
        Vec3 pa = a->position(), pb = b->position();
        a->setPosition(pb);
        b->setPosition(pa);
        std::swap(m_ob(r1, c1), m_ob(r2, c2));
    }
    if (fb) fb->afterReshuffle();
    getLabel("L_money")->text(std::to_string(SCORE));
    startRoutine(allturn(), "allturn");
    Log::line("killwhile=" + std::to_string(plan.madeAt));
    startRoutine(off_on(), "off_on");
}

void Game::godPress(int which) {
    if (daily()) return;  // the day's game is played for a score
    (which == 1 ? god1 : god2) += 1;
    // Worked out afresh on each press and by exact counts: two presses of the first and five of
    // the second turn the mode on, and one more of either turns it off again. Any value of which
    // other than 1 counts as the second.
    mode_god = god1 == 2 && god2 == 5;
}
