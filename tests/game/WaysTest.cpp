// The ways to play on the running game screen: each Journey movement slides the cells as
// a plain reference says (and undo puts them back), Relaxed shows and runs no clock, and
// every mode and size keeps its own game while the player switches between them, with
// Classic's names and keys as they always were.
#include <map>

#include "board/KeyboardPlay.h"
#include "data/PlayerChoices.h"
#include "engine/Renderer.h"
#include "framework/MApplication.h"
#include "model/Journey.h"
#include "model/Solver.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;
using testing_support::iconOf;

namespace {

// 8 x 5: a pair of 1s in column 1 (rows 1 and 3), joined through the empty column 0.
const std::vector<std::string> kBefore = {".2.5....", ".16.7...", ".3......", ".1.8.9..",
                                          "44......"};

struct Slide {
    model::Movement movement;
    std::vector<std::string> after;
};

// Written out by hand: the lines the removal touched close up in the movement's way.
const Slide kSlides[] = {
    {model::Movement::None, {".2.5....", "..6.7...", ".3......", "...8.9..", "44......"}},
    {model::Movement::Down, {"...5....", "..6.7...", ".2......", ".3.8.9..", "44......"}},
    {model::Movement::Up, {".2.5....", ".36.7...", ".4......", "...8.9..", "4......."}},
    {model::Movement::RowsIn, {"...5....", ".26.7...", ".3......", ".4.8.9..", "4......."}},
    {model::Movement::RowsOut, {".2.5....", ".36.7...", "........", "...8.9..", "44......"}},
    {model::Movement::Left, {".2.5....", "67......", ".3......", "89......", "44......"}},
    {model::Movement::Right, {".2.5....", "......67", ".3......", "......89", "44......"}},
    {model::Movement::In, {".2.5....", "...67...", ".3......", "...89...", "44......"}},
    {model::Movement::Out, {".2.5....", "6......7", ".3......", "8......9", "44......"}},
};

bool near(Vec3 a, Vec3 b) {
    return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f;
}

// The first Journey level with movement `m`.
int levelOf(model::Movement m) {
    for (int n = 1; n < 40; ++n)
        if (model::journeyLevel(n).movement == m) return n;
    return 0;
}

class WaysTest : public GameScreenTest {
  protected:
    void choose(choices::Mode m, choices::BoardSize s = {}) {
        choices::chooseMode(world, m);
        choices::chooseSize(world, m, s);
    }
    void start(choices::Mode m, choices::BoardSize s, int level = 0) {
        choose(m, s);
        if (level > 0) Game::requestLevel(level);
        startGame();
    }
    int cols() { return game()->x_size; }
    int rows() { return game()->y_size; }
    // Lays a board on the running game, any shape, as a restore would.
    void lay(const std::vector<std::string>& b) {
        Game* g = game();
        for (int i = 0; i < rows(); ++i)
            for (int j = 0; j < cols(); ++j) {
                const int icon = iconOf(b[size_t(i)][size_t(j)]);
                GameObject* c = cell(i, j);
                GL* l = c->getComponent<GL>();
                l->icon = icon;
                l->active_on = icon != 0;
                c->getComponent<SpriteRenderer>()->setEnabled(icon != 0);
                c->getComponent<BoxCollider2D>()->setEnabled(icon != 0);
                if (icon) c->getComponent<SpriteRenderer>()->sprite = g->l_icon[size_t(icon - 1)];
                Game::play().board.set(i * cols() + j, icon, icon != 0);
            }
    }
    // What the cells show, as the board pictures are written; a cell that shows
    // something else than its GL says, or stands off its place, shows as '?'.
    std::vector<std::string> picture(const std::vector<Vec3>& places) {
        std::vector<std::string> out;
        for (int i = 0; i < rows(); ++i) {
            std::string row;
            for (int j = 0; j < cols(); ++j) {
                GameObject* c = cell(i, j);
                GL* l = c->getComponent<GL>();
                auto* r = c->getComponent<SpriteRenderer>();
                const bool on = l->active_on;
                const bool drawn = r->enabled() && c->getComponent<BoxCollider2D>()->enabled();
                const Vec3 p = c->localPosition, want = places[size_t(i * cols() + j)];
                const bool placed =
                    std::abs(p.x - want.x) < 1e-4f && std::abs(p.y - want.y) < 1e-4f;
                const bool model = Game::play().board.at(i * cols() + j).active == on &&
                                   (!on || Game::play().board.at(i * cols() + j).icon == l->icon);
                if (on != drawn || !placed || !model ||
                    (on && r->sprite != game()->l_icon[size_t(l->icon - 1)]))
                    row += '?';
                else
                    row += on ? char(l->icon < 10 ? '0' + l->icon : 'a' + l->icon - 10) : '.';
            }
            out.push_back(row);
        }
        return out;
    }
    std::vector<Vec3> places() {
        std::vector<Vec3> p;
        for (int i = 0; i < rows(); ++i)
            for (int j = 0; j < cols(); ++j)
                p.push_back(cell(i, j)->localPosition);
        return p;
    }
    // The game's whole saved state as the store holds it, under one prefix.
    std::map<std::string, std::string> stored(const std::string& prefix) {
        std::map<std::string, std::string> out;
        for (const std::string& k : store().keys()) {
            // The choices themselves are the chooser's, not a game's.
            if (k == Keys::mode || k == Keys::tileset) continue;
            const bool classicKey = k.find('.') == std::string::npos;
            if (prefix.empty() ? !classicKey : k.rfind(prefix, 0) != 0) continue;
            out[k] = store().typeOf(k) == ValueType::Float ? std::to_string(store().getFloat(k))
                     : store().typeOf(k) == ValueType::Int ? std::to_string(store().getInt(k))
                                                           : store().getString(k);
        }
        return out;
    }
    std::vector<int> boardNow() {
        std::vector<int> b;
        for (const model::CellState& c : Game::play().board.cells())
            b.push_back(c.active ? c.icon : 0);
        return b;
    }
};

TEST_F(WaysTest, EachMovementSlidesTheCellsAndUndoPutsThemBack) {
    firstRun();
    for (const Slide& s : kSlides) {
        const int level = levelOf(s.movement);
        SCOPED_TRACE(std::string(model::movementName(s.movement)) + " at level " +
                     std::to_string(level));
        start(choices::Mode::Journey, {8, 5}, level);
        ASSERT_EQ(Game::LEVEL, level);
        ASSERT_EQ(game()->movement(), s.movement);
        EXPECT_EQ(cell(1, 1)->name, "cell1_1");
        // The level's movement is told on the board, in words.
        EXPECT_TRUE(shown("way_banner"));
        EXPECT_EQ(text("L_way"), LocalizationText::GetText(Game::movementText(s.movement)));
        const std::vector<Vec3> at = places();
        lay(kBefore);
        tapCell(1, 1);
        tapCell(3, 1);
        if (s.movement != model::Movement::None) {
            // Mid-slide the board takes no tap.
            EXPECT_TRUE(game()->sliding());
            frames(8);
            testing_support::queueTapAt(world, cell(4, 0)->position());
            frames(1);
            EXPECT_EQ(Game::CLICK_1.get(), nullptr) << "a tap reached the board mid-slide";
        }
        waitSeconds(0.5f);
        EXPECT_FALSE(game()->sliding());
        EXPECT_EQ(picture(at), s.after);
        game()->undo();
        frames(1);
        EXPECT_EQ(picture(at), kBefore) << "undo";
    }
}

// The board takes no tap anywhere while its tiles slide, the far corners of the largest
// board included, and takes them again once they have landed.
TEST_F(WaysTest, TheWholeLargestBoardWaitsForASlide) {
    firstRun();
    start(choices::Mode::Journey, {18, 10}, levelOf(model::Movement::Down));
    std::vector<std::string> b(10, std::string(18, '.'));
    b[0][0] = b[9][17] = b[0][17] = b[9][0] = '3';
    b[4][8] = '2';
    b[5][8] = b[6][8] = '1';
    b[9][9] = '2';
    lay(b);
    tapCell(5, 8);
    tapCell(6, 8);
    ASSERT_TRUE(game()->sliding());
    for (auto [i, j] : {std::pair{0, 0}, {9, 17}, {0, 17}, {9, 0}}) {
        tapCell(i, j);
        EXPECT_EQ(Game::CLICK_1.get(), nullptr) << i << "," << j << " took a tap mid-slide";
    }
    waitSeconds(0.5f);
    EXPECT_EQ(gl(9, 8)->icon, 2);  // fallen to the bottom row
    tapCell(9, 17);
    EXPECT_EQ(Game::CLICK_1.get(), cell(9, 17));
}

// A window turned mid-slide lands the tiles at once on the new layout.
TEST_F(WaysTest, AResizeMidSlideLandsTheTiles) {
    firstRun();
    start(choices::Mode::Journey, {8, 5}, levelOf(model::Movement::Down));
    lay(kBefore);
    tapCell(1, 1);
    tapCell(3, 1);
    frames(2);  // the path still shows; nothing has moved on screen yet
    ASSERT_TRUE(game()->sliding());
    world.screenWidth = 720;
    world.screenHeight = 1280;
    frames(1);
    EXPECT_FALSE(game()->sliding());
    EXPECT_FALSE(world.find("tile_blocker")) << "the board still takes no tap";
    EXPECT_EQ(picture(places()), kSlides[1].after);
}

// A board with a move left that no order clears under its movement is told, as in
// Classic: the solver searches it by the level's rules (Classic's would clear this one:
// the 2s first, then the 1s and the 3s and the 4s; falling, the 1s end up apart).
TEST_F(WaysTest, TheStuckWarningSpeaksUnderAMovement) {
    firstRun();
    store().setInt(Keys::solvable, 1);
    start(choices::Mode::Journey, {8, 5}, levelOf(model::Movement::Down));
    lay({"........", "13......", "22......", "41......", "34......"});
    ASSERT_EQ(model::solve(Game::play().board.cells(), 5, 8).answer, model::SolveAnswer::Clear);
    game()->startRoutine(game()->allturn(), "allturn");
    waitSeconds(0.6f);
    EXPECT_TRUE(Game::turn_on) << "the 2s still join";
    EXPECT_EQ(text("L_notice"), LocalizationText::GetText(Game::kNoClearingText));
}

TEST_F(WaysTest, AHintRightAfterASlideFindsAPairOnTheBoardAsItIs) {
    firstRun();
    start(choices::Mode::Journey, {8, 5}, levelOf(model::Movement::Down));
    // The move check's pair is the 2s of column 0; taking the 1s between them lets the
    // upper 2 fall, so that pair's first place is empty when the hint is pressed.
    lay({"2.......", "3.......", "1.......", "1.......", "23......"});
    game()->startRoutine(game()->allturn(), "allturn");
    waitSeconds(0.3f);
    ASSERT_EQ(game()->PRO1.get(), cell(0, 0));
    Game::SCORE = 5000;
    tapCell(2, 0);
    tapCell(3, 0);
    ASSERT_EQ(Game::play().board.left(), 4);
    tap("s_bonus1");
    EXPECT_EQ(Game::play().board.left(), 2) << "the hint took no pair";
    EXPECT_EQ(Game::SCORE, 5000 + 10 - 1000 + 20);
}

// Every board size at every shape from 9:21 to 32:9: each cell and ring place inside the
// view, the cells between the strips of controls, the field under all of them and clear
// of the strips, the board upright on the tall shapes.
TEST_F(WaysTest, EveryBoardSizeFitsEveryShape) {
    const std::pair<int, int> shapes[] = {{1080, 2520}, {720, 1280}, {1000, 1000},
                                          {800, 600},   {1280, 720}, {3840, 1080}};
    firstRun();
    for (const choices::BoardSize size : choices::kBoardSizes) {
        start(choices::Mode::Journey, size);
        for (auto [w, h] : shapes) {
            SCOPED_TRACE(choices::sizeName(size) + " at " + std::to_string(w) + "x" +
                         std::to_string(h));
            world.screenWidth = w;
            world.screenHeight = h;
            frames(1);
            Game* g = game();
            EXPECT_EQ(g->boardTurned(), h > w);
            const Rect& v = MApplication::instance().worldViewArea;
            const float half = cell(0, 0)->lossyScale().x * 0.32f;
            auto inside = [&](Vec3 p) {
                return p.x - half >= v.x - 1e-3f && p.x + half <= v.xMax() + 1e-3f &&
                       p.y - half >= v.y - 1e-3f && p.y + half <= v.yMax() + 1e-3f;
            };
            const float top = world.find("ob_timer2")->getComponent<Renderer>()->bounds().min.y;
            const float bottom = world.find("s_bonus1")->getComponent<Renderer>()->bounds().max.y;
            const Bounds field = world.find("board_field")->getComponent<Renderer>()->bounds();
            EXPECT_LE(field.max.y, top + 1e-3f);
            EXPECT_GE(field.min.y, bottom - 1e-3f);
            for (int i = 0; i < rows(); ++i)
                for (int j = 0; j < cols(); ++j) {
                    const Vec3 p = cell(i, j)->position();
                    EXPECT_TRUE(inside(p)) << i << "," << j;
                    EXPECT_LT(p.y + half, top) << i << "," << j;
                    EXPECT_GT(p.y - half, bottom) << i << "," << j;
                    EXPECT_TRUE(p.x - half >= field.min.x && p.x + half <= field.max.x &&
                                p.y - half >= field.min.y && p.y + half <= field.max.y)
                        << "off the field: " << i << "," << j;
                }
            for (auto& side : g->m_ob_dop) {
                EXPECT_EQ(side.size(), size_t(&side < &g->m_ob_dop[2] ? cols() : rows()));
                for (auto& o : side)
                    EXPECT_TRUE(inside(o->position())) << o->name;
            }
        }
        world.screenWidth = 1280;
        world.screenHeight = 720;
        frames(1);
    }
}

TEST_F(WaysTest, TheKeysReachTheFarCornerOfTheLargestBoard) {
    firstRun();
    start(choices::Mode::Journey, {18, 10});
    auto* keys = world.findFirst<KeyboardPlay>();
    ASSERT_NE(keys, nullptr);
    // The first press shows the highlight; the rest walk it, held at the board's edges.
    for (int k = 0; k < 40; ++k) {
        world.input.queueKey(k % 2 ? Key::Right : Key::Down);
        frames(1);
    }
    EXPECT_EQ(keys->row, 9);
    EXPECT_EQ(keys->col, 17);
    world.input.queueKey(Key::Enter);
    frames(1);
    EXPECT_EQ(Game::CLICK_1.get(), cell(9, 17));
    EXPECT_TRUE(near(world.find("cell_highlight")->position(), cell(9, 17)->position()));
}

TEST_F(WaysTest, TheMenusPlayResumesTheChosenModesGame) {
    openMenu(3);
    choose(choices::Mode::Relaxed, {14, 8});
    tap("B_play");
    frames(3);
    EXPECT_EQ(game()->modeName(), "relaxed");
    EXPECT_EQ(cols(), 14);
    EXPECT_EQ(cell(7, 13)->name, "cell7_13");
}

TEST_F(WaysTest, RelaxedRunsNoClock) {
    firstRun();
    start(choices::Mode::Relaxed, {14, 8});
    EXPECT_EQ(game()->modeName(), "relaxed");
    EXPECT_EQ(cols(), 14);
    const float t = game()->timer1;
    waitSeconds(3);
    EXPECT_EQ(game()->timer1, t);
    EXPECT_FALSE(world.find("bar_frame")->getComponent<Renderer>()->enabled());
    EXPECT_FALSE(world.find("s_bonus3")->getComponent<Renderer>()->enabled());
    EXPECT_FALSE(world.find("s_bonus3")->getComponent<BoxCollider2D>()->enabled());
    // Even a clock that reads zero loses nothing.
    game()->timer1 = 0;
    waitSeconds(1);
    EXPECT_FALSE(shown("loselayer"));
    EXPECT_TRUE(Game::play_on);
}

TEST_F(WaysTest, EveryModeKeepsItsOwnGameWhileThePlayerSwitches) {
    firstRun();
    // Classic: today's names and keys, nothing under a prefix.
    start(choices::Mode::Classic, {});
    EXPECT_EQ(game()->modeName(), "classic");
    EXPECT_EQ(cell(6, 9)->name, "cell69");
    tapCell(0, 0);  // a selection only; the board is saved by the pause
    escape();
    const std::vector<int> classicBoard = boardNow();
    const auto classicKeys = stored("");
    ASSERT_TRUE(classicKeys.count("icon69"));
    EXPECT_TRUE(stored("journey.").empty());

    // Journey 14 x 8 at level 5, a pair taken (the tiles slide), then paused.
    start(choices::Mode::Journey, {14, 8}, 5);
    EXPECT_EQ(cell(7, 13)->name, "cell7_13");
    Game::SCORE = 0;
    const auto answer =
        model::solve(Game::play().board.cells(), 8, 14, model::kSolveBudget, Game::play().rules);
    ASSERT_EQ(answer.answer, model::SolveAnswer::Clear);
    for (size_t k = 0; k < 3; ++k) {
        const model::SolvedPair& p = answer.order[k];
        tapCell(p.a / 14, p.a % 14);
        tapCell(p.b / 14, p.b % 14);
        waitSeconds(0.4f);
    }
    escape();
    const std::vector<int> journeyBoard = boardNow();
    const int journeyMoney = Game::SCORE;
    const float journeyClock = game()->timer1;
    EXPECT_GT(journeyMoney, 0);
    EXPECT_EQ(stored(""), classicKeys) << "Journey wrote Classic's keys";

    // Relaxed 8 x 5, then back to each.
    start(choices::Mode::Relaxed, {8, 5});
    EXPECT_EQ(Game::LEVEL, 1);
    EXPECT_EQ(Game::SCORE, 0);
    escape();
    const auto relaxedKeys = stored("relaxed.8x5.");
    EXPECT_FALSE(relaxedKeys.empty());

    start(choices::Mode::Classic, {});
    EXPECT_EQ(boardNow(), classicBoard);
    EXPECT_EQ(Game::LEVEL, 1);
    escape();
    const auto classicAgain = stored("");  // its clock ran a frame

    start(choices::Mode::Journey, {14, 8});
    EXPECT_EQ(Game::LEVEL, 5);
    EXPECT_EQ(Game::SCORE, journeyMoney);
    EXPECT_NEAR(game()->timer1, journeyClock, 0.02f);  // one frame has run
    EXPECT_EQ(boardNow(), journeyBoard);
    EXPECT_EQ(game()->movement(), model::journeyLevel(5).movement);
    escape();

    // Another Journey size is a game of its own.
    start(choices::Mode::Journey, {8, 5});
    EXPECT_EQ(Game::LEVEL, 1);
    EXPECT_EQ(cols(), 8);
    escape();
    EXPECT_EQ(stored("relaxed.8x5."), relaxedKeys);
    EXPECT_EQ(stored(""), classicAgain);
}

TEST_F(WaysTest, ALostJourneyGameStartsAgainAndKeepsItsOwnRecord) {
    firstRun();
    start(choices::Mode::Journey, {10, 7}, 4);
    EXPECT_EQ(cell(6, 9)->name, "cell69") << "10 x 7 keeps the classic names";
    Game::SCORE = 1234;
    game()->timer1 = 0.01f;
    waitSeconds(0.2f);
    ASSERT_TRUE(shown("loselayer"));
    EXPECT_EQ(store().getInt("journey.10x7.newgames"), 1);
    EXPECT_EQ(store().getInt("journey.10x7.moneyr"), 1234);
    EXPECT_EQ(store().getInt(Keys::moneyr), 0);
    EXPECT_EQ(store().getInt("journey.10x7.bestCount"), 1);
    EXPECT_EQ(store().getInt(Keys::bestCount), 0);
    EXPECT_EQ(store().getInt(Keys::newgames), 1) << "Classic's pending new game untouched";
    start(choices::Mode::Journey, {10, 7});
    EXPECT_EQ(Game::LEVEL, 1);
    EXPECT_EQ(Game::SCORE, 0);
}

}  // namespace
