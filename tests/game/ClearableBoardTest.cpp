// The setting "Only boards that can be cleared" in play: the deal with it off and on.
#include <gtest/gtest.h>

#include <vector>

#include "engine/UIText.h"
#include "framework/VToast.h"
#include "model/ClearableDeal.h"
#include "model/Solver.h"
#include "tests/game/GameFixture.h"

namespace {

using namespace testing_support;

// Reads the dealt board back from the running screen, so a test can compare it with the deal
// computed straight from the same seed.
class ClearableBoardTest : public GameScreenTest {
  protected:
    // Goes row by row, so cell (i, j) lands at index i * 10 + j: (2, 3) is entry 23. The
    // comparison with a plain deal relies on this order.
    std::vector<int> dealtIcons() {
        std::vector<int> icons;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 10; ++j)
                icons.push_back(gl(i, j)->icon);
        return icons;
    }
    std::vector<model::CellState> dealtCells() {
        std::vector<model::CellState> cells;
        for (int icon : dealtIcons())
            cells.push_back({icon, icon != 0});
        return cells;
    }
    // Uses a generator of its own, leaving world.random untouched. The 35 pairs fill the 70 places
    // of the 7 by 10 board.
    static std::vector<int> plainDeal(uint64_t seed) {
        eng::Random rnd;
        rnd.seed(seed);
        return model::dealPairs(35, 70, 20, rnd).icons;
    }
    void startLevel60(int solvable, uint64_t seed) {
        // A won level 59 saved: level 60 gets a fresh board.
        savedGame(kLastPair, 60);
        // Must follow savedGame, which sets this key to 0.
        store().setInt(Keys::newLevel, 1);
        store().setInt(Keys::solvable, solvable);
        // Seeded just before the scene loads: a draw taken between here and the deal would shift
        // the sequence, and the board would no longer match plainDeal.
        world.random.seed(seed);
        startGame();
    }
};

// Tries seeds 1 to 1999 in turn and returns the first whose plain deal the solver cannot clear.
// Seed 0 is never tried, so 0 can mean that none was found; callers assert on it. The deal is
// spelled out here because plainDeal is protected in the fixture.
uint64_t seedOfAnUnclearableDeal() {
    for (uint64_t seed = 1; seed < 2000; ++seed) {
        std::vector<model::CellState> cells;
        for (int icon : [&] {
                 eng::Random rnd;
                 rnd.seed(seed);
                 return model::dealPairs(35, 70, 20, rnd).icons;
             }())
            cells.push_back({icon, icon != 0});
        if (!model::solverClears(cells, 7, 10)) return seed;
    }
    return 0;
}

TEST_F(ClearableBoardTest, OffDealsExactlyThePlainBoardOfTheSeed) {
    // With a seed whose first deal clears, the board would be the same with the setting on or off,
    // and the test would prove nothing.
    const uint64_t seed = seedOfAnUnclearableDeal();
    ASSERT_NE(seed, 0u);
    startLevel60(0, seed);
    EXPECT_EQ(dealtIcons(), plainDeal(seed));
}

TEST_F(ClearableBoardTest, OnDealsAgainUntilTheSolverClears) {
    const uint64_t seed = seedOfAnUnclearableDeal();
    ASSERT_NE(seed, 0u);
    startLevel60(1, seed);
    EXPECT_NE(dealtIcons(), plainDeal(seed));
    EXPECT_EQ(model::solve(dealtCells(), 7, 10).answer, model::SolveAnswer::Clear);
    // The board dealt is the one saved.
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(store().getInt(Keys::icon(i, j)), gl(i, j)->icon);
}

TEST_F(ClearableBoardTest, OnKeepsAFirstDealThatClears) {
    // Seed 3 has to give a clearable board at the first deal. If a change to dealing ends that,
    // the comparison below fails and another seed is needed.
    startLevel60(1, 3);
    ASSERT_TRUE(model::solverClears(dealtCells(), 7, 10));
    EXPECT_EQ(dealtIcons(), plainDeal(3));
}

}  // namespace

namespace {

using namespace testing_support;

// The 1s and 2s cross in the corner: neither pair ever meets. The 3s can still go.
const Board kDeadEnd = {"12....33..", "21........", "..........", "..........",
                        "..........", "..........", ".........."};
// Differs from kDeadEnd only in the second row: each 1 and each 2 now stands right above its twin.
const Board kClearable = {"12....33..", "12........", "..........", "..........",
                          "..........", "..........", ".........."};

class NoClearingNoticeTest : public GameScreenTest {
  protected:
    void play(const Board& b, int solvable) {
        savedGame(b);
        store().setInt(Keys::solvable, solvable);
        // Emptied before the start, so that notices() counts this game's lines alone.
        eng::Log::clear();
        startGame();
        waitSeconds(1);
    }
    // Matches the whole log line, which is English whatever language the player sees.
    int notices() {
        int n = 0;
        for (const std::string& l : eng::Log::all())
            n += l == "The board can no longer be cleared";
        return n;
    }
    std::string notice() { return text("L_notice"); }
    // A missing toast, panel or text gives "", the same as an empty text.
    std::string toast() {
        eng::GameObject* t = world.find("Toast");
        eng::GameObject* text = t ? t->child("panel") : nullptr;
        text = text ? text->child("text") : nullptr;
        return text ? text->getComponent<eng::UIText>()->text : "";
    }
};

TEST_F(NoClearingNoticeTest, ADeadEndIsToldOnceAndTheReshuffleGlows) {
    world.platform.language = "German";
    play(kDeadEnd, 1);
    EXPECT_EQ(notices(), 1);
    // The notice stays above the bonuses, saying what to do, until the next removal.
    EXPECT_EQ(notice(), "Dieses Spielfeld ist nicht mehr lösbar: nimm die Bombe oder das Mischen");
    eng::Color c = world.find("s_bonus4")->getComponent<eng::SpriteRenderer>()->color;
    // Untinted white has blue at 1, so a lower value shows the tint.
    EXPECT_LT(c.b, 1.0f) << "the reshuffle button glows";
    waitSeconds(5);
    EXPECT_NE(notice(), "");
    // Another removal leaves it a dead end: no second notice.
    tapCell(0, 6);
    tapCell(0, 7);
    waitSeconds(1);
    // Makes sure the 3s really went; otherwise the unchanged count below would say nothing about a
    // second check.
    EXPECT_FALSE(gl(0, 6)->active_on);
    EXPECT_EQ(notices(), 1);
    EXPECT_EQ(notice(), "");
}

TEST_F(NoClearingNoticeTest, NothingIsToldOnABoardThatClearsOrWithTheSettingOff) {
    struct Case {
        const char* name;
        const Board* board;
        int solvable;
    };
    // Each case takes away just one of the two conditions for the notice: the dead end, or the
    // setting.
    for (const Case& c : {Case{"clearable", &kClearable, 1}, Case{"setting off", &kDeadEnd, 0}}) {
        SCOPED_TRACE(c.name);
        play(*c.board, c.solvable);
        EXPECT_EQ(notices(), 0);
        EXPECT_EQ(toast(), "");
        EXPECT_EQ(notice(), "");
        world.loadSceneNow("Menu");
        frames(1);
    }
}

}  // namespace

namespace {

using namespace testing_support;

// Starts from a stored 1 and taps twice, so both directions are covered. The mark object can be
// found only while the setting is on, which is why its presence is tested and not its look.
TEST_F(GameScreenTest, SettingsCheckBoxSwitchesOnlyClearableBoards) {
    firstRun();
    store().setInt(Keys::solvable, 1);
    world.loadSceneNow("Menu");
    frames(2);
    tap("B_setting");
    frames(2);
    ASSERT_NE(world.find("solvable_mark"), nullptr) << "shown as on";
    tap("B_solvable");
    EXPECT_EQ(store().getInt(Keys::solvable), 0);
    EXPECT_EQ(world.find("solvable_mark"), nullptr);
    tap("B_solvable");
    EXPECT_EQ(store().getInt(Keys::solvable), 1);
    EXPECT_NE(world.find("solvable_mark"), nullptr);
}

}  // namespace
