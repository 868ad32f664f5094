// Each way to play keeps its own record and best games: the menu's record line and the
// best-games panel show the chosen mode's and size's, say which, and step to the others
// that have games; Classic's show as they always did. A Relaxed game that ends goes into
// Relaxed's own table.
#include "app/ScreenReader.h"
#include "data/BestGames.h"
#include "data/Localize.h"
#include "data/PlayerChoices.h"
#include "screens/BestGamesPanel.h"
#include "screens/Menu.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using choices::BoardSize;
using choices::Mode;
using testing_support::GameScreenTest;

namespace {

class RecordsTest : public GameScreenTest {
  protected:
    RecordsTest() {
        Menu::isSettings = false;
        Menu::isHelp = false;
    }
    void choose(Mode m, BoardSize s = {}) {
        choices::chooseMode(world, m);
        choices::chooseSize(world, m, s);
    }
    bool arrow(const char* name) { return world.find(name) != nullptr; }
    // Three tables: Classic's, Journey 14 x 8's and Relaxed 8 x 5's.
    void threeTables() {
        BestGames::recordGame(store(), {6, 120, "2025-02-02"});
        BestGames::noteCombo(store(), 9);
        BestGames::recordGame(store(), {3, 450, "2025-03-01"}, "journey.14x8");
        BestGames::recordGame(store(), {8, 90, "2025-03-02"}, "journey.14x8");
        BestGames::noteCombo(store(), 4, "journey.14x8");
        BestGames::recordGame(store(), {2, 20, "2025-04-01"}, "relaxed.8x5");
    }
};

TEST_F(RecordsTest, TheRecordLineIsTheChosenWaysAndSaysWhich) {
    store().setInt(Keys::moneyr, 1234);
    store().setInt("journey.14x8.moneyr", 560);
    store().setInt("relaxed.14x8.moneyr", 77);  // another mode's at the same size
    struct Case {
        Mode mode;
        BoardSize size;
        const char* language;
        const char* caption;
        const char* record;
    } cases[] = {
        {Mode::Classic, {10, 7}, "English", "Record", "1234"},
        {Mode::Journey, {14, 8}, "English", "Record\nJourney 14 × 8", "560"},
        {Mode::Journey, {8, 5}, "English", "Record\nJourney 8 × 5", "0"},
        {Mode::Relaxed, {14, 8}, "English", "Record\nRelaxed 14 × 8", "77"},
        {Mode::Relaxed, {14, 8}, "German", "Rekord\nEntspannt 14 × 8", "77"},
        {Mode::Classic, {10, 7}, "German", "Rekord", "1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        world.platform.language = c.language;
        Localize::instance().SetLanguage();
        choose(c.mode, c.size);
        openMenu(1);
        EXPECT_EQ(text("L_record_t"), c.caption);
        EXPECT_EQ(text("L_record"), c.record);
    }
}

// Opened on Journey 14 x 8, the panel shows its table and steps by its arrows and by
// Left and Right to Classic's before it and Relaxed 8 x 5's after it, never to a table
// with no games; it opens on the chosen one again.
TEST_F(RecordsTest, ThePanelShowsTheChosenTableAndStepsToTheOthers) {
    threeTables();
    choose(Mode::Journey, {14, 8});
    openMenu(1);
    tap("B_best");
    ASSERT_TRUE(shown("bestLayer"));
    auto journeyShown = [&] {
        EXPECT_EQ(text("L_best_t"), "Best games: Journey 14 × 8");
        EXPECT_EQ(text("L_best_levels0"), "8");
        EXPECT_EQ(text("L_best_money1"), "450");
        EXPECT_EQ(text("L_best_rank2"), "");
        EXPECT_EQ(text("L_best_played"), "Games played: 2");
        EXPECT_EQ(text("L_best_combo"), "Best combo: X4");
        EXPECT_TRUE(arrow("B_best_prev"));
        EXPECT_TRUE(arrow("B_best_next"));
    };
    journeyShown();
    // A screen reader names the arrows.
    EXPECT_EQ(ScreenReader::controlName(world.find("B_best_prev")), "Previous page");
    EXPECT_EQ(ScreenReader::controlName(world.find("B_best_next")), "Next page");

    tap("B_best_next");
    EXPECT_EQ(text("L_best_t"), "Best games: Relaxed 8 × 5");
    EXPECT_EQ(text("L_best_levels0"), "2");
    EXPECT_EQ(text("L_best_date0"), "2025-04-01");
    EXPECT_EQ(text("L_best_rank1"), "");
    EXPECT_EQ(text("L_best_played"), "Games played: 1");
    EXPECT_EQ(text("L_best_combo"), "Best combo: —");
    EXPECT_FALSE(arrow("B_best_next"));  // the last table with games

    world.input.queueKey(Key::Left);
    frames(1);
    journeyShown();
    world.input.queueKey(Key::Left);
    frames(1);
    EXPECT_EQ(text("L_best_t"), "Best games: Classic");
    EXPECT_EQ(text("L_best_levels0"), "6");
    EXPECT_EQ(text("L_best_combo"), "Best combo: X9");
    EXPECT_FALSE(arrow("B_best_prev"));
    world.input.queueKey(Key::Left);  // nothing before Classic's
    frames(1);
    EXPECT_EQ(text("L_best_t"), "Best games: Classic");

    escape();
    EXPECT_FALSE(shown("bestLayer"));
    EXPECT_FALSE(world.platform.quitRequested());
    frames(15);
    tap("B_best");
    journeyShown();
}

// The chosen table is shown even before its first game, with the others a step away.
TEST_F(RecordsTest, AChosenWayWithNoGamesYetIsShownEmpty) {
    threeTables();
    world.platform.language = "French";
    choose(Mode::Relaxed, {18, 10});
    openMenu(1);
    tap("B_best");
    EXPECT_EQ(text("L_best_t"), "Meilleures parties : Détente 18 × 10") << text("L_best_t");
    EXPECT_NE(text("L_best_none"), "");
    EXPECT_EQ(text("L_best_levels0"), "");
    EXPECT_TRUE(arrow("B_best_prev"));
    EXPECT_FALSE(arrow("B_best_next"));
    tap("B_best_prev");
    EXPECT_NE(text("L_best_t").find("8 × 5"), std::string::npos) << text("L_best_t");
    EXPECT_EQ(text("L_best_levels0"), "2");
}

// Classic chosen and no other way played: the panel reads as it always did, no arrows.
TEST_F(RecordsTest, ClassicAloneShowsAsItAlwaysDid) {
    BestGames::recordGame(store(), {6, 120, "2025-02-02"});
    openMenu(1);
    tap("B_best");
    EXPECT_EQ(text("L_best_t"), "Best games");
    EXPECT_EQ(text("L_best_levels0"), "6");
    EXPECT_FALSE(arrow("B_best_prev"));
    EXPECT_FALSE(arrow("B_best_next"));
    world.input.queueKey(Key::Right);
    frames(1);
    EXPECT_EQ(text("L_best_t"), "Best games");
}

// A Relaxed game given up from the pause panel goes into Relaxed's own table at its
// size, not Classic's, and the menu shows it there.
TEST_F(RecordsTest, AnEndedRelaxedGameGoesIntoRelaxedsOwnTable) {
    firstRun();
    choose(Mode::Relaxed, {8, 5});
    startGame();
    ASSERT_EQ(game()->modeName(), "relaxed");
    Game::LEVEL = 3;  // two levels completed
    Game::SCORE = 640;
    tap("B_pause");
    frames(1);
    tap("B_restart_P");
    frames(1);
    tap("B_confirm_yes");
    frames(2);
    EXPECT_EQ(BestGames::gamesPlayed(store(), "relaxed.8x5"), 1);
    EXPECT_EQ(BestGames::gamesPlayed(store()), 0);
    EXPECT_EQ(store().getInt("relaxed.8x5.moneyr"), 640);
    EXPECT_EQ(store().getInt(Keys::moneyr), 0);

    openMenu(1);
    EXPECT_EQ(text("L_record"), "640");
    tap("B_best");
    EXPECT_EQ(text("L_best_t"), "Best games: Relaxed 8 × 5");
    EXPECT_EQ(text("L_best_levels0"), "2");
    EXPECT_EQ(text("L_best_money0"), "640");
    EXPECT_EQ(text("L_best_date0"), BestGames::today());
}

// With no clock a Relaxed game ends on a board no pair can leave and no coin can help:
// that end too goes into Relaxed's table at its size.
TEST_F(RecordsTest, ARelaxedGameLostOnAStuckBoardGoesIntoItsTable) {
    firstRun();
    choose(Mode::Relaxed, {10, 7});
    startGame();
    ASSERT_EQ(game()->modeName(), "relaxed");
    Game::SCORE = 0;
    layBoard(testing_support::kStuck);
    waitSeconds(0.5f);
    ASSERT_TRUE(shown("loselayer"));
    EXPECT_EQ(BestGames::gamesPlayed(store(), "relaxed.10x7"), 1);
    EXPECT_EQ(BestGames::read(store(), "relaxed.10x7").size(), 1u);
    EXPECT_EQ(BestGames::gamesPlayed(store()), 0);
    openMenu(1);
    tap("B_best");
    EXPECT_EQ(text("L_best_t"), "Best games: Relaxed 10 × 7");
    EXPECT_EQ(text("L_best_levels0"), "0");
    EXPECT_EQ(text("L_best_played"), "Games played: 1");
}

// The title that names the way stays clear of the arrows beside it in every language,
// at the largest text size too.
TEST_F(RecordsTest, TheTitleKeepsClearOfTheArrows) {
    auto apart = [](const Bounds& a, const Bounds& b) {
        return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
    };
    threeTables();
    choose(Mode::Journey, {14, 8});
    BestGames::recordGame(store(), {1, 1, "2025-05-01"}, "relaxed.18x10");
    for (int size : {100, 150})
        for (const choices::Language& l : choices::kLanguages) {
            SCOPED_TRACE(std::string(l.english) + " at " + std::to_string(size) + " %");
            world.platform.language = l.english;
            Localize::instance().SetLanguage();
            store().setInt(Keys::textSize, size);
            openMenu(1);
            tap("B_best");
            world.input.queueKey(Key::Left);  // Classic's, then each after it
            frames(1);
            for (int step = 0; step < 4; ++step) {
                SCOPED_TRACE(text("L_best_t"));
                Bounds title = world.find("L_best_t")->getComponent<TextMesh>()->bounds();
                for (const char* a : {"B_best_prev", "B_best_next"})
                    if (GameObject* o = world.find(a)) {
                        Bounds b = o->getComponent<SpriteRenderer>()->bounds();
                        EXPECT_TRUE(apart(title, b)) << a;
                    }
                if (step < 3) tap("B_best_next");
            }
            EXPECT_NE(text("L_best_t").find("18 × 10"), std::string::npos);
            escape();
        }
}

}  // namespace
