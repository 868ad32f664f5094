// The chooser's tile size of a board is the one the game screen draws: for every mode
// and size at a table of window shapes and text sizes, the game is loaded in that mode
// and size and one of its cells measured.
#include <string>

#include "data/PlayerChoices.h"
#include "framework/MApplication.h"
#include "screens/BoardSizeFit.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using choices::BoardSize;
using choices::Mode;
using testing_support::GameScreenTest;

namespace {

class BoardSizeFitTest : public GameScreenTest {
  protected:
    // One tile's edge as drawn, in logical pixels.
    float drawnTile() {
        const Rect& view = MApplication::instance().worldViewArea;
        Bounds b = cell(0, 0)->getComponent<SpriteRenderer>()->bounds();
        return b.width() * float(world.screenHeight) / view.height;
    }
};

TEST_F(BoardSizeFitTest, TheChoosersTileIsTheOneTheGameDraws) {
    // Wide and tall, the narrow top row, the upright board, the design height and below.
    const std::pair<int, int> shapes[] = {{1280, 720},  {800, 450},   {640, 360},  {1000, 720},
                                          {800, 600},   {900, 1000},  {720, 1280}, {1080, 2520},
                                          {2560, 1080}, {3840, 1080}, {400, 700},  {1920, 1080}};
    firstRun();
    for (int textSize : {100, 150})
        for (auto [w, h] : shapes)
            for (Mode m : {Mode::Journey, Mode::Relaxed, Mode::Classic})
                for (BoardSize s : choices::kBoardSizes) {
                    if (m == Mode::Classic && !(s == BoardSize{10, 7})) continue;
                    SCOPED_TRACE(std::string(choices::modeName(m)) + " " + choices::sizeName(s) +
                                 " at " + std::to_string(w) + "x" + std::to_string(h) + ", " +
                                 std::to_string(textSize) + " %");
                    store().setInt(Keys::textSize, textSize);
                    world.screenWidth = w;
                    world.screenHeight = h;
                    choices::chooseMode(world, m);
                    choices::chooseSize(world, m, s);
                    startGame();
                    ASSERT_EQ(game()->x_size, s.cols);
                    ASSERT_EQ(game()->y_size, s.rows);
                    const float seen = drawnTile();
                    board_fit::View v = board_fit::current(world);
                    EXPECT_NEAR(board_fit::tilePoints(s, v), seen, 0.5f);
                    // Twice the device pixels per point: half the points.
                    v.pixelRatio = 2;
                    EXPECT_NEAR(board_fit::tilePoints(s, v), seen / 2, 0.25f);
                }
}

}  // namespace
