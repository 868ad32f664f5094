// Game: how a level ends: the win routine, the loss, and closing the no-moves layer.
// A board ends once: the first outcome wins and later calls for it do nothing.
#include <string>

#include "board/Game.h"
#include "data/Keys.h"
#include "data/Localize.h"
#include "engine/BoxCollider2D.h"
#include "engine/Renderer.h"
#include "engine/World.h"
#include "framework/MLabel.h"
#include "level/LevelRules.h"

using namespace eng;

namespace {
SettingsStore& store() {
    return World::current().store();
}

void replaceAll(std::string& s, const std::string& what, const std::string& with) {
    for (size_t at = 0; (at = s.find(what, at)) != std::string::npos; at += with.size())
        s.replace(at, what.size(), with);
}

// Translates `key` onto a label afresh and puts numbers in place of its placeholders.
// The key is set again: the scene start has already translated the hidden overlays.
void translateWith(MLabel* l, const std::string& key, const std::string& hash,
                   const std::string* dollar = nullptr) {
    l->text(key);
    l->translateThis = true;
    Localize::instance().Translate(l);
    std::string t = l->text();
    replaceAll(t, "#", hash);
    if (dollar) replaceAll(t, "$", *dollar);
    l->text(t);
}

void enableRenderer(GameObject* o) {
    require(require(o, "record mark")->getComponent<Renderer>(), "renderer of " + o->name)
        ->setEnabled(true);
}
}  // namespace

bool Game::claimEnd() {
    if (boardEnded_) return false;
    boardEnded_ = true;
    return true;
}

Routine Game::WINS() {
    if (!claimEnd()) co_return;
    play_on = false;
    for (const char* name : {"s_bonus1", "s_bonus2", "s_bonus3", "s_bonus4"})
        require(require(GF(name), name)->getComponent<BoxCollider2D>(), "bonus collider")
            ->setEnabled(false);
    co_await Wait(0.1f);
    require(winlayer.get(), "winlayer")->setActive(true);
    playSound("win");
    LEVEL = level::nextCount(LEVEL);
    getLabel("L_money_w")->text(std::to_string(SCORE));
    MLabel* done = getLabel("L_complet");
    translateWith(done, "Level # completed!", std::to_string(LEVEL - 1));
    // The next level, its money and the fresh-board mark go together (one commit at
    // the end of this frame): a kill on the win screen must not bring the won board
    // back under the new level's number.
    SettingsStore& st = store();
    st.setInt(Keys::level, LEVEL);
    st.setInt(Keys::money, SCORE);
    st.setInt(Keys::newLevel, 1);
    if (SCORE > level::storedRecord(st.getInt(Keys::moneyr))) {
        st.setInt(Keys::moneyr, SCORE);
        st.setInt(Keys::levelr, LEVEL - 1);
    }
}

void Game::LOSE() {
    if (!claimEnd()) return;
    SettingsStore& st = store();
    st.setInt(Keys::newgames, 1);
    require(loselayer.get(), "loselayer")->setActive(true);
    playSound("lose");
    translateWith(getLabel("L_completed"), "# levels completed", std::to_string(LEVEL - 1));
    if (SCORE > level::storedRecord(st.getInt(Keys::moneyr))) {
        st.setInt(Keys::moneyr, SCORE);
        st.setInt(Keys::levelr, LEVEL - 1);
        enableRenderer(GF("s_marki"));
        enableRenderer(GF("l_record"));
    }
    getLabel("L_score_l")->text(std::to_string(SCORE));
    std::string money = std::to_string(level::storedRecord(st.getInt(Keys::moneyr)));
    translateWith(getLabel("L_rec"), "R # l, $ p!",
                  std::to_string(level::storedRecord(st.getInt(Keys::levelr))), &money);
}

void Game::closeNoMoves() {
    playSound("Click");
    require(endlayer.get(), "endlayer")->setActive(false);
    play_on = true;
}
