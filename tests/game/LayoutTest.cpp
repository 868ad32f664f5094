// The game screen laid out again when the drawable size changes: after any sequence of
// sizes (with an overlay shown, a path on display) every object sits where a fresh start
// at the last size puts it; at every shape the board and the controls lie inside the
// view; on a tall view the board stands upright with larger tiles.
#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include "board/KeyboardPlay.h"
#include "framework/MApplication.h"
#include "framework/MUIComponent.h"
#include "model/BoardLayout.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;

namespace {

// Side-by-side pairs: (i, 2k) and (i, 2k + 1) match.
constexpr testing_support::Board kPairs = {"1122334455", "6677889911", "2233445566", "7788991122",
                                           "3344556677", "8899112233", "4455667788"};

struct Placed {
    Vec3 position, scale;
    float rotation;
    bool shown;  // a renderer that draws
};
struct Layout {
    float camera = 0;
    std::map<std::string, Placed> objects;  // active objects by path
};

void walk(GameObject* o, const std::string& path, Layout& out) {
    std::map<std::string, int> seen;
    for (GameObject* c : o->children()) {
        if (c->destroyed() || !c->activeInHierarchy() || c->name.rfind("(clone)", 0) == 0) continue;
        std::string p = path + "/" + c->name + "#" + std::to_string(seen[c->name]++);
        auto* r = c->getComponent<Renderer>();
        out.objects[p] = {c->position(), c->lossyScale(), c->rotation(), r && r->enabled()};
        walk(c, p, out);
    }
}

Layout snapshot(World& w) {
    Layout l;
    l.camera = Camera::main()->orthographicSize;
    std::map<std::string, int> seen;
    for (GameObject* r : w.roots()) {
        if (r->destroyed() || !r->activeSelf() || r->name.rfind("(clone)", 0) == 0) continue;
        std::string p = r->name + "#" + std::to_string(seen[r->name]++);
        auto* rr = r->getComponent<Renderer>();
        l.objects[p] = {r->position(), r->lossyScale(), r->rotation(), rr && rr->enabled()};
        walk(r, p, l);
    }
    return l;
}

bool near(Vec3 a, Vec3 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f &&
           std::fabs(a.z - b.z) < 1e-3f;
}

class LayoutTest : public GameScreenTest {
  protected:
    void size(int w, int h) {
        world.screenWidth = w;
        world.screenHeight = h;
        frames(1);
    }
    // Every object active in both at the same place and scale, the camera alike.
    void expectSame(const Layout& live, const Layout& fresh) {
        EXPECT_NEAR(live.camera, fresh.camera, 1e-5);
        int compared = 0;
        for (const auto& [path, f] : fresh.objects) {
            auto it = live.objects.find(path);
            if (it == live.objects.end()) continue;
            ++compared;
            const Placed& l = it->second;
            EXPECT_TRUE(near(l.position, f.position))
                << path << " at " << l.position.x << "," << l.position.y << " fresh "
                << f.position.x << "," << f.position.y;
            // The bars' length is the clock, not the layout.
            if (path.find("ob_timer") != std::string::npos) continue;
            EXPECT_TRUE(near(l.scale, f.scale))
                << path << " scale " << l.scale.x << " fresh " << f.scale.x;
        }
        EXPECT_GT(compared, 150);
    }
    Layout freshAt(int w, int h, bool paused) {
        world.screenWidth = w;
        world.screenHeight = h;
        world.loadSceneNow("Game");
        frames(1);
        if (paused) {
            tap("B_pause");
            frames(1);
        }
        return snapshot(world);
    }
};

TEST_F(LayoutTest, AfterAnySequenceOfSizesTheLayoutIsAFreshStartsAtTheLast) {
    struct Sequence {
        const char* name;
        std::vector<std::pair<int, int>> sizes;
        bool pausedAtEnd;
    } sequences[] = {
        {"wide, 4:3, tall, wide", {{800, 600}, {720, 1280}, {1280, 720}}, false},
        {"to a phone", {{800, 600}, {1280, 720}, {1080, 2340}}, false},
        {"paused on a phone", {{720, 1280}, {1080, 2520}, {1080, 2340}}, true},
        {"to 32:9", {{1080, 2340}, {3840, 1080}}, false},
    };
    for (const auto& s : sequences) {
        SCOPED_TRACE(s.name);
        savedGame(kPairs);
        world.screenWidth = 1280;
        world.screenHeight = 720;
        startGame();
        size_t n = 0;
        for (auto [w, h] : s.sizes) {
            size(w, h);
            if (n == 0) {  // a pause and resume in between: the pause layer starts here
                tap("B_pause");
                tap("B_back_P");
            }
            if (n == 1) {  // a path on display while the size changes
                tapCell(0, 0);
                tapCell(0, 1);
            }
            ++n;
        }
        if (s.pausedAtEnd) tap("B_pause");
        frames(1);
        Layout live = snapshot(world);
        auto [w, h] = s.sizes.back();
        expectSame(live, freshAt(w, h, s.pausedAtEnd));
    }
}

TEST_F(LayoutTest, AnOverlayShownWhileTheSizeChangesCoversTheNewView) {
    savedGame(kPairs);
    startGame();
    tap("B_pause");
    size(1080, 2340);
    ASSERT_TRUE(shown("pauselayer"));
    Layout live = snapshot(world);
    expectSame(live, freshAt(1080, 2340, true));
    // The level clock stood still through it all.
    EXPECT_FLOAT_EQ(world.time.timeScale, 0);
}

// Each shape from 9:21 to 32:9: every cell and ring place, every aligned control inside
// the view; the board turned exactly on the tall ones.
TEST_F(LayoutTest, EveryShapeShowsTheWholeBoardAndEveryControl) {
    struct Shape {
        int w, h;
        bool turned;
    } shapes[] = {{1080, 2520, true},  {1080, 2340, true},  {720, 1280, true},
                  {1000, 1000, false}, {1000, 990, false},  {800, 600, false},
                  {1280, 720, false},  {2560, 1080, false}, {3840, 1080, false}};
    savedGame(kPairs);
    startGame();
    for (const auto& s : shapes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        size(s.w, s.h);
        const Rect& v = MApplication::instance().worldViewArea;
        auto inside = [&](Vec3 p, float half) {
            return p.x - half >= v.x - 1e-3f && p.x + half <= v.xMax() + 1e-3f &&
                   p.y - half >= v.y - 1e-3f && p.y + half <= v.yMax() + 1e-3f;
        };
        Game* g = game();
        EXPECT_EQ(g->boardTurned(), s.turned);
        float half = cell(0, 0)->lossyScale().x * 0.32f;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 10; ++j)
                EXPECT_TRUE(inside(cell(i, j)->position(), half)) << i << "," << j;
        for (auto& side : g->m_ob_dop)
            for (auto& o : side)
                EXPECT_TRUE(inside(o->position(), half)) << o->name;
        for (auto* c : world.findAll<MUIComponent>()) {
            auto* r = c->gameObject()->getComponent<Renderer>();
            if (!r || !r->enabled() || c->aligment == AligmentType::NONE) continue;
            Bounds b = r->bounds();
            EXPECT_TRUE(b.min.x >= v.x - 1e-3f && b.max.x <= v.xMax() + 1e-3f &&
                        b.min.y >= v.y - 1e-3f && b.max.y <= v.yMax() + 1e-3f)
                << c->gameObject()->name;
        }
        // The cells lie below the top strip and above the bonuses.
        float top = world.find("ob_timer2")->getComponent<Renderer>()->bounds().min.y;
        float bottom = world.find("s_bonus1")->getComponent<Renderer>()->bounds().max.y;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 10; ++j) {
                EXPECT_LT(cell(i, j)->position().y + half, top) << i << "," << j;
                EXPECT_GT(cell(i, j)->position().y - half, bottom) << i << "," << j;
            }
    }
}

TEST_F(LayoutTest, OnAPhoneTheBoardStandsUprightWithLargerTiles) {
    savedGame(kPairs);
    startGame();
    auto tilePixels = [&] {
        Vec3 a = Camera::main()->worldToScreen(cell(0, 0)->position());
        Vec3 b = Camera::main()->worldToScreen(cell(0, 1)->position());
        return std::hypot(a.x - b.x, a.y - b.y);  // the pitch on screen
    };
    float wide = tilePixels();
    size(1080, 2340);
    float tall = tilePixels();
    EXPECT_GT(tall, wide * 1.4f);
    // Row 0 is the right column; its columns run down it.
    Vec3 c00 = cell(0, 0)->position(), c01 = cell(0, 1)->position(), c10 = cell(1, 0)->position();
    EXPECT_NEAR(c01.x, c00.x, 1e-4);
    EXPECT_LT(c01.y, c00.y);
    EXPECT_NEAR(c10.y, c00.y, 1e-4);
    EXPECT_LT(c10.x, c00.x);
    // The pictures stay upright.
    EXPECT_FLOAT_EQ(cell(3, 3)->rotation(), 0);
    // A tap where the player sees a cell still reaches it.
    tapCell(2, 4);
    tapCell(2, 5);
    EXPECT_FALSE(gl(2, 4)->active_on);
    EXPECT_FALSE(gl(2, 5)->active_on);
}

// A path over the top ring of the flat board, drawn on the turned one: every piece on
// the place the turned cells show, rotated a quarter clockwise.
TEST_F(LayoutTest, PathOnATurnedBoardRunsAlongTheTurnedCells) {
    savedGame({"121.......", "2.........", "..........", "..........", "..........", "..........",
               ".........."});
    world.screenWidth = 1080;
    world.screenHeight = 2340;
    startGame();
    ASSERT_TRUE(game()->boardTurned());
    tapCell(0, 0);
    tapCell(0, 2);
    Game* g = game();
    // Padded places and the flat board's rotations: halves at 270 on both cells, corner
    // (half 90, s_luch 180), straight 0, corner (half 0, s_luch 90) on the top ring.
    struct Piece {
        int row, col;
        float half;
        float luch;  // -1: none
    } path[] = {{1, 1, 270, -1}, {0, 1, 90, 180}, {0, 2, 0, -1}, {0, 3, 0, 90}, {1, 3, 270, -1}};
    for (const auto& p : path) {
        GameObject* o = g->placeObject(p.row, p.col);
        ASSERT_NE(o, nullptr);
        EXPECT_FLOAT_EQ(o->rotation(), model::drawnRotation(p.half, true)) << p.row << "," << p.col;
        if (p.luch >= 0) {
            EXPECT_FLOAT_EQ(o->child("s_luch")->rotation(), model::drawnRotation(p.luch, true));
        }
    }
    // The top ring row is drawn as the right ring column, just right of row 0's cells.
    GameObject* up0 = g->placeObject(0, 1);
    Vec3 pitch = cell(0, 0)->position() - cell(1, 0)->position();
    EXPECT_NEAR(up0->position().x, cell(0, 0)->position().x + pitch.x, 1e-4);
    EXPECT_NEAR(up0->position().y, cell(0, 0)->position().y, 1e-4);
    // Turning back while the path shows turns its pieces back with the board.
    size(1280, 720);
    EXPECT_FALSE(g->boardTurned());
    for (const auto& p : path)
        EXPECT_FLOAT_EQ(g->placeObject(p.row, p.col)->rotation(), p.half) << p.row << "," << p.col;
}

TEST_F(LayoutTest, ArrowsOnATurnedBoardMoveTheWayThePlayerSees) {
    savedGame(kPairs);
    world.screenWidth = 1080;
    world.screenHeight = 2340;
    startGame();
    auto* play = world.findFirst<KeyboardPlay>();
    world.input.queueKey(Key::Down);  // the first press shows the highlight where it stands
    frames(1);
    int r0 = play->row, c0 = play->col;
    world.input.queueKey(Key::Down);  // seen down: the next column, drawn below
    frames(1);
    EXPECT_EQ(play->row, r0);
    EXPECT_EQ(play->col, c0 + 1);
    world.input.queueKey(Key::Left);  // seen left: the next row, drawn to the left
    frames(1);
    EXPECT_EQ(play->row, r0 + 1);
    EXPECT_EQ(play->col, c0 + 1);
    GameObject* h = world.find("cell_highlight");
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(near(h->position(), cell(r0 + 1, c0 + 1)->position()));
    EXPECT_LT(cell(r0 + 1, c0 + 1)->position().x, cell(r0, c0 + 1)->position().x);
    // It covers one cell of the larger board.
    EXPECT_NEAR(h->lossyScale().x, 8.4f * game()->ob_pole->localScale.x, 1e-4);
}

}  // namespace

namespace {

// The board's field, rim and all, keeps clear of the strips above and below it, a tablet
// in portrait included (its rim grows with the board).
TEST_F(LayoutTest, TheFieldKeepsClearOfTheStripsOnEveryShape) {
    const std::pair<int, int> shapes[] = {{1640, 2360}, {820, 1180}, {1536, 2048}, {1080, 2340},
                                          {1280, 720},  {800, 600},  {2560, 1080}};
    savedGame(kPairs);
    startGame();
    for (auto [w, h] : shapes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        game()->getLabel("L_combo")->text("");  // a chain starts after the layout
        size(w, h);
        game()->getLabel("L_combo")->text("X6");
        Bounds field = world.find("board_field")->getComponent<Renderer>()->bounds();
        float top = std::numeric_limits<float>::max();
        for (const char* name : {"ob_timer2", "bar_frame", "L_combo", "B_pause", "coin"})
            top = std::min(top, world.find(name)->getComponent<Renderer>()->bounds().min.y);
        float bottom = std::numeric_limits<float>::lowest();
        for (const char* name : {"s_bonus1", "s_bonus2", "s_bonus3", "s_bonus4"})
            bottom = std::max(bottom, world.find(name)->getComponent<Renderer>()->bounds().max.y);
        EXPECT_LE(field.max.y, top);
        EXPECT_GE(field.min.y, bottom);
    }
}

}  // namespace
