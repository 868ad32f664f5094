// The game screen drawn offscreen as a player sees it: the board's tiles, a removed pair
// gone once its fade is over, an overlay over everything; and a frame repainted in
// changed rectangles over the cached layer has the pixels of a full redraw.
#include <cstdlib>
#include <cstring>
#include <string>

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
    frames(15);  // the panel has grown and faded in
    SDL_Color centre = at({0, 0.5f, 0});
    EXPECT_TRUE(cream(centre));  // the panel
    SDL_Color dimmed = at(tileFace(6, 0));
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (before.r + before.g + before.b) * 3 / 4);
}

// Side-by-side pairs: tapping (i, 2k) and (i, 2k + 1) removes one.
constexpr testing_support::Board kPairs = {"1122334455", "6677889911", "2233445566", "7788991122",
                                           "3344556677", "8899112233", "4455667788"};

TEST_F(GameRenderTest, PartialRepaintsGiveTheFullRedrawsPixels) {
    savedGame(kPairs);
    startGame();
    sdl::Offscreen full{1280, 720};
    int drawn = 0, partial = 0;
    auto compare = [&](int n) {
        for (int f = 0; f < n; ++f) {
            frames(1);
            target.draw(world);
            full.painter().invalidate();  // redrawn whole every frame
            full.draw(world);
            ++drawn;
            partial += target.painter().repaintedAll() ? 0 : 1;
            const SDL_Surface* a = target.surface();
            const SDL_Surface* b = full.surface();
            ASSERT_EQ(a->pitch, b->pitch);
            for (int y = 0; y < a->h; ++y)
                ASSERT_EQ(0, std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                                         static_cast<const char*>(b->pixels) + y * b->pitch,
                                         size_t(a->w) * 4))
                    << "frame " << drawn << ", row " << y;
        }
    };
    compare(3);
    for (int i = 0; i < 7; ++i)
        for (int k = 0; k < 5; ++k) {
            tapCell(i, 2 * k);
            compare(2);
            tapCell(i, 2 * k + 1);
            compare(i == 0 && k < 2 ? 40 : 4);  // the first fades run to their end
            if (i == 2 && k == 0) {
                tap("B_pause");
                compare(20);
                escape();
                compare(10);
            }
        }
    compare(120);                   // the board cleared: the win
    EXPECT_GT(partial, drawn / 2);  // most frames were repainted in part
}

// A retained target keeps each straight copy and fill at the whole pixels SDL draws it
// at; drawn so, every frame of a played level has the pixels of the exact rectangles.
TEST_F(GameRenderTest, WholePixelRectanglesDrawWhatTheExactOnesDraw) {
    savedGame(kPairs);
    startGame();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, target.surface()->format->format);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        sdl::Painter exact(renderer);  // not retained: the rectangles as computed
        ASSERT_FALSE(exact.retained());
        auto compare = [&](int n) {
            for (int f = 0; f < n; ++f) {
                frames(1);
                target.painter().invalidate();
                target.draw(world);
                exact.draw(world);
                SDL_RenderFlush(renderer);
                const SDL_Surface* a = target.surface();
                for (int y = 0; y < a->h; ++y)
                    ASSERT_EQ(0, std::memcmp(
                                     static_cast<const char*>(a->pixels) + y * a->pitch,
                                     static_cast<const char*>(surface->pixels) + y * surface->pitch,
                                     size_t(a->w) * 4))
                        << "frame " << f << ", row " << y;
            }
        };
        compare(2);
        for (int k = 0; k < 5; ++k) {
            tapCell(0, 2 * k);
            compare(1);
            tapCell(0, 2 * k + 1);
            compare(k == 0 ? 30 : 3);  // fades, the combo bar, the time bar
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// The time bar shrinks by a fraction of a pixel a frame: only the frame in which it
// loses a whole pixel repaints anything.
TEST_F(GameRenderTest, ABarMovingLessThanAPixelAFrameRepaintsOnlyWhenAPixelChanges) {
    savedGame(kPairs);
    startGame();
    frames(30);
    target.draw(world);
    int repainting = 0;
    for (int f = 0; f < 30; ++f) {
        frames(1);
        target.draw(world);
        ASSERT_FALSE(target.painter().repaintedAll()) << f;
        repainting += target.painter().repainted().empty() ? 0 : 1;
    }
    EXPECT_LE(repainting, 2);
}

}  // namespace

namespace {

// A phone held upright and a 32:9 monitor, drawn as the player sees them: every tile in
// the picture, and the background image (not the camera's flat colour) in every corner.
TEST_F(GameRenderTest, TallAndVeryWideScreensShowEveryTileOnTheBackground) {
    struct Shape {
        int w, h;
    } shapes[] = {{1080, 2340}, {3840, 1080}};
    for (auto [w, h] : shapes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        world.screenWidth = w;
        world.screenHeight = h;
        savedGame(kPairs);
        startGame();
        sdl::Offscreen shot{w, h};
        shot.draw(world);
        if (const char* dir = std::getenv("PAIRLINK_RENDER_OUT")) {
            std::string why;
            shot.savePNG(
                std::string(dir) + "/game-" + std::to_string(w) + "x" + std::to_string(h) + ".png",
                why);
        }
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 10; ++j) {
                // The top left corner area of the tile, at the board's size.
                float k = world.find("ob_pole")->localScale.x;
                Vec3 face = cell(i, j)->position() + Vec3{-0.22f, 0.22f, 0} * k;
                Vec3 s = Camera::main()->worldToScreen(face);
                ASSERT_TRUE(s.x >= 0 && s.y >= 0 && s.x < w && s.y < h) << i << "," << j;
                EXPECT_TRUE(cream(shot.pixel(int(s.x), int(s.y)))) << i << "," << j;
            }
        Color flat = Camera::main()->backgroundColor;
        auto isFlat = [&](SDL_Color c) {
            return std::abs(c.r - int(flat.r * 255)) < 3 && std::abs(c.g - int(flat.g * 255)) < 3 &&
                   std::abs(c.b - int(flat.b * 255)) < 3;
        };
        for (auto [x, y] : {std::pair{1, 1}, std::pair{w - 2, 1}, std::pair{1, h - 2},
                            std::pair{w - 2, h - 2}, std::pair{w / 2, h - 2}, std::pair{w / 2, 1}})
            EXPECT_FALSE(isFlat(shot.pixel(x, y))) << x << "," << y;
    }
}

}  // namespace
