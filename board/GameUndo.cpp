// Game: taking back removals. A step puts the pair back in its cells (icon, renderer,
// collider, the padded grid) and the combo to what it was before it; the money loses
// only what the removal brought, so whatever a bonus cost stays paid and a bonus bought
// since is not refunded. The level clock runs on.
#include "board/GL.h"
#include "board/Game.h"
#include "engine/BoxCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "framework/MLabel.h"

using namespace eng;

model::UndoStep Game::stateBefore() const {
    model::UndoStep s;
    s.score = SCORE;
    s.combo = combo;
    s.playCombo = play_combo;
    s.timer2 = timer2;
    if (GameObject* bar = ob_timer2.get()) s.comboBar = bar->localScale.x;
    return s;
}

void Game::recordRemoval(GameObject* a, GameObject* b, const model::UndoStep& before) {
    model::UndoStep s = before;
    const GL* ga = require(a->getComponent<GL>(), "GL of a cell");
    const GL* gb = require(b->getComponent<GL>(), "GL of a cell");
    s.a = ga->Y * x_size + ga->X;
    s.b = gb->Y * x_size + gb->X;
    s.points = SCORE - before.score;
    play().undo_.push(std::move(s));
    showUndoButton();
}

void Game::clearUndo() {
    play().undo_.clear();
    showUndoButton();
}

void Game::showUndoButton() {
    // The button is dimmed while there is nothing to take back.
    if (GameObject* b = GF("B_undo"))
        VcolorSprite(b, kKeep, kKeep, kKeep, play().undo_.empty() ? 150 : 255);
}

bool Game::canUndo() const {
    // Only on a board in play: not paused, not won or lost, no panel over it.
    return !play().undo_.empty() && !boardEnded_ && World::current().time.timeScale != 0 &&
           !shown(pauselayer) && !shown(endlayer) && !shown(winlayer) && !shown(loselayer);
}

void Game::undo() {
    if (!canUndo()) return;
    model::UndoStep s = *play().undo_.pop();
    for (int place : {s.a, s.b}) {
        GameObject* o = m_ob(place / x_size, place % x_size).get();
        if (!o) continue;
        GL* g = require(o->getComponent<GL>(), "GL of a cell");
        g->active_on = true;
        g->anima_on = false;  // a fade still running on it stops
        auto* r = require(o->getComponent<SpriteRenderer>(), "cell renderer");
        if (g->icon >= 1 && size_t(g->icon) <= l_icon.size())
            r->sprite = l_icon[size_t(g->icon - 1)];
        r->setEnabled(true);
        require(o->getComponent<BoxCollider2D>(), "cell collider")->setEnabled(true);
        o->setRotation(0);  // the path's end piece may have turned it
        VcolorSprite(o, kKeep, kKeep, kKeep, 255);
        if (GameObject* half = o->child("s_luch"))
            if (auto* hr = half->getComponent<SpriteRenderer>()) hr->setEnabled(false);
        m_pole(g->Y + 1, g->X + 1) = g->icon;
    }
    SCORE = model::addMoney(SCORE, -int64_t(s.points));
    combo = s.combo;
    play_combo = s.playCombo;
    timer2 = s.timer2;
    if (GameObject* bar = ob_timer2.get()) bar->localScale = {s.comboBar, 1, 1};
    getLabel("L_money")->text(std::to_string(SCORE));
    getLabel("L_combo")->text(combo >= 2 ? chainText(combo) : "");
    bonus_on();
    showUndoButton();
    startRoutine(allturn(), "allturn");
}
