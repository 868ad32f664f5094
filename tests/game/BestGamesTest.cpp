// The table of best games and its counts: kept in the store, written when a game is
// lost, shown from the menu.
#include "data/BestGames.h"
#include "screens/Menu.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TempDir.h"

using namespace eng;
using testing_support::GameScreenTest;

namespace {

// Checks the table of best games first against a settings store in a temporary folder, then
// through the running game and menu. Results go in through recordGame and noteCombo and come back
// through read, gamesPlayed and bestCombo, which shows the order, the cut at ten rows and what
// survives reopening the store. This helper drops the dates so that rows compare as plain pairs.
// The screen tests then let a lost game write its own row and let the menu show stored ones.
std::vector<std::pair<int, int>> levelsAndMoney(const SettingsStore& st) {
    std::vector<std::pair<int, int>> out;
    for (const auto& e : BestGames::read(st))
        out.emplace_back(e.levels, e.money);
    return out;
}

TEST(BestGamesStore, KeepsTheTenBestSortedByLevelsThenMoneyAcrossARelaunch) {
    testing_support::TempDir dir;
    {
        // This store is committed and gone before the same folder is opened again, so the second
        // one can only know what was written to disk.
        SettingsStore st(dir.path());
        // Twelve games; (3, 500) comes twice, the later one goes below the earlier.
        const std::pair<int, int> games[] = {{2, 900}, {5, 100},  {3, 500}, {0, 40},
                                             {3, 700}, {1, 0},    {3, 500}, {7, 50},
                                             {0, 10},  {4, 4000}, {2, 300}, {0, 20}};
        // The first game is dated 10 + 1 = 11, so the tied (3, 500) games, third and seventh, get
        // the 13th and the 17th.
        int day = 1;
        for (auto [levels, money] : games)
            BestGames::recordGame(st, {levels, money, "2025-01-" + std::to_string(10 + day++)});
        // The count covers all twelve games, although the table drops the two weakest, (0, 20) and
        // (0, 10).
        EXPECT_EQ(BestGames::gamesPlayed(st), 12);
        st.commit();
    }
    SettingsStore again(dir.path());
    std::vector<std::pair<int, int>> want = {{7, 50},  {5, 100}, {4, 4000}, {3, 700}, {3, 500},
                                             {3, 500}, {2, 900}, {2, 300},  {1, 0},   {0, 40}};
    EXPECT_EQ(levelsAndMoney(again), want);
    auto list = BestGames::read(again);
    EXPECT_EQ(list[4].date, "2025-01-13");  // the first of the tied games stays above
    EXPECT_EQ(list[5].date, "2025-01-17");
    EXPECT_EQ(BestGames::gamesPlayed(again), 12);
    // The record keys are not touched.
    EXPECT_EQ(again.typeOf(Keys::moneyr), eng::ValueType::None);
}

TEST(BestGamesStore, TheBestComboOnlyGrows) {
    testing_support::TempDir dir;
    SettingsStore st(dir.path());
    // Each pair is the combo reported and the best expected after it: a 2 following a 3 leaves 3.
    for (auto [combo, best] : {std::pair{3, 3}, {2, 3}, {7, 7}, {7, 7}, {1, 7}}) {
        BestGames::noteCombo(st, combo);
        EXPECT_EQ(BestGames::bestCombo(st), best) << combo;
    }
}

class BestGamesTest : public GameScreenTest {};

TEST_F(BestGamesTest, ALostGameGoesIntoTheTableAndTheCombosAreCounted) {
    // The four taps clear the 1s and the 2s; the 3s, 4s and 5s remain, so the level is not
    // finished when the clock runs out.
    const testing_support::Board board = {"11223.....", "3.........", "..........", "..........",
                                          "4.........", "5.........", "45........"};
    savedGame(board, 5, 700);
    startGame();
    tapCell(0, 0);
    tapCell(0, 1);
    tapCell(0, 2);
    tapCell(0, 3);
    EXPECT_EQ(BestGames::bestCombo(store()), 2);
    // Removing pairs updates the best combo at once, but a game is counted only when it is lost.
    EXPECT_EQ(BestGames::gamesPlayed(store()), 0);
    game()->timer1 = 0.01f;  // the clock runs out
    frames(2);
    ASSERT_TRUE(shown("loselayer"));
    auto list = BestGames::read(store());
    ASSERT_EQ(list.size(), 1u);
    // The game was lost on level 5, so four levels count as done.
    EXPECT_EQ(list[0].levels, 4);
    EXPECT_EQ(list[0].money, 730);
    EXPECT_EQ(list[0].date, BestGames::today());
    EXPECT_EQ(BestGames::gamesPlayed(store()), 1);
}

TEST_F(BestGamesTest, TheMenuShowsTheTableAndEscapeClosesItWithoutQuitting) {
    store().setInt(Keys::policy_accept, 1);
    BestGames::recordGame(store(), {2, 300, "2025-02-01"});
    BestGames::recordGame(store(), {6, 120, "2025-02-02"});
    BestGames::noteCombo(store(), 9);
    world.loadSceneNow("Menu");
    frames(1);
    tap("B_best");
    ASSERT_TRUE(shown("bestLayer"));
    EXPECT_EQ(text("L_best_t"), "Best games");
    // Recorded second but shown first, as six levels rank above two.
    EXPECT_EQ(text("L_best_levels0"), "6");
    EXPECT_EQ(text("L_best_money0"), "120");
    EXPECT_EQ(text("L_best_date1"), "2025-02-01");
    EXPECT_EQ(text("L_best_rank2"), "");
    EXPECT_EQ(text("L_best_played"), "Games played: 2");
    EXPECT_EQ(text("L_best_combo"), "Best combo: X9");
    escape();
    EXPECT_FALSE(shown("bestLayer"));
    EXPECT_FALSE(world.platform.quitRequested());
    // With the table closed, the same key now quits.
    escape();
    EXPECT_TRUE(world.platform.quitRequested());
}

}  // namespace
