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

void Game::clearUndo() {
    play().undo_.clear();
    showUndoButton();
}

void Game::showUndoButton() {
    // The button is dimmed while there is nothing to take back.
    if (GameObject* b = undoButton_.get(world()))
        VcolorSprite(b, kKeep, kKeep, kKeep, play().undo_.empty() ? 150 : 255);
}

bool Game::canUndo() const {
    // Only on a board in play: not paused, not won or lost, no panel over it.
    return !play().undo_.empty() && !boardEnded_ && World::current().time.timeScale != 0 &&
           !shown(pauselayer) && !shown(endlayer) && !shown(winlayer) && !shown(loselayer);
}

void Game::undo() {
    settleSlide();
    if (!canUndo()) return;
    noteUndo();
    // The model takes the step back (tiles, chain, the removal's money); the cells follow.
    model::UndoStep s = *play().undo();
    noteChange();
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
    }
    // The places the movement changed are as they were before the removal.
    for (const model::TileMove& m : s.moved) {
        refreshPlace(m.from);
        refreshPlace(m.to);
    }
    if (!s.moved.empty()) {
        refreshPlace(s.a);
        refreshPlace(s.b);
    }
    if (GameObject* bar = ob_timer2.get()) bar->localScale = {play().comboBarLength(), 1, 1};
    getLabel("L_money")->text(std::to_string(SCORE));
    getLabel("L_combo")->text(combo >= 2 ? chainText(combo) : "");
    bonus_on();
    showUndoButton();
    startRoutine(allturn(), "allturn");
}
