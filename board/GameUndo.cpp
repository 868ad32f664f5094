// Game: taking back removals. A step puts the pair back in its cells (icon, renderer,
// collider, the padded grid) and the money and combo to what they were before it; the
// level clock runs on, and whatever a bonus cost stays paid.
#include "board/GL.h"
#include "board/Game.h"
#include "engine/BoxCollider2D.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "framework/MLabel.h"

using namespace eng;

void Game::recordRemoval(GameObject* a, GameObject* b) {
    board::UndoStep s;
    s.a = a;
    s.b = b;
    s.score = SCORE;
    s.combo = combo;
    s.playCombo = play_combo;
    s.timer2 = timer2;
    if (GameObject* bar = ob_timer2.get()) s.comboBar = bar->localScale.x;
    undo_.push(std::move(s));
    showUndoButton();
}

void Game::clearUndo() {
    undo_.clear();
    showUndoButton();
}

void Game::showUndoButton() {
    // The button is dimmed while there is nothing to take back.
    if (GameObject* b = GF("B_undo"))
        VcolorSprite(b, kKeep, kKeep, kKeep, undo_.empty() ? 150 : 255);
}

bool Game::canUndo() const {
    // Only on a board in play: not paused, not won or lost, no panel over it.
    return !undo_.empty() && !boardEnded_ && World::current().time.timeScale != 0 &&
           !shown(pauselayer) && !shown(endlayer) && !shown(winlayer) && !shown(loselayer);
}

void Game::undo() {
    if (!canUndo()) return;
    board::UndoStep s = *undo_.pop();
    for (GameObject* o : {s.a.get(), s.b.get()}) {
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
    SCORE = s.score;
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
