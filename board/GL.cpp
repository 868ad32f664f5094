/*
 * Handles a press on a cell and two small visual effects. Once a press is accepted, Game::CLICK_1
 * decides what it means: with no selection the cell becomes it, the selected cell is let go, an
 * equal icon starts an attempt to join the two, and a different icon takes the selection over.
 * CLICK_1 and CLICK_2 are static in Game, so all cells share one selection. Alpha 180 marks a
 * chosen cell and 255 a plain one.
 */
#include "board/GL.h"

#include "audio/MSound.h"
#include "board/Game.h"
#include "board/KindLight.h"
#include "board/TileFeedback.h"
#include "data/PlayerChoices.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

using namespace eng;

// Takes the game from Game::instance, which Game::InitGui sets; the press handler and klon() stop
// at require if it is not there.
void GL::start() {
    block_on = false;
    Games = Game::instance;
}

void GL::onPointerDown() {
    if (world().input.isPointerOverCanvas()) return;
    Game* g = require(Games.get(), "game screen of ", gameObject()->name);
    // Row first, then column. A refused tap ends here, before any feedback, sound or change of
    // selection.
    if (!g->noteTap(Y, X)) return;
    if (TileFeedback* fb = TileFeedback::instance.get()) fb->tapped();
    GameObject* self = gameObject();
    if (GameObject* first = Game::CLICK_1.get()) {
        if (first == self) {
            // With this choice on, a second press goes to KindLight first, and the cell is
            // deselected only if toggle returns false.
            if (choices::access.holdToggle && KindLight::toggle(self)) return;
            VcolorSprite(self, kKeep, kKeep, kKeep, 255);
            Game::CLICK_1.reset();
            getSound("snd_off")->play();
            return;
        }
        GL* firstGl = require(first->getComponent<GL>(), "cell of the selection");
        if (firstGl->icon == icon) {
            Game::CLICK_2 = self;
            VcolorSprite(self, kKeep, kKeep, kKeep, 180);
            g->PUTIN(1);
            startRoutine(g->allturn(), "allturn");
            return;
        }
        // The icons differ, so the earlier cell goes back to full alpha and this one is selected
        // below.
        VcolorSprite(first, kKeep, kKeep, kKeep, 255);
    }
    Game::CLICK_1 = self;
    VcolorSprite(self, kKeep, kKeep, kKeep, 180);
    // Icons count from 1 and the list from 0. Icon 0, an icon past the list's end or an empty
    // entry selects silently.
    if (icon >= 1 && icon <= int(g->l_snd_animal.size()))
        if (GameObject* s = g->l_snd_animal[size_t(icon - 1)].get())
            require(s->getComponent<MSound>(), "animal sound")->play();
}

void GL::klon() {
    Game* g = require(Games.get(), "game screen of ", gameObject()->name);
    GameObject* self = gameObject();
    GameObject* copy =
        VINSTA(self, g->ob_pole.get(), self->localPosition, 1, "(clone)" + self->name);
    require(copy->getComponent<SpriteRenderer>(), "renderer of a cell copy")->sortingOrder = 2;
    copy->localRotation = 0;
    // The fade runs as a routine of this cell, not of the copy, which is destroyed after 2
    // seconds.
    startRoutine(g->off_light(copy));
    world().destroy(copy, 2.0f);
}

// Changes the sprite at most five times, 0.08 s apart, about 0.4 s in all. A cell found showing
// line_4 ends the run early and keeps that sprite.
Routine GL::ie_volna() {
    for (int pass = 0; pass < 5; ++pass) {
        auto* r = gameObject()->getComponent<SpriteRenderer>();
        if (r && r->sprite && r->sprite->name == "line_4") co_return;
        Vsprite(gameObject(), "line_" + std::to_string(world().looks.range(1, 4)));
        co_await Wait(0.08f);
    }
}

void GL::fields(FieldVisitor& v) {
    v.field("icon", icon);
    v.field("block_on", block_on);
    v.field("active_on", active_on);
    v.field("anima_on", anima_on);
    v.field("X", X);
    v.field("Y", Y);
    v.field("Games", Games);
}
