// The board's feedback and the panels' transitions, played as a player would: each
// animation ends with the board as the rules left it, and no tap gets through while a
// panel or the tiles are on the move.
#include <vector>

#include "board/TileFeedback.h"
#include "tests/game/GameFixture.h"

namespace {

using namespace testing_support;
using eng::Vec3;

// Side-by-side pairs; (0, 0) and (1, 8) are both icon 1 with no path between them.
constexpr Board kPairs = {"1122334455", "6677889911", "2233445566", "7788991122",
                          "3344556677", "8899112233", "4455667788"};

class FeedbackTest : public GameScreenTest {
  protected:
    void playOn(const Board& b, int money = 0, int level = 1) {
        savedGame(b, level, money);
        startGame();
        frames(2);
    }
    std::vector<Vec3> places() {
        std::vector<Vec3> out;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 10; ++j)
                out.push_back(cell(i, j)->localPosition);
        return out;
    }
};

TEST_F(FeedbackTest, ARefusedPairShakesRedAndEndsWithTheSelectionClearedInPlace) {
    playOn(kPairs);
    std::vector<Vec3> before = places();
    tapCell(0, 0);
    tapCell(1, 8);
    EXPECT_EQ(Game::CLICK_1.get(), nullptr);
    EXPECT_EQ(Game::CLICK_2.get(), nullptr);
    frames(3);
    EXPECT_NE(cell(0, 0)->localPosition.x, before[0].x);                             // shaking
    EXPECT_LT(cell(1, 8)->getComponent<eng::SpriteRenderer>()->materialColor.g, 1);  // red
    waitSeconds(0.3f);
    EXPECT_EQ(places(), before);
    for (auto [i, j] : {std::pair{0, 0}, std::pair{1, 8}}) {
        auto* r = cell(i, j)->getComponent<eng::SpriteRenderer>();
        EXPECT_EQ(r->materialColor.r + r->materialColor.g + r->materialColor.b, 3);
        EXPECT_EQ(alpha(i, j), 1);
        EXPECT_TRUE(gl(i, j)->active_on);
    }
    EXPECT_EQ(Game::CLICK_1.get(), nullptr);
}

TEST_F(FeedbackTest, ReshuffledTilesGlideWhileTheBoardTakesNoTapAndEndOnTheirPlaces) {
    playOn(kPairs, 5000);
    std::vector<Vec3> slots = places();  // the grid's places do not move, the cells do
    tap("s_bonus4");
    ASSERT_TRUE(TileFeedback::instance->moving());
    tapCell(3, 3);
    EXPECT_EQ(Game::CLICK_1.get(), nullptr);  // the blocker took it
    waitSeconds(0.5f);
    EXPECT_FALSE(TileFeedback::instance->moving());
    EXPECT_EQ(places(), slots);
    tapCell(3, 3);
    EXPECT_EQ(Game::CLICK_1.get(), cell(3, 3));
}

TEST_F(FeedbackTest, TapsWhilePanelsOpenOrCloseNeverReachTheBoardOrTheBonuses) {
    playOn(kPairs, 5000);
    // Opening: the panel takes the tap even before it has fully grown.
    tap("B_pause");
    tapCell(6, 0);
    EXPECT_EQ(Game::CLICK_1.get(), nullptr);
    waitSeconds(0.3f);
    // Closing: the fading copy takes taps on the board and on the bonus buttons.
    escape();
    EXPECT_FALSE(shown("pauselayer"));
    tapCell(6, 0);
    EXPECT_EQ(Game::CLICK_1.get(), nullptr);
    tap("s_bonus1");
    EXPECT_EQ(Game::SCORE, 5000);
    waitSeconds(0.3f);
    tapCell(6, 0);
    EXPECT_EQ(Game::CLICK_1.get(), cell(6, 0));
}

TEST_F(FeedbackTest, ThePointingHandShowsAfterTenIdleSecondsOnAFirstLevelOnly) {
    struct Case {
        int level;
        int levelsRecord;
        bool hand;
    } cases[] = {{1, 0, true}, {2, 0, false}, {1, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 10 + c.levelsRecord);
        store().setInt(Keys::levelr, c.levelsRecord);
        playOn(kPairs, 0, c.level);
        waitSeconds(9);
        EXPECT_FALSE(TileFeedback::instance->handShown());
        waitSeconds(1.5f);
        EXPECT_EQ(TileFeedback::instance->handShown(), c.hand);
        tapCell(6, 0);
        frames(1);
        EXPECT_FALSE(TileFeedback::instance->handShown());
    }
}

}  // namespace
