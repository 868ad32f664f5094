// A game screen driven like a player: the scene "Game" loaded from a prepared settings
// store, cells tapped at their world positions, the clock advanced frame by frame.
#pragma once
#include <array>
#include <string>

#include "audio/MSound.h"
#include "board/GL.h"
#include "board/Game.h"
#include "data/Keys.h"
#include "data/StoreSaves.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "model/SavedGame.h"
#include "scenes/Scenes.h"
#include "tests/support/Fixture.h"
#include "tests/support/Taps.h"

namespace testing_support {

// '.' is an empty place; '1'..'9' and 'a'..'k' are icons 1..20.
using Board = std::array<const char*, 7>;

inline int iconOf(char c) {
    if (c >= '1' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'k') return 10 + (c - 'a');
    return 0;
}

// The last pair of a level, side by side.
inline const Board kLastPair = {"11........", "..........", "..........", "..........",
                                "..........", "..........", ".........."};
// Pairs left, none can be joined: each 1 is walled in by 2s and 3s of its own.
inline const Board kStuck = {"1234......", "3412......", "..........", "..........",
                             "..........", "..........", ".........."};

class GameScreenTest : public WorldTest {
  protected:
    GameScreenTest() {
        registerScenes();
        Game::LEVEL = 1;
        Game::SCORE = 0;
        Game::mode_god = false;
        MSound::_volume = 1;
    }

    eng::SettingsStore& store() { return world.store(); }

    // The menu of a player who answered the consent, after `settle` frames.
    void openMenu(int settle) {
        store().setInt(Keys::policy_accept, 1);
        store().setString(Keys::one, "yes");
        world.loadSceneNow("Menu");
        frames(settle);
    }

    // The first-run keys, a new game pending.
    void firstRun() {
        store().setString(Keys::one, "yes");
        store().setInt(Keys::policy_accept, 1);  // the consent dialog was answered
        store().setInt(Keys::newgames, 1);
        store().setInt(Keys::newLevel, 0);
    }
    // A saved game to continue.
    void savedGame(const Board& b, int level = 1, int money = 0, float t1 = 300, float t2 = 5,
                   int combo = 0) {
        store().setString(Keys::one, "yes");
        store().setInt(Keys::policy_accept, 1);
        store().setInt(Keys::newgames, 0);
        store().setInt(Keys::newLevel, 0);
        model::Play p;
        p.LEVEL = level;
        p.SCORE = money;
        p.timer1 = t1;
        p.timer2 = t2;
        p.combo = combo;
        model::Board saved(model::kClassicShape);
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 10; ++j) {
                int icon = iconOf(b[size_t(i)][j]);
                saved.set(saved.place(i, j), icon, icon != 0);
            }
        StoreSaves saves(store());
        model::SavedGame codec;
        codec.writeLevel(saves, p);
        codec.writeBoard(saves, saved);
    }
    void startGame() {
        world.loadSceneNow("Game");
        frames(1);
    }
    Game* game() { return eng::require(Game::instance.get(), "game screen"); }
    eng::GameObject* cell(int i, int j) { return game()->m_ob(i, j).get(); }
    GL* gl(int i, int j) { return cell(i, j)->getComponent<GL>(); }
    int activeCells() {
        int n = 0;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 10; ++j)
                n += gl(i, j)->active_on;
        return n;
    }
    float alpha(int i, int j) { return cell(i, j)->getComponent<eng::SpriteRenderer>()->color.a; }

    void tapAt(eng::Vec3 p) {
        queueTapAt(world, p);
        frames(1);
    }
    void tapCell(int i, int j) { tapAt(cell(i, j)->position()); }
    // Taps a named object at the centre of its collider.
    void tap(const std::string& name) {
        queueTap(world, name);
        frames(1);
    }
    void escape() {
        world.input.queueEscape();
        frames(1);
    }
    void waitSeconds(float s) { frames(int(s * 60 + 0.5f)); }

    std::string text(const std::string& label) {
        eng::GameObject* o = eng::require(world.find(label), label);
        return o->getComponent<MLabel>()->text();
    }
    bool playing(const std::string& sound) {
        eng::GameObject* o = eng::require(world.find(sound), sound);
        return o->getComponent<eng::AudioSource>()->isPlaying();
    }
    bool shown(const std::string& layer) {
        for (auto* r : world.roots())
            if (r->name == layer) return r->activeSelf();
        return false;
    }
    // A bonus shown open: pressable and not dimmed (one the money does not cover stays
    // pressable, dimmed, and says its price when pressed).
    bool bonusOpen(int n) {
        eng::GameObject* b = eng::require(world.find("s_bonus" + std::to_string(n)), "bonus");
        return b->getComponent<eng::BoxCollider2D>()->enabled() &&
               b->getComponent<eng::SpriteRenderer>()->color.a > 0.99f;
    }

    // Lays a board out on the running game: the model's board, and the cells' icons,
    // activity, renderers and colliders, as a restore would.
    void layBoard(const Board& b) {
        Game* g = game();
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 10; ++j) {
                int icon = iconOf(b[size_t(i)][j]);
                GL* c = gl(i, j);
                c->icon = icon;
                c->active_on = icon != 0;
                cell(i, j)->getComponent<eng::SpriteRenderer>()->setEnabled(icon != 0);
                cell(i, j)->getComponent<eng::BoxCollider2D>()->setEnabled(icon != 0);
                if (icon)
                    cell(i, j)->getComponent<eng::SpriteRenderer>()->sprite =
                        g->l_icon[size_t(icon - 1)];
                Game::play().board.set(i * 10 + j, icon, icon != 0);
            }
    }
};

}  // namespace testing_support
