// Game: the four bonuses, the hidden buttons, and the fades of removed cells and of the
// drawn path.
#include "audio/MSound.h"
#include "board/GL.h"
#include "board/Game.h"
#include "engine/BoxCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/base/Log.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "level/LevelRules.h"

using namespace eng;

namespace {
constexpr const char* kBonuses[] = {"s_bonus1", "s_bonus2", "s_bonus3", "s_bonus4"};

GL* glOf(GameObject* o) {
    return require(require(o, "cell")->getComponent<GL>(), "GL of a cell");
}
}  // namespace

// An unavailable bonus loses its collider and is dimmed to alpha 150; 777 is VLab::kKeep, so its
// colour stays.
void Game::setBonus(const char* name, bool available) {
    GameObject* b = require(GF(name), name);
    require(b->getComponent<BoxCollider2D>(), std::string("collider of ") + name)
        ->setEnabled(available);
    VcolorSprite(b, 777, 777, 777, available ? 255 : 150);
}

// The limits equal the amounts the bonus handlers below take from SCORE. A SCORE of 2500 enables
// the first two and leaves the other two off.
void Game::bonus_on() {
    setBonus("s_bonus1", SCORE >= 1000);
    setBonus("s_bonus2", SCORE >= 2000);
    bool rich = SCORE >= 3000;
    setBonus("s_bonus3", rich);
    setBonus("s_bonus4", rich);
}

// Run by the bonus handlers after they have changed SCORE: all four buttons are blocked for half a
// second, then bonus_on judges them by the SCORE of that moment.
Routine Game::off_on() {
    for (const char* name : kBonuses)
        setBonus(name, false);
    co_await Wait(0.5f);
    bonus_on();
}

// Fades a cell and its s_luch child, if it has one, then switches their renderers off. anima_on on
// the cell's GL tells whether a fade is running and lets a newer call stop an older one. The
// object and its GL are checked again after each wait, since either may be gone by then.
Routine Game::off_light(ObjRef ob) {
    if (!ob) co_return;
    GL* token = glOf(ob.get());
    Ref<GL> tok(token);
    if (token->anima_on) {
        token->anima_on = false;  // the running fade sees this and stops
        // Longer than the 0.01 s step of the running fade, to give it a pass in which to see the
        // cleared flag before the flag is set again below; without the wait both fades would go on
        // side by side.
        co_await Wait(0.02f);
        if (!tok) co_return;
    }
    tok->anima_on = true;
    auto setAlpha = [&](int level) {
        VcolorSprite(ob.get(), 777, 777, 777, level);
        if (GameObject* half = ob->child("s_luch")) VcolorSprite(half, 777, 777, 777, level);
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
        // Below 200 the fade speeds up by a fifth of the level per pass. The alphas drawn are 255,
        // 243, 231, 219, 207, 156, 116, 84, 58, 37, 20 and 7; the next level is -5, which ends the
        // fade.
        if (level < 200) level -= level / 5;
        setAlpha(level);
        co_await Wait(0.01f);
        level -= 12;
    }
}

Routine Game::offer() {
    // The fade belongs to the path just drawn, even if a later search reuses the lists.
    std::vector<int> px = l_x, py = l_y;
    co_await Wait(0.01f);
    // Path points count from 1 and may lie outside the board, where m_ob has no cell. Point x = 1,
    // y = 1 fades m_ob(0, 0), while x = 11 or y = 0 is skipped.
    for (size_t k = 0; k < px.size() && k < py.size(); ++k)
        if (py[k] >= 1 && py[k] <= 7 && px[k] >= 1 && px[k] <= 10)
            startRoutine(off_light(m_ob(py[k] - 1, px[k] - 1)));
    // These outer objects are all sent to fade whichever way the path went; off_light returns at
    // once for an empty reference.
    for (size_t k = 0; k < 10; ++k) {
        startRoutine(off_light(m_ob_dop[0][k]));
        startRoutine(off_light(m_ob_dop[1][k]));
    }
    for (size_t k = 0; k < 7; ++k) {
        startRoutine(off_light(m_ob_dop[2][k]));
        startRoutine(off_light(m_ob_dop[3][k]));
    }
}

void Game::bonusHint(MButton*) {
    playSound("bs_find");
    if (!mode_god) SCORE -= 1000;
    getLabel("L_money")->text(std::to_string(SCORE));
    // The player's earlier selection gets its full alpha back before CLICK_1 is overwritten, as
    // the reference to it is lost after that.
    if (GameObject* sel = CLICK_1.get()) VcolorSprite(sel, 777, 777, 777, 255);
    CLICK_1 = PRO1;
    CLICK_2 = PRO2;
    PUTIN(1);
    startRoutine(allturn(), "allturn");
    startRoutine(off_on(), "off_on");
}

void Game::bombComboStep() {
    // Unlike a tapped pair, a first removal by the bomb starts no window, and the second
    // plays no pop-up.
    combo = level::nextCount(combo);
    if (combo >= 2) showChain();
    scoreAndSound();
}

// Draws a random active cell, then scans the board in order for another active cell with the same
// icon and removes both. A draw that hits a removed cell or finds no partner is repeated, and the
// limit ends the search on a board without a pair.
void Game::bonusBomb(MButton*) {
    playSound("bs_bomb");
    if (!mode_god) SCORE -= 2000;
    Random& rnd = world().random;
    bool removed = false;
    for (int n = 0; n < 999999 && !removed; ++n) {
        int c = rnd.range(0, 10);
        int r = rnd.range(0, 7);
        GL* first = glOf(m_ob(r, c).get());
        if (!first->active_on) continue;
        for (int i = 0; i < y_size && !removed; ++i)
            for (int j = 0; j < x_size && !removed; ++j) {
                if (i == r && j == c) continue;
                GL* g = glOf(m_ob(i, j).get());
                if (!g->active_on || g->icon != first->icon) continue;
                // m_pole indices run one higher than those of m_ob. The 0 here and active_on =
                // false below must go together, as both record that the cell is gone.
                m_pole(i + 1, j + 1) = 0;
                m_pole(r + 1, c + 1) = 0;
                startRoutine(off_light(m_ob(i, j)));
                startRoutine(off_light(m_ob(r, c)));
                require(m_ob(r, c)->getComponent<BoxCollider2D>(), "collider")->setEnabled(false);
                require(m_ob(i, j)->getComponent<BoxCollider2D>(), "collider")->setEnabled(false);
                first->active_on = false;
                g->active_on = false;
                Log::line("killwhile=" + std::to_string(n));
                removed = true;
            }
    }
    if (!removed) {
        startRoutine(off_on(), "off_on");
        return;
    }
    startRoutine(allturn(), "allturn");
    bombComboStep();
    startRoutine(off_on(), "off_on");
}

void Game::bonusTime(MButton*) {
    playSound("bs_time");
    if (!mode_god) SCORE -= 3000;
    getLabel("L_money")->text(std::to_string(SCORE));
    timer1 += 60;
    startRoutine(off_on(), "off_on");
}

// Makes up to 41 random swaps between active cells, so removed cells keep their places. Drawing
// the same cell twice changes nothing but still counts as a swap; the try limit ends the loop when
// too few active cells turn up.
void Game::bonusShuffle(MButton*) {
    playSound("bs_refresh");
    if (!mode_god) SCORE -= 3000;
    Random& rnd = world().random;
    int swaps = 0;
    int madeAt = 99999;
    for (int n = 0; n < 99999; ++n) {
        int c1 = rnd.range(0, 10);
        int r1 = rnd.range(0, 7);
        int c2 = rnd.range(0, 10);
        int r2 = rnd.range(0, 7);
        GameObject* a = m_ob(r1, c1).get();
        GameObject* b = m_ob(r2, c2).get();
        GL* ga = glOf(a);
        GL* gb = glOf(b);
        if (!ga->active_on || !gb->active_on) continue;
        // Four records of a cell's place move together: the m_pole value, X and Y, the world
        // position and the m_ob slot. Swapping cells (0, 0) and (2, 3) exchanges m_pole(1, 1) with
        // m_pole(3, 4); leaving one record out would make the board disagree with what is drawn.
        std::swap(m_pole(r1 + 1, c1 + 1), m_pole(r2 + 1, c2 + 1));
        std::swap(ga->X, gb->X);
        std::swap(ga->Y, gb->Y);
        Vec3 pa = a->position(), pb = b->position();
        a->setPosition(pb);
        b->setPosition(pa);
        std::swap(m_ob(r1, c1), m_ob(r2, c2));
        if (++swaps == 41) {
            getLabel("L_money")->text(std::to_string(SCORE));
            madeAt = n;
            break;
        }
    }
    getLabel("L_money")->text(std::to_string(SCORE));
    startRoutine(allturn(), "allturn");
    Log::line("killwhile=" + std::to_string(madeAt));
    startRoutine(off_on(), "off_on");
}

// The mode holds only while the counts are exactly 2 and 5, in whatever order they were reached;
// one more press of either turns it off. While it is on, bonuses take nothing from SCORE.
void Game::godPress(int which) {
    (which == 1 ? god1 : god2) += 1;
    mode_god = god1 == 2 && god2 == 5;
}
