// Taking back removals in the running game screen: the board, the padded grid, the
// money and the combo return to what they were; the clock runs on; a bonus stays paid.
#include "model/UndoHistory.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::Board;
using testing_support::GameScreenTest;

namespace {

// Five pairs side by side on the top row, and one more further down.
const Board kPairs = {"1122334455", "..........", "..........", "6.........",
                      "6.........", "..........", ".........."};

struct State {
    std::vector<int> cells;  // icon, active, renderer, collider, rotation per cell
    std::vector<int> pole;
    std::vector<std::string> sprites;
    int score, combo;
    bool playCombo;
    float timer2, comboBar;
    std::string money, comboText;
};

void expectSame(const State& a, const State& b, const std::string& when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(a.cells, b.cells);
    EXPECT_EQ(a.pole, b.pole);
    EXPECT_EQ(a.sprites, b.sprites);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.combo, b.combo);
    EXPECT_EQ(a.playCombo, b.playCombo);
    EXPECT_EQ(a.timer2, b.timer2);
    EXPECT_EQ(a.comboBar, b.comboBar);
    EXPECT_EQ(a.money, b.money);
    EXPECT_EQ(a.comboText, b.comboText);
}

class UndoTest : public GameScreenTest {
  protected:
    State state() {
        State s{};
        Game* g = game();
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 10; ++j) {
                GameObject* c = cell(i, j);
                auto* r = c->getComponent<SpriteRenderer>();
                s.cells.insert(s.cells.end(), {gl(i, j)->icon, gl(i, j)->active_on, r->enabled(),
                                               c->getComponent<BoxCollider2D>()->enabled(),
                                               int(c->rotation()), int(r->color.a * 255 + 0.5f)});
                s.sprites.push_back(r->sprite ? r->sprite->name : "");
            }
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 12; ++c)
                s.pole.push_back(g->m_pole(r, c));
        s.score = Game::SCORE;
        s.combo = g->combo;
        s.playCombo = g->play_combo;
        s.timer2 = g->timer2;
        s.comboBar = g->ob_timer2->localScale.x;
        s.money = text("L_money");
        s.comboText = text("L_combo");
        return s;
    }
    void undoKey() {
        world.input.queueKey(Key::Undo);
        frames(1);
    }
};

TEST_F(UndoTest, StepsBackThroughAComboChainToEachEarlierState) {
    savedGame(kPairs);
    startGame();
    std::vector<State> before;
    for (int k = 0; k < 3; ++k) {
        tapCell(0, 2 * k);
        // The state the removal starts from; its first cell comes back unselected.
        before.push_back(state());
        before.back().cells[size_t(2 * k * 6 + 5)] = 255;
        tapCell(0, 2 * k + 1);
        waitSeconds(0.5f);  // the fades end; the chain goes on
    }
    EXPECT_EQ(Game::SCORE, 60);
    EXPECT_EQ(game()->combo, 3);
    EXPECT_EQ(text("L_combo"), "X3");
    EXPECT_EQ(game()->undoHistory().size(), 3u);
    float clock = game()->timer1;
    for (int k = 2; k >= 0; --k) {
        undoKey();
        expectSame(state(), before[size_t(k)], "removal " + std::to_string(k) + " taken back");
        waitSeconds(0.5f);  // nothing of the removal's fades comes back over the cell
        EXPECT_TRUE(gl(0, 2 * k)->active_on);
        EXPECT_TRUE(cell(0, 2 * k)->getComponent<SpriteRenderer>()->enabled());
        EXPECT_EQ(game()->m_pole(1, 2 * k + 1), k + 1);
    }
    EXPECT_LT(game()->timer1, clock);  // the clock ran on
    EXPECT_TRUE(game()->undoHistory().empty());
    // Nothing left to take back: another press changes nothing.
    State now = state();
    undoKey();
    EXPECT_EQ(state().cells, now.cells);
    EXPECT_EQ(state().score, now.score);
    // The pair taken back can be removed again and earns as a first removal.
    tapCell(0, 0);
    tapCell(0, 1);
    EXPECT_FALSE(gl(0, 0)->active_on);
    EXPECT_EQ(Game::SCORE, 10);
}

TEST_F(UndoTest, TakenBackAtOnceTheCellsStayShownAfterTheFades) {
    savedGame(kPairs);
    startGame();
    State before = state();
    tapCell(3, 0);
    tapCell(4, 0);  // the path runs round the ring: the pieces fade over several frames
    undoKey();
    expectSame(state(), before, "taken back at once");
    waitSeconds(1.0f);
    EXPECT_TRUE(cell(3, 0)->getComponent<SpriteRenderer>()->enabled());
    EXPECT_TRUE(cell(4, 0)->getComponent<SpriteRenderer>()->enabled());
    EXPECT_EQ(alpha(3, 0), 1.0f);
    EXPECT_FALSE(shown("winlayer"));
}

TEST_F(UndoTest, TheButtonTakesBackAndIsDimmedWithNothingToTakeBack) {
    savedGame(kPairs);
    startGame();
    auto buttonAlpha = [&] {
        return world.find("B_undo")->getComponent<SpriteRenderer>()->color.a;
    };
    EXPECT_LT(buttonAlpha(), 1.0f);
    tapCell(0, 0);
    tapCell(0, 1);
    EXPECT_EQ(buttonAlpha(), 1.0f);
    tap("B_undo");
    EXPECT_TRUE(gl(0, 0)->active_on);
    EXPECT_TRUE(gl(0, 1)->active_on);
    EXPECT_EQ(Game::SCORE, 0);
    EXPECT_EQ(game()->combo, 0);
    EXPECT_LT(buttonAlpha(), 1.0f);
}

TEST_F(UndoTest, ABombsPairComesBackButNotItsPrice) {
    savedGame(kPairs, 1, 2500);
    startGame();
    waitSeconds(0.3f);
    tap("s_bonus2");
    EXPECT_EQ(Game::SCORE, 2500 - 2000 + 10);
    EXPECT_EQ(activeCells(), 10);
    undoKey();
    EXPECT_EQ(activeCells(), 12);
    EXPECT_EQ(Game::SCORE, 500);
    EXPECT_EQ(game()->combo, 0);
    int pole = 0;
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 10; ++c)
            pole += game()->m_pole(r, c) != 0;
    EXPECT_EQ(pole, 12);
}

TEST_F(UndoTest, NothingIsTakenBackWhilePausedOrAfterANewBoardOrAReshuffle) {
    savedGame(kPairs, 1, 5000);
    startGame();
    tapCell(0, 0);
    tapCell(0, 1);
    escape();  // the pause overlay
    undoKey();
    EXPECT_FALSE(gl(0, 0)->active_on);
    tap("B_back_P");
    undoKey();
    EXPECT_TRUE(gl(0, 0)->active_on);
    frames(15);  // the closing pause panel takes taps until it has faded out

    tapCell(3, 0);
    tapCell(4, 0);
    ASSERT_FALSE(game()->undoHistory().empty());
    game()->START(2);  // the next level's board
    EXPECT_TRUE(game()->undoHistory().empty());
    frames(1);
    layBoard(kPairs);
    undoKey();
    EXPECT_EQ(activeCells(), 12);

    tapCell(0, 0);
    tapCell(0, 1);
    waitSeconds(0.7f);
    tap("s_bonus4");  // the reshuffle
    EXPECT_TRUE(game()->undoHistory().empty());
    int score = Game::SCORE;
    undoKey();
    EXPECT_EQ(activeCells(), 10);
    EXPECT_EQ(Game::SCORE, score);
}

TEST(UndoHistory, PopsNewestFirstAndNothingWhenEmpty) {
    model::UndoHistory h;
    EXPECT_FALSE(h.pop());
    for (int s : {10, 30}) {
        model::UndoStep step;
        step.score = s;
        h.push(step);
    }
    EXPECT_EQ(h.pop()->score, 30);
    EXPECT_EQ(h.pop()->score, 10);
    EXPECT_TRUE(h.empty());
}

}  // namespace

// A bonus bought after a removal stays paid: undo takes back only what the pair brought.
TEST_F(UndoTest, ABonusBoughtAfterTheRemovalIsNotRefunded) {
    savedGame(kPairs, 1, 5000);
    startGame();
    tapCell(0, 0);
    tapCell(0, 1);
    ASSERT_EQ(Game::SCORE, 5010);
    tap("s_bonus3");  // 3000 for a minute more
    ASSERT_EQ(Game::SCORE, 2010);
    const float clock = game()->timer1;
    game()->undo();
    EXPECT_EQ(Game::SCORE, 2000);
    EXPECT_NEAR(game()->timer1, clock, 0.1f);
    EXPECT_TRUE(gl(0, 0)->active_on);
    EXPECT_EQ(text("L_money"), "2000");
}
