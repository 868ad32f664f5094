// Full screen is kept across launches: the end of a run stores how the window was, and
// the next launch opens its window so; the command line's --fullscreen still counts.
#include "app/Setup.h"
#include "data/Keys.h"
#include "tests/support/Fixture.h"

namespace {

using WindowStateTest = testing_support::WorldTest;

TEST_F(WindowStateTest, FullScreenIsKeptForTheNextLaunch) {
    Options o;
    EXPECT_FALSE(shownWindow(o, world).fullscreen);  // a first launch: a window
    world.platform.canFullscreen = true;
    world.platform.fullscreen = true;
    keepWindowState(world);
    EXPECT_EQ(world.store().getInt(Keys::fullscreen), 1);
    EXPECT_TRUE(shownWindow(o, world).fullscreen);
    world.platform.fullscreen = false;
    keepWindowState(world);
    EXPECT_FALSE(shownWindow(o, world).fullscreen);
    o.fullscreen = true;
    EXPECT_TRUE(shownWindow(o, world).fullscreen);
    // A backend without full screen leaves the stored choice alone.
    world.store().setInt(Keys::fullscreen, 1);
    world.platform.canFullscreen = false;
    world.platform.fullscreen = false;
    keepWindowState(world);
    EXPECT_EQ(world.store().getInt(Keys::fullscreen), 1);
}

}  // namespace
