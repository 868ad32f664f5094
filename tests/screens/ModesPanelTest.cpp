// The menu's ways to play: the panel opens from the plate under Play and closes by its
// button or Escape; a mode or a size chosen there is stored and plays; a board size is
// offered only where its tiles would come to 32 logical pixels, worked out as the game
// screen fits its board; the focus ring reaches every entry that is offered.
#include <set>

#include "data/Localize.h"
#include "data/PlayerChoices.h"
#include "framework/ButtonFocus.h"
#include "framework/MApplication.h"
#include "screens/BoardSizeFit.h"
#include "screens/Menu.h"
#include "screens/ModesPanel.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using choices::BoardSize;
using choices::Mode;
using testing_support::GameScreenTest;

namespace {

class ModesPanelTest : public GameScreenTest {
  protected:
    ModesPanelTest() {
        Menu::isSettings = false;
        Menu::isHelp = false;
    }
    void window(int w, int h) {
        world.screenWidth = w;
        world.screenHeight = h;
    }
    void openModes() {
        openMenu(1);
        tap("B_modes");
        frames(15);  // grown to its size
    }
    bool enabled(const std::string& name) {
        GameObject* o = world.find(name);
        return o && o->getComponent<MButton>()->enable();
    }
    std::string focusedName() {
        auto* f = world.findAll<ButtonFocus>().at(0);
        return f->focused ? f->focused->name : std::string();
    }
};

TEST_F(ModesPanelTest, OpensFromThePlateAndClosesByItsButtonOrEscape) {
    openMenu(1);
    EXPECT_EQ(text("L_modes"), "Classic");  // a fresh player plays Classic
    EXPECT_FALSE(shown("modesLayer"));
    tap("B_modes");
    EXPECT_TRUE(shown("modesLayer"));
    EXPECT_EQ(text("L_modes_t"), "Ways to play");
    EXPECT_EQ(text("B_mode_journey_label"), "Journey");
    EXPECT_FALSE(text(ModesPanel::aboutLabel(Mode::Relaxed)).empty());
    escape();
    EXPECT_FALSE(shown("modesLayer"));
    EXPECT_FALSE(world.platform.quitRequested());  // the press closed the panel only
    frames(15);
    tap("B_modes");
    frames(15);
    tap("B_back_m");
    EXPECT_FALSE(shown("modesLayer"));
    EXPECT_EQ(world.sceneName(), "Menu");
    escape();
    EXPECT_TRUE(world.platform.quitRequested());
}

// Each entry stores what it offers and loads the game; a mode's own button keeps its
// size, and the plate under Play names the choice afterwards.
TEST_F(ModesPanelTest, ChoosingStoresTheModeAndSizeAndPlays) {
    window(1920, 1080);  // every size offered
    struct Case {
        const char* button;
        Mode mode;
        BoardSize size;
        const char* plate;
    } cases[] = {
        {"B_size_journey_14x8", Mode::Journey, {14, 8}, "Journey  14 × 8"},
        {"B_size_relaxed_18x10", Mode::Relaxed, {18, 10}, "Relaxed  18 × 10"},
        {"B_mode_journey", Mode::Journey, {14, 8}, "Journey  14 × 8"},  // as chosen before
        {"B_size_relaxed_8x5", Mode::Relaxed, {8, 5}, "Relaxed  8 × 5"},
        {"B_mode_classic", Mode::Classic, {10, 7}, "Classic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        openModes();
        ASSERT_TRUE(enabled(c.button));
        tap(c.button);
        frames(1);
        EXPECT_EQ(world.sceneName(), "Game");
        EXPECT_EQ(choices::chosenMode(store()), c.mode);
        EXPECT_EQ(choices::chosenSize(store(), c.mode), c.size);
        openMenu(1);
        EXPECT_EQ(text("L_modes"), c.plate);
        // The panel marks the mode and its size that Play plays now.
        tap("B_modes");
        for (Mode m : choices::kModes)
            EXPECT_EQ(world.find(ModesPanel::modeButton(m) + "_mark") != nullptr, m == c.mode);
        if (c.mode != Mode::Classic) {
            EXPECT_TRUE(world.find(ModesPanel::sizeButton(c.mode, c.size) + "_mark"));
        }
        escape();
    }
    // Relaxed kept its own size through Journey's and Classic's choices.
    EXPECT_EQ(choices::chosenSize(store(), Mode::Relaxed), (BoardSize{8, 5}));
    EXPECT_EQ(choices::chosenSize(store(), Mode::Journey), (BoardSize{14, 8}));
}

// At a small window the large boards are greyed, cannot be chosen, and the panel says
// why; at a large one every size is offered and nothing is said. A window that grows
// while the panel is open offers them at once.
TEST_F(ModesPanelTest, SizesTooLargeForTheWindowAreGreyedWithTheReason) {
    window(800, 450);
    openModes();
    for (Mode m : {Mode::Journey, Mode::Relaxed}) {
        EXPECT_TRUE(enabled(ModesPanel::sizeButton(m, {8, 5})));
        EXPECT_TRUE(enabled(ModesPanel::sizeButton(m, {10, 7})));
        EXPECT_FALSE(enabled(ModesPanel::sizeButton(m, {18, 10})));
    }
    EXPECT_NE(text("L_modes_reason").find("18 × 10"), std::string::npos) << text("L_modes_reason");
    EXPECT_EQ(text("L_modes_reason").find("10 × 7"), std::string::npos) << text("L_modes_reason");
    tap("B_size_journey_18x10");  // greyed: the press reaches nothing
    frames(1);
    EXPECT_EQ(world.sceneName(), "Menu");
    EXPECT_EQ(choices::chosenMode(store()), Mode::Classic);

    window(1920, 1080);
    frames(2);
    EXPECT_TRUE(shown("modesLayer"));
    for (BoardSize s : choices::kBoardSizes)
        EXPECT_TRUE(enabled(ModesPanel::sizeButton(Mode::Journey, s))) << choices::sizeName(s);
    EXPECT_EQ(text("L_modes_reason"), "");
}

// The reason is in the player's language, and the sizes in it are the greyed ones.
TEST_F(ModesPanelTest, TheReasonIsTranslated) {
    world.platform.language = "German";
    window(640, 360);
    openModes();
    std::string why = text("L_modes_reason");
    EXPECT_NE(why.find("Fenster"), std::string::npos) << why;
    EXPECT_NE(why.find("18 × 10"), std::string::npos) << why;
    EXPECT_EQ(text("B_mode_relaxed_label"), "Entspannt");
}

// A mode's own button plays its chosen size where the window holds it, else the largest
// size it holds.
TEST_F(ModesPanelTest, AModesButtonNeverPlaysASizeTheWindowCannotHold) {
    choices::chooseSize(world, Mode::Journey, {18, 10});
    window(800, 450);
    openModes();
    tap("B_mode_journey");
    frames(1);
    EXPECT_EQ(world.sceneName(), "Game");
    BoardSize played = choices::chosenSize(store(), Mode::Journey);
    EXPECT_NE(played, (BoardSize{18, 10}));
    board_fit::View v = board_fit::current(world);
    EXPECT_TRUE(board_fit::offered(played, v));
    for (BoardSize s : choices::kBoardSizes)
        if (board_fit::offered(s, v)) {
            EXPECT_LE(s.cols, played.cols) << choices::sizeName(s);
        }
}

// Tab walks every mode and every offered size, the close button too, and no greyed size;
// Enter on one plays it.
TEST_F(ModesPanelTest, TheFocusRingReachesEveryOfferedEntry) {
    window(800, 450);
    openModes();
    std::set<std::string> want = {"B_back_m"};
    for (Mode m : choices::kModes) {
        want.insert(ModesPanel::modeButton(m));
        if (m == Mode::Classic) continue;
        for (BoardSize s : choices::kBoardSizes)
            if (enabled(ModesPanel::sizeButton(m, s))) want.insert(ModesPanel::sizeButton(m, s));
    }
    ASSERT_LT(want.size(), 12u);  // some greyed at this window
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        world.input.queueKey(Key::Tab);
        frames(1);
        seen.insert(focusedName());
    }
    EXPECT_EQ(seen, want);
    while (focusedName() != "B_size_relaxed_8x5") {
        world.input.queueKey(Key::Tab);
        frames(1);
    }
    world.input.queueKey(Key::Enter);
    frames(2);
    EXPECT_EQ(world.sceneName(), "Game");
    EXPECT_EQ(choices::chosenMode(store()), Mode::Relaxed);
    EXPECT_EQ(choices::chosenSize(store(), Mode::Relaxed), (BoardSize{8, 5}));
}

// The chooser's tile size for the classic board is the game screen's own, at every shape
// and text size (the strips' depths, the narrow top row, the upright board), and larger
// boards get smaller tiles.
TEST_F(ModesPanelTest, TheWorkedOutTileSizeIsTheGameScreensOwn) {
    const std::pair<int, int> shapes[] = {{1280, 720},  {800, 600}, {720, 1280}, {1080, 2520},
                                          {3840, 1080}, {640, 360}, {1000, 720}, {900, 1000},
                                          {2560, 1080}, {400, 700}};
    savedGame(testing_support::kLastPair);
    for (int size : {100, 150})
        for (auto [w, h] : shapes) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " at " +
                         std::to_string(size) + " %");
            store().setInt(Keys::textSize, size);
            window(w, h);
            startGame();
            frames(1);
            const Rect& view = MApplication::instance().worldViewArea;
            float seen = cell(0, 0)->getComponent<SpriteRenderer>()->bounds().width() * float(h) /
                         view.height;
            board_fit::View v = board_fit::current(world);
            EXPECT_NEAR(board_fit::tilePoints({10, 7}, v), seen, 0.5f);
            float last = 1e9f;
            for (BoardSize s : choices::kBoardSizes) {
                float t = board_fit::tilePoints(s, v);
                EXPECT_LE(t, last + 1e-3f) << choices::sizeName(s);
                last = t;
            }
            // A screen of twice the pixels per point has tiles of half the points.
            v.pixelRatio = 2;
            EXPECT_NEAR(board_fit::tilePoints({10, 7}, v), seen / 2, 0.25f);
        }
}

}  // namespace
