// The overlays of the game screen at every window shape: each one's blocker covers the
// camera's whole view and takes every tap, so no bonus beneath can be bought.
#include "engine/SpriteRenderer.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::Board;
using testing_support::GameScreenTest;

namespace {

// Shows each overlay of the game screen at six window shapes and checks that its blocker fills the
// camera's view and stops taps. play starts a stored game anew for each case, so nothing opened or
// bought in one carries over to the next. expectCovers is used twice, for the collider that takes
// the taps and for the image that is seen. A last pass per shape has no overlay and does buy a
// bonus, which proves that the taps reach it otherwise.
const Board kPairs = {"1122334455", "6677889911", "..........", "..........",
                      "..........", "..........", "...1.....1"};

class BlockerTest : public GameScreenTest {
  protected:
    void play(int width, int height) {
        // Set before the game starts, so the screen is laid out for this shape from the beginning.
        world.screenWidth = width;
        world.screenHeight = height;
        savedGame(kPairs, 1, 9000, 299, 5, 0);
        startGame();
        layBoard(kPairs);
    }
    // The camera's view in world units.
    Bounds view() {
        Camera* cam = Camera::main();
        Vec3 lo = cam->screenToWorld({0, 0, 0});
        Vec3 hi = cam->screenToWorld({float(world.screenWidth), float(world.screenHeight), 0});
        return {lo, hi};
    }
    void expectCovers(const Bounds& b, const Bounds& v, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_LE(b.min.x, v.min.x);
        EXPECT_LE(b.min.y, v.min.y);
        EXPECT_GE(b.max.x, v.max.x);
        EXPECT_GE(b.max.y, v.max.y);
    }
};

TEST_F(BlockerTest, EveryOverlayCoversTheViewAndTakesTheTapsAtAnyShape) {
    struct Shape {
        int w, h;
    } shapes[] = {{1280, 720}, {800, 600}, {720, 1280}, {1080, 2340}, {2340, 1080}, {3200, 900}};
    for (const auto& s : shapes) {
        for (const char* layer : {"pauselayer", "winlayer", "loselayer", "endlayer"}) {
            SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h) + " " + layer);
            play(s.w, s.h);
            // The layer is still hidden here, so it is picked by name from the root objects.
            for (auto* r : world.roots())
                if (r->name == layer) r->setActive(true);
            frames(1);
            GameObject* blocker = require(world.find(std::string(layer) + "_blocker"), "blocker");
            Bounds v = view();
            expectCovers(blocker->getComponent<BoxCollider2D>()->bounds(), v, "collider");
            expectCovers(blocker->getComponent<SpriteRenderer>()->bounds(), v, "image");
            float clock = game()->timer1;
            for (int n = 1; n <= 4; ++n)
                tap("s_bonus" + std::to_string(n));
            waitSeconds(0.6f);
            EXPECT_EQ(Game::SCORE, 9000);
            EXPECT_EQ(text("L_money"), "9000");
            // The clock may run or stand still, but a gain would mean that the extra time was
            // bought.
            EXPECT_LE(game()->timer1, clock);
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 10; ++j)
                    EXPECT_TRUE(gl(i, j)->active_on) << i << j;
        }
        // Without an overlay the same tap buys the extra time.
        SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h) + " no overlay");
        play(s.w, s.h);
        tap("s_bonus3");
        // The bonus costs 9000 - 6000 = 3000; the clock was stored at 299, so only added time can
        // put it above 350.
        EXPECT_EQ(Game::SCORE, 6000);
        EXPECT_GT(game()->timer1, 350);
    }
}

}  // namespace
