// The win overlay's celebration: it draws only (the store and the next board are the
// same without it), the money ends on its exact total, the record mark only on a record.
#include <map>

#include "engine/Renderer.h"
#include "engine/TextMesh.h"
#include "level/WinCelebration.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;
using testing_support::kLastPair;

namespace {

// Plays the last pair of a saved game and checks what the win overlay shows and what the store
// holds afterwards. win does the whole run up to half a second after the second tap, when the
// overlay is open and the money still counting, and the tests that call it go on from there. One
// test runs it with and without the celebration and compares the store writes and the next board.
class CelebrationTest : public GameScreenTest {
  protected:
    std::map<std::string, std::string> before;  // the store as the level starts

    void win(int money, int record, bool celebrate = true) {
        savedGame(kLastPair, 3, money);
        store().setInt(Keys::moneyr, record);
        store().setInt(Keys::levelr, 1);
        store().setInt(Keys::bestCombo, 0);  // each round writes the same
        // The next board is dealt at random, so two rounds can be compared only if both start from
        // the same seed.
        world.random.seed(7);
        startGame();
        layBoard(kLastPair);
        if (!celebrate) removeCelebration();
        // Taken after the start and before the taps, so that only changes made from the win
        // onwards differ from it.
        before = storeDump();
        tapCell(0, 0);
        tapCell(0, 1);
        waitSeconds(0.5f);
    }
    void removeCelebration() {
        for (auto* r : world.roots())
            if (r->name == "winlayer")
                for (auto* c : r->getComponentsInChildren<WinCelebration>(true))
                    world.destroy(c->gameObject());
        frames(1);
    }
    bool markShown() {
        return require(world.find("L_record_w"), "mark")->getComponent<Renderer>()->enabled();
    }
    std::map<std::string, std::string> storeDump() {
        std::map<std::string, std::string> all;
        // The type of a key is not known here, so each one is read as string, int and float; a
        // change in whichever holds the value alters the text.
        for (const std::string& k : store().keys())
            all[k] = store().getString(k) + "|" + std::to_string(store().getInt(k)) + "|" +
                     std::to_string(store().getFloat(k));
        return all;
    }
};

TEST_F(CelebrationTest, MoneyCountsUpAndEndsOnItsExactTotal) {
    win(840, 5000);
    ASSERT_TRUE(shown("winlayer"));
    EXPECT_NE(text("L_money_w"), "850");  // still counting
    EXPECT_TRUE(world.find("confetti"));
    waitSeconds(1.6f);
    EXPECT_EQ(text("L_money_w"), "850");
    EXPECT_FALSE(world.find("confetti"));
}

TEST_F(CelebrationTest, CountingGoesFromTheOldTotalToTheNew) {
    EXPECT_EQ(WinCelebration::countText(840, 850, 0, 1), "840");
    EXPECT_EQ(WinCelebration::countText(840, 850, 1, 1), "850");
    EXPECT_EQ(WinCelebration::countText(840, 850, 5, 1), "850");
    EXPECT_EQ(WinCelebration::countText(3000, 850, 2, 1), "850");  // bonuses spent: down
    // Half the time gives three quarters of the way, so the count runs faster at first. The total
    // is close to the int limit of 2147483647, which makes an overflow on the way show up.
    EXPECT_EQ(WinCelebration::countText(0, 2000000000, 0.5f, 1), "1500000000");
}

TEST_F(CelebrationTest, NextEndsTheCountOnTheTotalAtOnce) {
    win(840, 5000);
    MLabel* money = world.find("L_money_w")->getComponent<MLabel>();
    // If the count had already finished, the check after the tap would pass without Next doing
    // anything.
    ASSERT_NE(money->text(), "850");
    tap("B_next_W");
    EXPECT_EQ(money->text(), "850");
}

TEST_F(CelebrationTest, TheRecordMarkShowsOnlyWhenTheRecordIsBeaten) {
    struct Case {
        int money, record;
        // The pair adds 10, so 840 becomes 850: that beats 849, only equals 850 and stays below
        // 5000. From 0 the total of 10 beats a record of 0.
        bool mark;
    } cases[] = {{840, 849, true}, {840, 850, false}, {840, 5000, false}, {0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money) + " against " + std::to_string(c.record));
        win(c.money, c.record);
        EXPECT_EQ(markShown(), c.mark);
        waitSeconds(2);
        EXPECT_EQ(markShown(), c.mark);
    }
}

TEST_F(CelebrationTest, TheStoreAndTheNextBoardAreTheSameWithoutIt) {
    // What the win wrote, and the board dealt after it, with and without the celebration.
    std::map<std::string, std::string> written[2];
    std::vector<int> next[2];
    for (int with = 0; with < 2; ++with) {
        win(840, 849, with == 1);
        waitSeconds(2);
        // A key that is new since the snapshot reads as an empty string in before, which no dumped
        // value equals because of its bars, so it counts as written.
        for (const auto& [k, v] : storeDump())
            if (before[k] != v) written[with][k] = v;
        tap("B_next_W");
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 10; ++j)
                next[with].push_back(gl(i, j)->icon);
    }
    // Two empty maps would also be equal, so the comparison means something only if the win wrote
    // at least one key.
    EXPECT_FALSE(written[0].empty());
    EXPECT_EQ(written[0], written[1]);
    // A celebration that drew numbers from world.random would shift the sequence and change this
    // deal.
    EXPECT_EQ(next[0], next[1]);
}

}  // namespace
