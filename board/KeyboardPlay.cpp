#include "board/KeyboardPlay.h"

#include <algorithm>

#include "board/GL.h"
#include "board/Game.h"
#include "engine/BoxCollider2D.h"
#include "engine/World.h"
#include "framework/ButtonFocus.h"
#include "model/BoardLayout.h"

using namespace eng;

void KeyboardPlay::update() {
    World& w = world();
    Game* g = Game::instance.get();
    GameObject* h = highlight.get();
    if (!g || !h || g->m_ob.rows() == 0) return;
    // A board smaller than the last one keeps the highlight on it.
    row = std::clamp(row, 0, g->y_size - 1);
    col = std::clamp(col, 0, g->x_size - 1);
    Input& in = w.input;
    int dc = in.pending(Key::Right) - in.pending(Key::Left);
    int dr = in.pending(Key::Down) - in.pending(Key::Up);
    bool arrow = dc || dr;
    if (!shown && !arrow) return;  // nothing to do for a player who never used the keys
    // Only when a tap at the cell would reach the board.
    GameObject* cell = g->m_ob(row, col).get();
    Vec3 at = cell ? cell->position() : Vec3{};
    BoxCollider2D* top = w.colliderAt({at.x, at.y});
    bool blocked = w.time.timeScale == 0 || (top && !top->gameObject()->getComponent<GL>());
    if (arrow && !blocked) {
        in.take(*in.pendingKey());
        if (shown) {
            // On a turned board the arrows move as the player sees the cells.
            model::Step s = model::boardStep(dc, dr, g->boardTurned());
            col = std::clamp(col + s.dcol, 0, g->x_size - 1);
            row = std::clamp(row + s.drow, 0, g->y_size - 1);
        }
        shown = true;
        if (auto* f = w.findFirst<ButtonFocus>()) f->active = false;  // Enter is ours now
    }
    if (shown && !blocked && in.pending(Key::Enter)) {
        auto* focus = w.findFirst<ButtonFocus>();
        if ((!focus || !focus->active) && in.take(Key::Enter))
            if (GameObject* c = g->m_ob(row, col).get())
                if (auto* gl = c->getComponent<GL>();
                    gl && gl->active_on && c->getComponent<BoxCollider2D>()->enabled())
                    gl->onPointerDown();
    }
    h->setActive(shown && !blocked);
    // The highlight hangs under this object, which takes the board's size.
    if (GameObject* pole = g->ob_pole.get()) gameObject()->localScale = pole->localScale;
    if (GameObject* c = g->m_ob(row, col).get()) {
        Vec3 p = c->position();
        h->setPosition({p.x, p.y, p.z});
    }
}

void KeyboardPlay::fields(FieldVisitor& v) {
    v.field("highlight", highlight);
    v.field("row", row);
    v.field("col", col);
    v.field("shown", shown);
}
