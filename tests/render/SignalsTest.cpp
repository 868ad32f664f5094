// Nothing is told by colour or sound alone: with the sound off and the frame seen in
// grey, a selected tile, a refused pair (with and without motion), the last seconds, a
// combo and a stuck board each change what is drawn in brightness or shape, or say it in
// words; and each sound of play has such a counterpart.
#include <cmath>
#include <string>

#include "audio/MSound.h"
#include "data/PlayerChoices.h"
#include "engine/TextMesh.h"
#include "engine/sdl/Offscreen.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using namespace testing_support;

namespace {

// Side-by-side pairs; (0, 0) and (1, 8) are both icon 1 with no path between them.
constexpr Board kPairs = {"1122334455", "6677889911", "2233445566", "7788991122",
                          "3344556677", "8899112233", "4455667788"};

class SignalsTest : public GameScreenTest {
  protected:
    SignalsTest() { MSound::_volume = 0; }  // the sound off
    ~SignalsTest() override { MSound::_volume = 1; }

    // The mean grey (luminance, 0..255) of the drawn frame over a world-space box.
    float grey(Vec3 centre, float half) {
        target.painter().invalidate();
        target.draw(world);
        Camera* cam = Camera::main();
        Vec3 lo = cam->worldToScreen(centre - Vec3{half, half, 0});
        Vec3 hi = cam->worldToScreen(centre + Vec3{half, half, 0});
        double sum = 0;
        int n = 0;
        for (int y = int(lo.y); y < int(hi.y); ++y)
            for (int x = int(lo.x); x < int(hi.x); ++x) {
                SDL_Color p = target.pixel(x, y);
                sum += 0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b;
                ++n;
            }
        return n ? float(sum / n) : 0;
    }
    float tileGrey(int i, int j) { return grey(cell(i, j)->position(), 0.28f); }
    std::string shownText(const std::string& name) {
        GameObject* o = world.find(name);
        auto* t = o ? o->getComponent<TextMesh>() : nullptr;
        return t && t->enabled() ? t->text : "";
    }

    sdl::Offscreen target{1280, 720};
};

TEST_F(SignalsTest, ASelectedTileChangesInGrey) {
    savedGame(kPairs);
    startGame();
    frames(2);
    float ring = grey(cell(3, 3)->position(), 0.4f);  // the tile and a ring around it
    tapCell(3, 3);
    frames(2);
    // The frame drawn around it and the lift: a shape that shows in grey.
    EXPECT_GT(std::abs(grey(cell(3, 3)->position(), 0.4f) - ring), 8);
    EXPECT_TRUE(world.find("tile_frame"));
}

TEST_F(SignalsTest, ARefusedPairDarkensInGreyWithAndWithoutMotion) {
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        store().setInt(Keys::reduceMotion, reduced ? 1 : 0);
        savedGame(kPairs);
        startGame();
        frames(2);
        float before = tileGrey(1, 8);
        tapCell(0, 0);
        tapCell(1, 8);  // no path between the two
        EXPECT_LT(tileGrey(1, 8), before - 20);
        waitSeconds(0.5f);
        EXPECT_NEAR(tileGrey(1, 8), before, 2);  // and back, nothing removed
        EXPECT_TRUE(gl(1, 8)->active_on);
    }
}

TEST_F(SignalsTest, TheLastSecondsShowANumberAndABlinkingBar) {
    savedGame(kPairs, 1, 0, 12.2f);
    startGame();
    frames(2);
    EXPECT_EQ(shownText("L_time"), "");
    waitSeconds(3);
    EXPECT_EQ(shownText("L_time"), "10");
    GameObject* bar = world.find("ob_timer1");
    ASSERT_TRUE(bar);
    float lo = 255, hi = 0;
    for (int f = 0; f < 30; ++f) {
        frames(1);
        float g = grey(bar->getComponent<SpriteRenderer>()->bounds().center(), 0.03f);
        lo = std::min(lo, g);
        hi = std::max(hi, g);
    }
    EXPECT_GT(hi - lo, 20);  // it blinks in brightness, not only in hue
}

TEST_F(SignalsTest, ACombosLengthIsWrittenAndAStuckBoardSaysSo) {
    savedGame(kPairs);
    startGame();
    frames(2);
    tapCell(0, 0);
    tapCell(0, 1);
    frames(2);
    tapCell(0, 2);
    tapCell(0, 3);
    frames(5);
    EXPECT_EQ(shownText("L_combo"), "X2");
    savedGame(kStuck, 1, 5000);
    startGame();
    layBoard(kStuck);
    waitSeconds(0.3f);
    ASSERT_TRUE(shown("endlayer"));
    EXPECT_FALSE(shownText("L_nomoves").empty());
    EXPECT_FALSE(shownText("L_nomoves_help").empty());
}

}  // namespace
