// The game screen drawn offscreen as a player sees it: the board's tiles, a removed pair
// gone once its fade is over, an overlay over everything.
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/Offscreen.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;

namespace {

class GameRenderTest : public GameScreenTest {
  protected:
    sdl::Offscreen target{1280, 720};
    SDL_Color at(Vec3 world) {
        target.draw(this->world);
        Vec3 s = Camera::main()->worldToScreen(world);
        return target.pixel(int(s.x), int(s.y));
    }
    // The tiles are cream; the field around them lets the blue background through.
    static bool cream(SDL_Color c) { return c.r > 225 && c.g > 215 && c.b > 185 && c.b < c.r; }
    static bool bluish(SDL_Color c) { return c.b > c.r + 20; }
    // A point on a tile's face away from the animal: its top left corner area.
    Vec3 tileFace(int i, int j) { return cell(i, j)->position() + Vec3{-0.22f, 0.22f, 0}; }
};

TEST_F(GameRenderTest, BoardShowsTilesAndARemovedPairIsGoneAfterItsFade) {
    firstRun();
    startGame();
    layBoard({"11........", "..........", "..........", "..........", "..........", "..........",
              "........22"});
    EXPECT_TRUE(cream(at(tileFace(0, 0)))) << int(at(tileFace(0, 0)).r);
    EXPECT_TRUE(bluish(at(tileFace(3, 3))));  // an empty place
    tapCell(0, 0);
    tapCell(0, 1);
    EXPECT_TRUE(cream(at(tileFace(0, 0))));  // the fading copy still shows
    waitSeconds(2.2f);
    EXPECT_TRUE(bluish(at(tileFace(0, 0))));
    EXPECT_TRUE(bluish(at(tileFace(0, 1))));
    EXPECT_TRUE(cream(at(tileFace(6, 9))));
}

TEST_F(GameRenderTest, AnOverlayDrawsOverTheBoard) {
    firstRun();
    startGame();
    SDL_Color before = at(tileFace(6, 0));
    tap("B_pause");
    frames(1);
    SDL_Color centre = at({0, 0.5f, 0});
    EXPECT_TRUE(cream(centre));  // the panel
    SDL_Color dimmed = at(tileFace(6, 0));
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (before.r + before.g + before.b) * 3 / 4);
}

}  // namespace
