// The pager's pages turned without a swipe: the arrow keys, and a click on a page dot.
#include "tests/level_pager/PagerFixture.h"

using namespace eng;
using testing_support::PagerTest;

namespace {

// Input is queued, one frame takes it in, and a longer run of frames lets the pager glide to rest
// before the page is compared. The fixture starts each test on page 0 of three.
TEST_F(PagerTest, TheArrowKeysTurnThePagesAndStopAtTheEnds) {
    open();
    // Each key with the page expected after it: the third Right stays on 2 and the last Left on 0.
    const std::pair<Key, int> presses[] = {{Key::Right, 1}, {Key::Right, 2}, {Key::Right, 2},
                                           {Key::Left, 1},  {Key::Left, 0},  {Key::Left, 0}};
    for (auto [key, page] : presses) {
        world.input.queueKey(key);
        frames(1);
        settle();
        EXPECT_EQ(Level::SCREEN, page);
        EXPECT_EQ(world.store().getInt(Keys::screen), page);
        EXPECT_EQ(filledDot(), page);
        // The strip moves left as pages go up: page 2 rests at minus two view widths.
        EXPECT_NEAR(pagerX(), -float(page) * viewWidth(), 0.01f);
    }
    EXPECT_FALSE(world.find("focus_marker"));  // the focus did not take the arrows
    EXPECT_EQ(world.sceneName(), "Level");
}

TEST_F(PagerTest, AClickOnAPageDotTurnsToItsPage) {
    open();
    // From page 0 this jumps two ahead, two back, then one ahead, so every click has to change the
    // page.
    for (int page : {2, 0, 1}) {
        tap("dot_" + std::to_string(page));
        settle();
        EXPECT_EQ(Level::SCREEN, page);
        EXPECT_EQ(filledDot(), page);
        EXPECT_NEAR(pagerX(), -float(page) * viewWidth(), 0.01f);
    }
}

TEST_F(PagerTest, TheArrowsLeaveThePagesAloneWhileTheSettingsAreOpen) {
    open();
    tap("B_setting");
    world.input.queueKey(Key::Right);
    frames(1);
    settle();
    // Page 1 lies to the right, so an arrow that got through would show here.
    EXPECT_EQ(Level::SCREEN, 0);
}

}  // namespace
