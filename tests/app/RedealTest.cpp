// A fresh deal makes the old board's objects over instead of cloning new ones: what
// the driver's dump shows afterwards, and the objects' ids, match a deal that destroys
// the old board and clones the template again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/Dump.h"
#include "audio/MSound.h"
#include "board/GL.h"
#include "board/Game.h"
#include "data/Keys.h"
#include "engine/Camera.h"
#include "scenes/Scenes.h"
#include "tests/support/Fixture.h"
#include "tests/support/Taps.h"

namespace {

using nlohmann::json;
using namespace eng;

struct AfterDeal {
    json tree;
    std::vector<std::pair<std::string, uint64_t>> ids;  // every object, depth first
    size_t objects = 0;
    size_t routines = 0;
    std::string pair;  // the pair the move check names on the new board
};

void collectIds(const GameObject* o, std::vector<std::pair<std::string, uint64_t>>& out) {
    if (o->destroyed()) return;
    out.push_back({o->name, o->id()});
    for (auto* ch : o->children())
        collectIds(ch, out);
}

void tap(World& w, GameObject* cell) {
    testing_support::queueTapAt(w, cell->position());
    w.frame(1.0f / 60);
}

// A board in play (a pair just taken, its path still drawn, a cell selected), then a
// fresh deal: by the game's own START(2), or after destroying the old board first, so
// START(2) finds nothing to make over and clones every object anew.
AfterDeal dealAfterPlay(bool destroyFirst) {
    testing_support::resetRun();
    Resources::setRoot(PAIRLINK_ASSETS_DIR);
    testing_support::TempDir dir;
    AfterDeal out;
    {
        World w;
        w.dataDir = dir.path();
        w.platform.language = "English";
        registerScenes();
        Game::LEVEL = 1;
        Game::SCORE = 0;
        Game::mode_god = false;
        MSound::_volume = 1;
        w.store().setString(Keys::one, "yes");
        w.store().setInt(Keys::policy_accept, 1);
        w.store().setInt(Keys::newgames, 1);
        w.store().setInt(Keys::newLevel, 0);
        w.loadSceneNow("Game");
        for (int f = 0; f < 30; ++f)
            w.frame(1.0f / 60);
        Game* g = Game::instance.get();
        EXPECT_TRUE(g->turn_on);
        GameObject* a = g->PRO1.get();
        GameObject* b = g->PRO2.get();
        tap(w, a);
        tap(w, b);
        for (int f = 0; f < 3; ++f)
            w.frame(1.0f / 60);
        EXPECT_FALSE(a->getComponent<GL>()->active_on);
        // Select a cell still on the board.
        for (int n = 0; n < 70 && !Game::CLICK_1; ++n)
            if (GameObject* c = g->m_ob(n / 10, n % 10).get(); c->getComponent<GL>()->active_on)
                tap(w, c);
        EXPECT_TRUE(Game::CLICK_1);
        if (destroyFirst) {
            for (int i = 0; i < 7; ++i)
                for (int j = 0; j < 10; ++j)
                    w.destroy(g->m_ob(i, j).get());
            for (auto& side : g->m_ob_dop)
                for (auto& o : side)
                    w.destroy(o.get());
        }
        g->START(2);
        for (int f = 0; f < 2; ++f)
            w.frame(1.0f / 60);
        out.tree = dumpTree(w);
        for (auto* r : w.roots())
            collectIds(r, out.ids);
        out.objects = w.objectCount();
        out.routines = w.routineCount();
        // The next move check, which reads the new board.
        for (int f = 0; f < 20; ++f)
            w.frame(1.0f / 60);
        out.pair = (g->PRO1 ? g->PRO1->name : "") + "/" + (g->PRO2 ? g->PRO2->name : "");
    }
    testing_support::resetRun();
    return out;
}

TEST(Redeal, MakingTheOldBoardOverLooksLikeCloningANewOne) {
    const AfterDeal rebuilt = dealAfterPlay(true);
    const AfterDeal remade = dealAfterPlay(false);
    EXPECT_EQ(remade.tree, rebuilt.tree) << json::diff(rebuilt.tree, remade.tree).dump(1);
    EXPECT_EQ(remade.ids, rebuilt.ids);
    EXPECT_EQ(remade.objects, rebuilt.objects);
    EXPECT_EQ(remade.routines, rebuilt.routines);
    EXPECT_EQ(remade.pair, rebuilt.pair);
    EXPECT_NE(rebuilt.pair, "/");
}

}  // namespace
