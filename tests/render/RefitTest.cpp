// A panel open while the window takes another shape (a phone turned, a window dragged to
// a new size) ends as it would have opened at that shape: at a readable size, on its
// panel's face, inside the window, no two texts running into each other, captions on
// their plates; the same panel still open, on the same page, the focus where it was.
#include <cmath>
#include <string>
#include <vector>

#include "data/BestGames.h"
#include "data/DailyRecord.h"
#include "engine/TextMesh.h"
#include "engine/sdl/FontLibrary.h"
#include "framework/ButtonFocus.h"
#include "framework/PanelRefit.h"
#include "model/Daily.h"
#include "screens/Level.h"
#include "screens/Menu.h"
#include "tests/game/GameFixture.h"
#include "tests/render/TextChecks.h"

using namespace eng;
using testing_support::queueCanvasTap;
using testing_support::TextChecksTest;

namespace {

// Put on a screen's object: one built again comes without it.
class BuiltBefore : public ComponentT<BuiltBefore> {};

struct Shape {
    int w, h;
};
struct Case {
    const char* language;
    Shape from, to;
    int textSize;  // percent
};

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    return std::string(c.language) + "_" + std::to_string(c.from.w) + "x" +
           std::to_string(c.from.h) + "_to_" + std::to_string(c.to.w) + "x" +
           std::to_string(c.to.h) + "_" + std::to_string(c.textSize);
}

class RefitTest : public TextChecksTest, public ::testing::WithParamInterface<Case> {
  protected:
    RefitTest()
        : TextChecksTest(GetParam().language, GetParam().from.w, GetParam().from.h,
                         GetParam().textSize) {}
    // A player who answered the consent.
    void answered() {
        store().setInt(Keys::policy_accept, 1);
        store().setString(Keys::one, "yes");
    }
    // The window takes the case's second shape and stands there.
    void resize() {
        world.screenWidth = GetParam().to.w;
        world.screenHeight = GetParam().to.h;
        waitSeconds(float(PanelRefit::kSettle) + 0.1f);
    }

    // Opens `layer` by tapping `button` at the first shape, then resizes.
    void openThenResize(const std::string& button, const std::string& layer) {
        tap(button);
        frames(20);
        ASSERT_TRUE(shown(layer)) << layer;
        resize();
    }
};

TEST_P(RefitTest, MenuPanels) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    answered();
    world.platform.canFullscreen = true;
    BestGames::recordGame(store(), {123, 1234567, "2027-01-02"});
    const struct {
        const char* button;
        const char* layer;
    } panels[] = {{"B_setting", "settingsLayer"},
                  {"B_best", "bestLayer"},
                  {"B_modes", "modesLayer"},
                  {"B_daily", "dailyLayer"}};
    for (const auto& p : panels) {
        SCOPED_TRACE(p.layer);
        world.screenWidth = GetParam().from.w;
        world.screenHeight = GetParam().from.h;
        Menu::isSettings = false;
        world.loadSceneNow("Menu");
        frames(2);
        openThenResize(p.button, p.layer);
        expectInside(p.layer, p.layer);
        // Only that one open.
        for (const auto& other : panels)
            EXPECT_TRUE(std::string(other.layer) == p.layer || !shown(other.layer)) << other.layer;
    }
}

// The help pages: the one shown stays shown, and every page fits the new shape.
TEST_P(RefitTest, HelpPages) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    answered();
    world.loadSceneNow("Menu");
    frames(2);
    tap("B_help");
    world.input.queueKey(Key::Right);
    frames(1);
    world.input.queueKey(Key::Right);
    frames(20);
    resize();
    ASSERT_TRUE(Menu::isHelp);
    ASSERT_TRUE(world.find("help_page3")) << "the page turned to";
    for (int page = 3; page <= 5; ++page) {
        expectInside("helpLayer", "help page " + std::to_string(page));
        world.input.queueKey(Key::Right);
        frames(1);
    }
    for (int k = 0; k < 4; ++k) {
        world.input.queueKey(Key::Left);
        frames(1);
    }
    for (int page = 1; page <= 2; ++page) {
        expectInside("helpLayer", "help page " + std::to_string(page));
        world.input.queueKey(Key::Right);
        frames(1);
    }
}

// The accessibility and keys panels stand in the settings' place: the one open stays open,
// the settings under it, the focus on the control it was on.
TEST_P(RefitTest, AccessibilityAndKeysFromTheMenu) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    answered();
    world.loadSceneNow("Menu");
    frames(2);
    tap("B_setting");
    frames(20);
    tap("B_access");
    frames(20);
    world.input.queueKey(Key::Tab);
    frames(1);
    world.input.queueKey(Key::Tab);
    frames(1);
    ButtonFocus* focus = world.findAll<ButtonFocus>().front();
    ASSERT_TRUE(focus->focused);
    const std::string focused = focus->focused->name;
    resize();
    EXPECT_FALSE(shown("settingsLayer"));
    expectInside("accessLayer", "accessibility");
    focus = world.findAll<ButtonFocus>().front();
    ASSERT_TRUE(focus->active && focus->focused);
    EXPECT_EQ(focus->focused->name, focused);
    escape();  // back to the settings, as before the resize
    frames(20);
    EXPECT_TRUE(shown("settingsLayer"));
    EXPECT_TRUE(Menu::isSettings);

    tap("B_access");
    frames(20);
    tap("B_keys");
    frames(20);
    world.screenWidth = GetParam().from.w;  // and back again
    world.screenHeight = GetParam().from.h;
    waitSeconds(float(PanelRefit::kSettle) + 0.1f);
    expectInside("keysLayer", "keys");
    EXPECT_FALSE(shown("accessLayer"));
    escape();
    frames(20);
    EXPECT_TRUE(shown("accessLayer"));
}

TEST_P(RefitTest, PagerSettings) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    answered();
    Level::SCREEN = 1;
    world.loadSceneNow("Level");
    frames(2);
    openThenResize("B_setting", "settingsLayer");
    expectInside("settingsLayer", "the pager's settings");
    EXPECT_EQ(Level::SCREEN, 1);
    Level::SCREEN = 0;
}

// The day's leaderboard, its share card made: the card is kept, not made (and copied)
// again.
TEST_P(RefitTest, LeaderboardWithItsShareCard) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    answered();
    const std::string today = model::dateOfDay(model::today());
    ASSERT_TRUE(DailyRecord::finish(store(), today, {4200, 120.0f, 1, 12}));
    world.loadSceneNow("Leaderboard");
    frames(20);
    tap("B_lb_share");
    frames(2);
    const std::string card = world.find("L_lb_card")->getComponent<TextMesh>()->text;
    ASSERT_FALSE(card.empty());
    resize();
    expectInside("lb_layer", "the day's leaderboard");
    EXPECT_EQ(world.find("L_lb_card")->getComponent<TextMesh>()->text, card);
}

// Over a level in play: the pause and the panels over it fit the new shape, and the level
// under them is left as it was (its clock, board and selection).
TEST_P(RefitTest, PauseAndThePanelsOverALevel) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    savedGame(testing_support::kStuck, 3, 500, 200);
    startGame();
    frames(2);
    tapCell(0, 0);
    ASSERT_EQ(Game::CLICK_1.get(), cell(0, 0));
    tap("B_pause");
    frames(20);
    const float left = game()->timer1;
    const int tiles = activeCells();
    resize();
    expectInside("pauselayer", "pause");
    EXPECT_EQ(world.time.timeScale, 0);
    EXPECT_EQ(game()->timer1, left);

    tap("B_restart_P");
    frames(20);
    ASSERT_TRUE(shown("confirmlayer"));
    world.screenWidth = GetParam().from.w;
    world.screenHeight = GetParam().from.h;
    waitSeconds(float(PanelRefit::kSettle) + 0.1f);
    expectInside("confirmlayer", "the new game question");
    EXPECT_TRUE(shown("pauselayer"));
    tap("B_confirm_no");
    frames(20);

    tap("B_access");
    frames(20);
    resize();
    expectInside("accessLayer", "accessibility over the pause");
    EXPECT_FALSE(shown("pauselayer"));
    tap("B_keys");
    frames(20);
    world.screenWidth = GetParam().from.w;
    world.screenHeight = GetParam().from.h;
    waitSeconds(float(PanelRefit::kSettle) + 0.1f);
    expectInside("keysLayer", "keys over the pause");
    escape();
    frames(20);
    escape();
    frames(20);
    ASSERT_TRUE(shown("pauselayer"));
    EXPECT_EQ(world.time.timeScale, 0);
    EXPECT_EQ(game()->timer1, left);
    EXPECT_EQ(Game::LEVEL, 3);
    EXPECT_EQ(Game::SCORE, 500);
    EXPECT_EQ(activeCells(), tiles);
    EXPECT_EQ(Game::CLICK_1.get(), cell(0, 0)) << "the selection";

    tap("B_back_P");
    frames(20);
    EXPECT_FALSE(shown("pauselayer"));
    EXPECT_LT(game()->timer1, left) << "the clock runs again";
    EXPECT_EQ(Game::CLICK_1.get(), cell(0, 0));
}

// A drag sends a new size every frame: the screen is built again once, when it stops.
// The level's end panels (the win with its new record; no moves and lost, over a board
// with no move left) hold after a resize by their own relayout, with no rebuild.
TEST_P(RefitTest, TheLevelsEndPanels) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    answered();
    savedGame(testing_support::kLastPair, 123, 1234567);
    startGame();
    layBoard(testing_support::kLastPair);
    tapCell(0, 0);
    tapCell(0, 1);
    waitSeconds(0.5f);
    ASSERT_TRUE(shown("winlayer"));
    resize();
    expectInside("winlayer", "win");
}

TEST_P(RefitTest, NoMovesAndLosePanels) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    answered();
    savedGame(testing_support::kStuck, 123, 5000);
    startGame();
    layBoard(testing_support::kStuck);
    waitSeconds(0.3f);
    ASSERT_TRUE(shown("endlayer"));
    resize();
    expectInside("endlayer", "no moves");
    world.screenWidth = GetParam().from.w;
    world.screenHeight = GetParam().from.h;
    savedGame(testing_support::kStuck, 123, 0);
    store().setInt(Keys::moneyr, 0);
    startGame();
    layBoard(testing_support::kStuck);
    waitSeconds(0.3f);
    ASSERT_TRUE(shown("loselayer"));
    resize();
    expectInside("loselayer", "lose");
}

TEST_P(RefitTest, ADragBuildsOnceAtItsEnd) {
    answered();
    world.loadSceneNow("Menu");
    frames(2);
    tap("B_setting");
    frames(20);
    auto builtBefore = [&] { return world.find("Menu")->getComponent<BuiltBefore>() != nullptr; };
    world.find("Menu")->addComponent<BuiltBefore>();
    const Shape a = GetParam().from, b = GetParam().to;
    for (int k = 1; k <= 30; ++k) {
        world.screenWidth = a.w + (b.w - a.w) * k / 30;
        world.screenHeight = a.h + (b.h - a.h) * k / 30;
        frames(1);
        ASSERT_TRUE(builtBefore()) << "built again while still moving, frame " << k;
    }
    waitSeconds(float(PanelRefit::kSettle) + 0.1f);
    EXPECT_FALSE(builtBefore());
    EXPECT_TRUE(shown("settingsLayer"));
    world.find("Menu")->addComponent<BuiltBefore>();
    frames(60);
    EXPECT_TRUE(builtBefore()) << "built again though the size stood still";
}

// The consent is fitted in place: the menu is not built again under it (its tick would go),
// but once it is answered.
TEST_P(RefitTest, NotUnderTheConsent) {
    world.loadSceneNow("Menu");
    frames(2);
    ASSERT_TRUE(world.find("policy_panel"));
    world.find("Menu")->addComponent<BuiltBefore>();
    world.find("policy_panel")->addComponent<BuiltBefore>();
    resize();
    ASSERT_TRUE(world.find("policy_panel"));
    EXPECT_TRUE(world.find("policy_panel")->getComponent<BuiltBefore>());
    EXPECT_TRUE(world.find("Menu")->getComponent<BuiltBefore>());
    queueCanvasTap(world, "policy_toggle");
    frames(2);
    queueCanvasTap(world, "B_policy_yes");
    frames(20);
    ASSERT_FALSE(world.find("policy_panel"));
    EXPECT_EQ(store().getInt(Keys::policy_accept), 1);
    EXPECT_FALSE(world.find("Menu")->getComponent<BuiltBefore>()) << "built for the new size";
}

std::vector<Case> cases() {
    const struct {
        Shape from, to;
    } pairs[] = {{{1280, 720}, {360, 640}},    // wide to tall
                 {{360, 840}, {1280, 360}},    // tall to wide
                 {{360, 640}, {1280, 720}},    // small to big
                 {{1920, 1080}, {800, 600}}};  // big to small
    std::vector<Case> out;
    for (const char* lang : {"English", "German", "Russian", "Japanese"})
        for (const auto& p : pairs)
            for (int size : {100, 150})
                out.push_back({lang, p.from, p.to, size});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Shapes, RefitTest, ::testing::ValuesIn(cases()), caseName);

}  // namespace
