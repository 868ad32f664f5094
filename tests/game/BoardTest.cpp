// The board in the running game screen: dealing, restoring, rebuilding, taps, the
// drawn path and the move check.
#include <map>

#include "board/CREATE_M.h"
#include "tests/game/GameFixture.h"
#include "tests/support/LogLines.h"

using namespace eng;
using testing_support::Board;
using testing_support::GameScreenTest;

namespace {

// Runs the game screen on known boards and checks the cells, the padded grid m_pole, the stored
// keys and the scene objects against each other. A test calls firstRun or savedGame, then
// startGame, and may replace the deal with layBoard so that icons and paths are fixed. Taps go
// through tapCell to the selection held in Game, and a joined pair changes the cells, the grid,
// the score and the line pieces together. Board places are 7 by 10, counted from zero; the grid
// adds a border of one, so cell (3, 3) is grid place (4, 4).
class BoardTest : public GameScreenTest {};

TEST_F(BoardTest, FreshDealHasEvenKindsAndHalvedWeightsAndIsSaved) {
    firstRun();
    world.random.seed(11);
    startGame();
    Game* g = game();
    EXPECT_EQ(g->ico_count, 9);
    EXPECT_EQ(g->tim_count, 300);
    std::map<int, int> cells;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 10; ++j) {
            ASSERT_TRUE(gl(i, j)->active_on);
            int icon = gl(i, j)->icon;
            ASSERT_GE(icon, 1);
            ASSERT_LE(icon, 9);
            ++cells[icon];
            EXPECT_EQ(g->m_pole(i + 1, j + 1), icon);
            EXPECT_EQ(store().getInt(Keys::icon(i, j)), icon);
            EXPECT_EQ(store().getInt(Keys::active(i, j)), 1);
        }
    int total = 0;
    for (auto [icon, n] : cells) {
        EXPECT_EQ(n % 2, 0) << "icon " << icon;
        total += n;
        // Each accepted pair halved its kind's weight once.
        EXPECT_FLOAT_EQ(g->veroy[size_t(icon - 1)], 50.0f / float(1 << (n / 2))) << icon;
    }
    EXPECT_EQ(total, 70);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 12; ++c)
            if (r == 0 || r == 8 || c == 0 || c == 11) {
                EXPECT_EQ(g->m_pole(r, c), 0);
            }
    EXPECT_EQ(store().getInt(Keys::newgames), 0);
    EXPECT_EQ(store().getInt(Keys::newLevel), 0);
    EXPECT_TRUE(CREATE_M::CELL.empty());
}

TEST_F(BoardTest, RestoreTreatsAnythingButOneAsEmpty) {
    Board b = {"1122334455", "6677889911", "2233445566", "7788991122",
               "3344556677", "8899112233", "4455667788"};
    savedGame(b);
    // Row 2, column 4 saved empty though it names an icon; row 5, column 0 saved as 2.
    store().setInt(Keys::active(2, 4), 0);
    store().setInt(Keys::icon(2, 4), 7);
    store().setInt(Keys::active(2, 5), 0);  // its partner, so the board stays playable
    store().setInt(Keys::active(5, 0), 2);
    // The 2 above switches off one 8 of row 5. Its neighbour, the other 8, goes too, because an
    // odd count would bring a fresh deal instead of a restore.
    store().setInt(Keys::active(5, 1), 0);
    startGame();
    Game* g = game();
    EXPECT_EQ(gl(2, 4)->icon, 0);
    EXPECT_FALSE(gl(2, 4)->active_on);
    EXPECT_FALSE(cell(2, 4)->getComponent<SpriteRenderer>()->enabled());
    EXPECT_FALSE(cell(2, 4)->getComponent<BoxCollider2D>()->enabled());
    EXPECT_EQ(g->m_pole(3, 5), 0);
    EXPECT_FALSE(gl(5, 0)->active_on);
    EXPECT_EQ(gl(0, 0)->icon, 1);
    EXPECT_EQ(cell(0, 0)->getComponent<SpriteRenderer>()->sprite, g->l_icon[0]);
}

TEST_F(BoardTest, UnplayableSavedBoardsGetAFreshDealForTheStoredLevel) {
    struct Case {
        const char* why;
        int i, j, active, icon;
    } cases[] = {{"icon out of range", 0, 0, 1, 21},
                 {"icon zero on an active cell", 0, 0, 1, 0},
                 {"odd count", 0, 0, 0, 1},
                 {"no active cell", -1, -1, 0, 0}};
    Board full = {"1122334455", "6677889911", "2233445566", "7788991122",
                  "3344556677", "8899112233", "4455667788"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        savedGame(full, 4, 700, 12.5f, 3, 2);
        // A negative row marks the case that empties the whole board; the others change just cell
        // (0, 0). Switching that one off leaves seven of the eight 1s, hence the odd count.
        if (c.i < 0) {
            for (int i = 0; i < 7; ++i)
                for (int j = 0; j < 10; ++j)
                    store().setInt(Keys::active(i, j), 0);
        } else {
            store().setInt(Keys::active(c.i, c.j), c.active);
            store().setInt(Keys::icon(c.i, c.j), c.icon);
        }
        Log::clear();
        startGame();
        EXPECT_EQ(Game::LEVEL, 4);
        EXPECT_EQ(Game::SCORE, 700);
        EXPECT_NEAR(game()->timer1, game()->tim_count, 0.1f);  // the level starts afresh
        EXPECT_EQ(game()->combo, 0);
        EXPECT_EQ(activeCells(), 70);
        EXPECT_TRUE(testing_support::logHas({"cannot be played"}));
    }
}

TEST_F(BoardTest, SoundSavedBoardIsRestoredExactly) {
    Board b = {"12........", "21........", "..........", "....33....",
               "..........", "..........", "........k."};
    // One k alone would be an odd count and the board would be dealt anew; the second makes it a
    // pair.
    b[6] = "k.......k.";
    savedGame(b, 2, 40);
    startGame();
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 10; ++j) {
            int want = testing_support::iconOf(b[size_t(i)][j]);
            EXPECT_EQ(gl(i, j)->active_on, want != 0) << i << j;
            if (want) {
                EXPECT_EQ(gl(i, j)->icon, want) << i << j;
            }
        }
}

TEST_F(BoardTest, StartTwoReplacesEveryObject) {
    firstRun();
    startGame();
    // A Ref turns false once its object is destroyed, so these handles show that START kept none
    // of the old objects.
    std::vector<Ref<GameObject>> old;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 10; ++j)
            old.push_back(cell(i, j));
    for (auto& side : game()->m_ob_dop)
        for (auto& o : side)
            old.push_back(o);
    // 70 cells and a ring of 10 + 10 + 7 + 7 = 34.
    ASSERT_EQ(old.size(), 104u);
    game()->START(2);
    for (auto& o : old)
        EXPECT_FALSE(o);
    frames(1);
    size_t cells = 0, ring = 0;
    for (auto* o : world.find("ob_pole")->children()) {
        if (o->name.rfind("cell", 0) == 0) ++cells;
        if (o->name.rfind("up", 0) == 0 || o->name.rfind("down", 0) == 0) ++ring;
    }
    EXPECT_EQ(cells, 70u);
    EXPECT_EQ(ring, 34u);
    for (auto& side : game()->m_ob_dop)
        for (auto& o : side) {
            EXPECT_FALSE(o->getComponent<SpriteRenderer>()->enabled());
            EXPECT_FALSE(o->getComponent<BoxCollider2D>()->enabled());
        }
}

TEST_F(BoardTest, CellLayoutAndRingPlaces) {
    firstRun();
    startGame();
    auto* b = world.find("ob_pole")->getComponent<CREATE_M>();
    EXPECT_NEAR(b->x_Scale, 1, 1e-4);  // the tile image fills its slot exactly
    // e is the step to the next column and l the step to the next row, negative because rows run
    // downwards. Subtracting l from the height of row 0 therefore gives a place 0.67 above the
    // board.
    float e = cell(0, 1)->localPosition.x - cell(0, 0)->localPosition.x;
    float l = cell(1, 0)->localPosition.y - cell(0, 0)->localPosition.y;
    EXPECT_NEAR(e, 0.67f, 1e-4);
    EXPECT_NEAR(l, -0.67f, 1e-4);
    auto& dop = game()->m_ob_dop;
    EXPECT_NEAR(dop[0][3]->localPosition.x, cell(0, 3)->localPosition.x, 1e-4);
    EXPECT_NEAR(dop[0][3]->localPosition.y, cell(0, 0)->localPosition.y - l, 1e-4);
    EXPECT_NEAR(dop[3][6]->localPosition.x, cell(0, 9)->localPosition.x + e, 1e-4);
    EXPECT_NEAR(dop[3][6]->localPosition.y, cell(6, 9)->localPosition.y, 1e-4);
    EXPECT_EQ(dop[2][0]->name, "up0");
    EXPECT_EQ(dop[3][0]->name, "down0");
    EXPECT_EQ(cell(3, 5)->name, "cell35");
}

// Starts each tap test from one fixed board, laid over the random deal. The 7s at (3, 2) and (3,
// 6) share a row with an 8 between them, and the 8s above and below the first leave no way with
// fewer than three turns.
class TapTest : public BoardTest {
  protected:
    void SetUp() override {
        firstRun();
        startGame();
        // The 3s join over the top ring; the 7s are walled in by the 8s.
        layBoard({"3.5.3.....", "..........", "..8.......", "..7.8.7...", "..8.......",
                  "..........", ".........."});
    }
};

TEST_F(TapTest, TappingTheSelectedCellAgainDeselects) {
    tapCell(0, 0);
    EXPECT_EQ(Game::CLICK_1.get(), cell(0, 0));
    // The selected tile is drawn at alpha 180 of 255, about 0.71, and goes back to 1 when
    // deselected.
    EXPECT_NEAR(alpha(0, 0), 180 / 255.0f, 1e-5);
    EXPECT_TRUE(playing("animal03"));
    tapCell(0, 0);
    EXPECT_FALSE(Game::CLICK_1);
    EXPECT_FLOAT_EQ(alpha(0, 0), 1);
    EXPECT_TRUE(playing("snd_off"));
}

TEST_F(TapTest, ADifferentIconMovesTheSelection) {
    tapCell(0, 0);
    tapCell(0, 2);
    EXPECT_EQ(Game::CLICK_1.get(), cell(0, 2));
    EXPECT_FLOAT_EQ(alpha(0, 0), 1);
    EXPECT_NEAR(alpha(0, 2), 180 / 255.0f, 1e-5);
    EXPECT_TRUE(playing("animal05"));
}

TEST_F(TapTest, SameIconWithoutPathClearsTheSelectionAndKeepsBoth) {
    tapCell(3, 2);
    // The first 7 has just played animal07; unless it is stopped here, the check below would hear
    // that one.
    MSound::stopAll();
    tapCell(3, 6);
    EXPECT_FALSE(Game::CLICK_1);
    EXPECT_FALSE(Game::CLICK_2);
    EXPECT_FLOAT_EQ(alpha(3, 2), 1);
    EXPECT_FLOAT_EQ(alpha(3, 6), 1);
    EXPECT_TRUE(gl(3, 2)->active_on);
    EXPECT_TRUE(gl(3, 6)->active_on);
    EXPECT_FALSE(playing("animal07"));  // the second cell of a pair makes no sound
    EXPECT_EQ(Game::SCORE, 0);
}

TEST_F(TapTest, SameIconWithPathRemovesScoresAndChecksMoves) {
    tapCell(0, 0);
    // Row 1 is free as well and needs no more turns, yet the path is expected over the top ring.
    tapCell(0, 4);
    EXPECT_FALSE(gl(0, 0)->active_on);
    EXPECT_FALSE(gl(0, 4)->active_on);
    EXPECT_FALSE(cell(0, 0)->getComponent<BoxCollider2D>()->enabled());
    EXPECT_EQ(game()->m_pole(1, 1), 0);
    EXPECT_EQ(game()->m_pole(1, 5), 0);
    EXPECT_EQ(gl(0, 0)->icon, 3);  // kept
    EXPECT_EQ(Game::SCORE, 10);
    EXPECT_EQ(text("L_money"), "10");
    EXPECT_NE(world.find("(clone)cell00"), nullptr);
    // Path over the top ring: the ring objects show the pieces.
    EXPECT_TRUE(game()->m_ob_dop[0][0]->getComponent<SpriteRenderer>()->enabled());
    // The removed cell's own renderer first shows an end of the line, so it can be checked as off
    // only once the path has gone.
    waitSeconds(2.2f);
    EXPECT_EQ(world.find("(clone)cell00"), nullptr);  // the copy lives 2 s
    EXPECT_FALSE(game()->m_ob_dop[0][0]->getComponent<SpriteRenderer>()->enabled());
    EXPECT_FALSE(cell(0, 0)->getComponent<SpriteRenderer>()->enabled());
}

// One pair to tap and the line it should draw. Taps use board places and pieces use padded ones,
// each index one higher: the tap at (3, 3) is the piece at (4, 4).
struct DrawCase {
    const char* name;
    Board board;
    int ai, aj, bi, bj;
    // Expected pieces: padded place, image kind ('h' half, 's' straight), rotation, and
    // the rotation of "s_luch" for corners (-1 when hidden).
    struct Piece {
        int r, c;
        char kind;
        float rot, luch;
    };
    std::vector<Piece> pieces;
};

// BoardTest already derives from testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base.
class DrawTest : public BoardTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawTest, PiecesAndRotations) {
    const DrawCase& dc = GetParam();
    firstRun();
    startGame();
    layBoard(dc.board);
    tapCell(dc.ai, dc.aj);
    tapCell(dc.bi, dc.bj);
    ASSERT_FALSE(gl(dc.ai, dc.aj)->active_on) << "the pair was not removed";
    for (const auto& p : dc.pieces) {
        GameObject* o = game()->placeObject(p.r, p.c);
        SCOPED_TRACE(std::to_string(p.r) + "," + std::to_string(p.c));
        auto* r = o->getComponent<SpriteRenderer>();
        ASSERT_TRUE(r->sprite);
        if (p.kind == 'h')
            EXPECT_EQ(r->sprite->name, "line_4");
        else
            EXPECT_NE(r->sprite->name, "line_4");
        // A half line points left at 0, down at 90, right at 180 and up at 270. A corner is two
        // halves, the place's own and its s_luch child: at (4, 7) the path comes from the left (0)
        // and leaves downwards (90).
        EXPECT_NEAR(o->rotation(), p.rot, 1e-3);
        GameObject* luch = o->child("s_luch");
        bool luchOn = luch->getComponent<SpriteRenderer>()->enabled();
        EXPECT_EQ(luchOn, p.luch >= 0);
        if (p.luch >= 0) {
            EXPECT_NEAR(luch->rotation(), p.luch, 1e-3);
        }
    }
}

const Board kNeighbours = {"..........", "..........", "..........", "...11.....",
                           "..........", "..........", ".........."};
const Board kVertical = {"..........", "..........", "...1......", "...1......",
                         "..........", "..........", ".........."};
const Board kAcrossDown = {"..........", "..........", "..........", "...1......",
                           "..........", "......1...", ".........."};
const Board kTopRing = {"121.......", "..........", "..........", "..........",
                        "..........", "..........", ".........."};
// The 2s at (2, 1) and (3, 0) close the way right and the way straight down, so the path has to
// leave the board on the left.
const Board kLeftRing = {"..........", "..........", "12........", "2.........",
                         "1.........", "..........", ".........."};

INSTANTIATE_TEST_SUITE_P(
    Paths, DrawTest,
    ::testing::Values(
        DrawCase{"neighbours", kNeighbours, 3, 3, 3, 4, {{4, 4, 'h', 180, -1}, {4, 5, 'h', 0, -1}}},
        DrawCase{"vertical", kVertical, 3, 3, 2, 3, {{4, 4, 'h', 270, -1}, {3, 4, 'h', 90, -1}}},
        DrawCase{"across then down",
                 kAcrossDown,
                 3,
                 3,
                 5,
                 6,
                 {{4, 4, 'h', 180, -1},
                  {4, 5, 's', 0, -1},
                  {4, 6, 's', 0, -1},
                  {4, 7, 'h', 0, 90},
                  {5, 7, 's', 90, -1},
                  {6, 7, 'h', 270, -1}}},
        DrawCase{"top ring",
                 kTopRing,
                 0,
                 0,
                 0,
                 2,
                 {{1, 1, 'h', 270, -1},
                  {0, 1, 'h', 90, 180},
                  {0, 2, 's', 0, -1},
                  {0, 3, 'h', 0, 90},
                  {1, 3, 'h', 270, -1}}},
        DrawCase{"left ring",
                 kLeftRing,
                 2,
                 0,
                 4,
                 0,
                 {{3, 1, 'h', 0, -1},
                  {3, 0, 'h', 180, 90},
                  {4, 0, 's', 90, -1},
                  {5, 0, 'h', 270, 180},
                  {5, 1, 'h', 0, -1}}}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in these names, so "top ring"
        // becomes top_ring.
        std::string n = info.param.name;
        for (auto& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(BoardTest, MoveCheckKeepsTheFirstJoinablePairInRowMajorOrder) {
    firstRun();
    startGame();
    layBoard({"1.1.......", "..........", "..........", "..........", "..........", "2.2.......",
              ".........."});
    // The 1s in row 0 and the 2s in row 5 can both be joined, so PRO1 and PRO2 show which pair the
    // search keeps. allturn runs as a routine over time, so the wait has to come before the
    // checks.
    game()->startRoutine(game()->allturn());
    waitSeconds(0.25f);
    EXPECT_TRUE(Game::turn_on);
    EXPECT_EQ(game()->PRO1.get(), cell(0, 0));
    EXPECT_EQ(game()->PRO2.get(), cell(0, 2));
}

}  // namespace
