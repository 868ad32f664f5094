// Every panel and help page, in every language the game speaks, at three window shapes
// and the three text sizes, measured in the font the game draws with: no text crosses its panel's
// inner edge, the win panel's new-record stamp included, and the confetti passes under the win
// panel's title.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "data/BestGames.h"
#include "data/DailyRecord.h"
#include "engine/RectTransform.h"
#include "engine/TextMesh.h"
#include "engine/UIText.h"
#include "engine/ads/HouseProvider.h"
#include "engine/sdl/FontLibrary.h"
#include "framework/ReadableText.h"
#include "framework/VToast.h"
#include "level/WinCelebration.h"
#include "model/Daily.h"
#include "screens/Level.h"
#include "screens/Menu.h"
#include "services/AdmobController.h"
#include "services/ServiceConfig.h"
#include "tests/game/GameFixture.h"
#include "tests/render/TextChecks.h"

using namespace eng;
using testing_support::kLastPair;
using testing_support::kLeastPixels;
using testing_support::kStuck;
using testing_support::TextChecksTest;

namespace {

struct Shape {
    int w, h;
};
// One combination to measure. The language points at a string literal in cases(), so it stays
// valid for the whole run.
struct Case {
    const char* language;
    Shape shape;
    int textSize;  // the player's text size, in percent
};

// Builds the readable tail of a test's name, such as "German_360x640_125". Googletest wants these
// unique and made of letters, digits and underscores, so a language name with a space or a hyphen
// would not do.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.language) + "_" + std::to_string(info.param.shape.w) + "x" +
           std::to_string(info.param.shape.h) + "_" + std::to_string(info.param.textSize);
}

// Each test body runs once per Case. The base class takes the language, window and text size, so
// the bodies never mention them and have to hold for every combination.
class TextFitTest : public TextChecksTest, public ::testing::WithParamInterface<Case> {
  protected:
    // Googletest sets the parameter before it constructs the fixture, which is why GetParam() can
    // already be used here.
    TextFitTest()
        : TextChecksTest(GetParam().language, GetParam().shape.w, GetParam().shape.h,
                         GetParam().textSize) {}
};

TEST_P(TextFitTest, MenuPanelsAndHelpPages) {
    // GTEST_SKIP returns from the test at once, so nothing is measured in some other font. Each
    // test here starts with this check.
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    // Both keys are stored before the scene loads. The Consent test leaves them out and finds
    // policy_panel active in this same scene.
    store().setInt(Keys::policy_accept, 1);
    store().setString(Keys::one, "yes");
    world.platform.canFullscreen = true;  // the desktop's settings, full screen included
    // Gives the best games a row to measure, with a three-digit level count and seven-digit money
    // to make it wide.
    BestGames::recordGame(store(), {123, 1234567, "2027-01-02"});
    world.loadSceneNow("Menu");
    frames(2);
    tap("B_setting");
    expectInside("settingsLayer", "settings");
    escape();
    frames(20);
    tap("B_best");
    expectInside("bestLayer", "best games");
    escape();
    frames(20);
    // The ways to play, with the reason for the sizes greyed where the window is small.
    tap("B_modes");
    expectInside("modesLayer", "ways to play");
    escape();
    frames(20);
    tap("B_help");
    // The page is measured before the key is pressed, so page 1 is the one the tap opened. The
    // fifth press comes after the last measurement and is not looked at.
    for (int page = 1; page <= 5; ++page) {
        expectInside("helpLayer", "help page " + std::to_string(page));
        world.input.queueKey(Key::Right);
        frames(1);
    }
}

TEST_P(TextFitTest, AccessibilityPanel) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    store().setInt(Keys::policy_accept, 1);
    store().setString(Keys::one, "yes");
    world.loadSceneNow("Menu");
    frames(2);
    tap("B_setting");
    frames(20);
    tap("B_access");
    expectInside("accessLayer", "accessibility");
    // This button is tapped while the accessibility panel is open, so the keys layer is reached
    // through it and not from the menu.
    tap("B_keys");
    expectInside("keysLayer", "keys");
}

TEST_P(TextFitTest, PauseAndNewGameQuestion) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    // Level 123 and money of 1234567 make the HUD's numbers long.
    savedGame(kLastPair, 123, 1234567, 300, 5, 4);
    startGame();
    frames(2);
    {
        SCOPED_TRACE("the HUD");
        int seen = 0;
        for (TextMesh* t : world.findAll<TextMesh>())
            if (t->enabled() && !t->text.empty() && !t->gameObject()->name.ends_with("(sh)")) {
                // Counts the texts that passed the filter, as the checks below would also succeed
                // if nothing were drawn.
                ++seen;
                expectReadableSize(t);
                expectInWindow(t->bounds(), t->gameObject()->name + " \"" + t->text + "\"");
            }
        EXPECT_GT(seen, 3);
        // A text with no plate, or whose plate's sprite is switched off, is passed over. No number
        // of plates is demanded here.
        for (ReadableText* r : world.findAll<ReadableText>())
            if (GameObject* plate = r->plate.get())
                if (auto* sprite = plate->getComponent<SpriteRenderer>();
                    sprite && sprite->enabled())
                    expectInWindow(sprite->bounds(), plate->name);
    }
    tap("B_pause");
    expectInside("pauselayer", "pause");
    tap("B_restart_P");
    expectInside("confirmlayer", "new game question");
}

TEST_P(TextFitTest, WinPanelWithANewRecord) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    // The money is high so that the win counts as a new record, which the assert on L_record_w
    // confirms.
    savedGame(kLastPair, 123, 1234567);
    startGame();
    layBoard(kLastPair);
    // Joining the only pair left on the board wins the level, and the wait gives the win panel
    // time to appear.
    tapCell(0, 0);
    tapCell(0, 1);
    waitSeconds(0.5f);
    ASSERT_TRUE(shown("winlayer"));
    // Without the stamp showing, the fit check at the end would pass without having measured it.
    ASSERT_TRUE(world.find("L_record_w")->getComponent<TextMesh>()->enabled());
    // The confetti rains under the title.
    int titleOrder = world.find("L_win")->getComponent<TextMesh>()->sortingOrder;
    int pieces = 0, over = 0;
    for (auto* party : world.findAll<WinCelebration>())
        for (auto* r : party->gameObject()->getComponentsInChildren<SpriteRenderer>()) {
            ++pieces;
            // The comparison adds 1 for each offending piece. An equal order counts as over, since
            // only a lower one is sure to be drawn beneath the title.
            over += r->sortingOrder >= titleOrder;
        }
    // With no confetti at all, the zero below would prove nothing.
    EXPECT_GT(pieces, 0);
    EXPECT_EQ(over, 0);
    expectInside("winlayer", "win");
}

// The first run's consent, drawn on the canvas in screen pixels.
TEST_P(TextFitTest, Consent) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    world.loadSceneNow("Menu");
    frames(2);
    GameObject* panel = world.find("policy_panel");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    // The helper returns how many texts it checked, so a panel that lost its texts fails too.
    EXPECT_GE(expectCanvasTextsFit(panel), 4);
}

// A toast: the longest the game shows (a bonus's price) and the one about progress that
// cannot be saved.
TEST_P(TextFitTest, Toasts) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    // The game starts with no money, so tapping the bonus brings up its price.
    savedGame(kLastPair, 1, 0);
    startGame();
    layBoard(kLastPair);
    tap("s_bonus4");
    frames(2);
    GameObject* toast = world.find("Toast");
    ASSERT_TRUE(toast);
    {
        SCOPED_TRACE("a bonus's price");
        EXPECT_EQ(expectCanvasTextsFit(toast->child("panel")), 1);
    }
    VToast::Show("Progress cannot be saved", "Прогресс не сохраняется");
    frames(2);
    // Looked up again, so the check does not depend on the first toast's object being the one
    // reused.
    toast = world.find("Toast");
    ASSERT_TRUE(toast);
    SCOPED_TRACE("progress");
    EXPECT_EQ(expectCanvasTextsFit(toast->child("panel")), 1);
}

// The house advert: the full-screen panel, its close button clear of its texts, and the
// banner.
TEST_P(TextFitTest, HouseAdvertAndBanner) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    ServiceConfig config;
    config.ads.provider = "house";
    config.ads.bannerId = "banner-unit";
    config.ads.interId = "inter-unit";
    config.ads.houseFillDelay = 0.1;
    // The configuration has to be in use before the menu loads, and the short fill delay lets both
    // adverts fill within the ten frames.
    ServiceConfig::use(config);
    store().setInt(Keys::policy_accept, 1);
    store().setString(Keys::one, "yes");
    world.loadSceneNow("Menu");
    frames(10);  // the interstitial and the banner fill
    // The full-screen advert is looked for only after this call, which tells the adverts that a
    // scene is loading.
    AdmobController::SceneLoading();
    frames(2);
    GameObject* panel = world.find("house_ad_panel");
    GameObject* banner = world.find("house_banner_strip");
    // Kept as a flag instead of asserted here: a failed ASSERT returns from the test, and the
    // house configuration would then stay in force for the tests that follow.
    const bool bothShown = panel && banner;
    if (bothShown) {
        SCOPED_TRACE("the advert");
        EXPECT_GE(expectCanvasTextsFit(panel), 3);
        const Rect close = rectOf(world.find(ads::HouseProvider::kClose));
        for (UIText* t : panel->getComponentsInChildren<UIText>())
            EXPECT_TRUE(apart(close, drawnRect(*t))) << t->gameObject()->name;
        // The earlier trace is still in scope, so a failure on the banner is reported with both
        // labels.
        SCOPED_TRACE("the banner");
        EXPECT_EQ(expectCanvasTextsFit(banner), 1);
    }
    ServiceConfig::reset();
    ASSERT_TRUE(bothShown);
}

// The level selection screen, each of its pages: the title clear of its two buttons,
// each window's number on its window.
TEST_P(TextFitTest, LevelSelection) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    store().setInt(Keys::policy_accept, 1);
    store().setString(Keys::one, "yes");
    store().setInt(Keys::level, 36);  // every window open, its number shown
    Level::SCREEN = 0;                // the page is kept for the run: from the first
    world.loadSceneNow("Level");
    frames(30);
    // Taken once and used for all three pages: it tells the numbers of the page in view from those
    // lying to either side.
    const Bounds win = window();
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        GameObject* title = world.find("L_title");
        ASSERT_TRUE(title);
        TextMesh* t = title->getComponent<TextMesh>();
        expectReadableSize(t);
        expectInWindow(t->bounds(), "the title \"" + t->text + "\"");
        for (const char* b : {"B_back", "B_setting"}) {
            const Bounds button = world.find(b)->getComponent<SpriteRenderer>()->bounds();
            EXPECT_TRUE(apart(t->bounds(), button)) << "the title \"" << t->text << "\" and " << b;
        }
        // The lowest number starts above the highest real one, 36, so the first window found
        // replaces it.
        int onPage = 0, first = 1000;
        for (TextMesh* n : world.findAll<TextMesh>()) {
            if (n->gameObject()->name != "L_num" || !n->gameObject()->activeInHierarchy()) continue;
            // Done before the page filter, so active numbers on the neighbouring pages have their
            // size checked as well.
            expectReadableSize(n);
            const Bounds b = n->bounds();
            const Vec3 c = b.center();
            // The centre decides, not the edges: a number that sticks out of the window still
            // belongs to this page and fails the check below instead of being skipped.
            if (c.x < win.min.x || c.x > win.max.x) continue;  // on another page
            ++onPage;
            first = std::min(first, std::stoi(n->text));
            expectInWindow(b, "window " + n->text);
            const Bounds okno = n->gameObject()->parent()->getComponent<SpriteRenderer>()->bounds();
            EXPECT_TRUE(b.min.x >= okno.min.x && b.max.x <= okno.max.x && b.min.y >= okno.min.y &&
                        b.max.y <= okno.max.y)
                << "window " << n->text;
        }
        EXPECT_EQ(onPage, 12);
        // Page 2, for example, must start at 12 * 1 + 1 = 13. If the key had not turned the page,
        // the lowest number would still be 1.
        EXPECT_EQ(first, 12 * (page - 1) + 1);  // the page turned
        world.input.queueKey(Key::Right);
        // Lets the page finish moving before the next round measures it.
        frames(60);
    }
}

// The name shown for each bonus pointed at: readable, on its plate, in the window.
TEST_P(TextFitTest, BonusNameTip) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    savedGame(kLastPair, 1, 0);
    startGame();
    layBoard(kLastPair);
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "s_bonus" + std::to_string(n);
        SCOPED_TRACE(name);
        const Vec3 at = world.find(name)->getComponent<BoxCollider2D>()->bounds().center();
        // Pointer events are given in screen pixels, while the bonus's collider is in world units.
        const Vec3 s = Camera::main()->worldToScreen(at);
        // A move without a press only points at the bonus and does not use it.
        world.input.queuePointer(PointerEventType::Move, {s.x, s.y});
        frames(2);
        GameObject* tip = world.find("L_bonus_tip");
        ASSERT_TRUE(tip && tip->activeInHierarchy());
        TextMesh* t = tip->getComponent<TextMesh>();
        expectReadableSize(t);
        const Bounds b = t->bounds();
        const Bounds plate = world.find("bonus_tip_back")->getComponent<SpriteRenderer>()->bounds();
        expectInWindow(plate, "the plate of \"" + t->text + "\"");
        EXPECT_TRUE(b.min.x >= plate.min.x && b.max.x <= plate.max.x && b.min.y >= plate.min.y &&
                    b.max.y <= plate.max.y)
            << "\"" << t->text << "\"";
    }
}

TEST_P(TextFitTest, DaysChoiceAndLeaderboard) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    store().setInt(Keys::policy_accept, 1);
    store().setString(Keys::one, "yes");
    world.loadSceneNow("Menu");
    frames(2);
    tap("B_daily");
    expectInside("dailyLayer", "the day's choice");
    tap("B_daily_board");
    frames(2);
    // The layer below belongs to another scene, so the test stops here if the button did not lead
    // there.
    ASSERT_EQ(world.sceneName(), "Leaderboard");
    expectInside("lb_layer", "the day's leaderboard");
}

TEST_P(TextFitTest, LosePanelAndNoMovesLayer) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    // The same stuck board is played twice: with 5000 in money it leads to the no-moves layer,
    // with none to the lose panel.
    savedGame(kStuck, 123, 5000);
    startGame();
    layBoard(kStuck);
    waitSeconds(0.3f);
    expectInside("endlayer", "no moves");
    savedGame(kStuck, 123, 0);
    // The stored record is cleared as well, so the first half's money cannot affect the second.
    store().setInt(Keys::moneyr, 0);
    startGame();
    layBoard(kStuck);
    waitSeconds(0.3f);
    expectInside("loselayer", "lose");
}

// The day's board after the share card was made: no text of it is drawn too small to
// read (the card itself goes to the clipboard or the share sheet, not to the screen).
TEST_P(TextFitTest, LeaderboardAfterTheShareCard) {
    if (!sdl::FontLibrary::shared().available()) GTEST_SKIP() << "the game's font is missing";
    store().setInt(Keys::policy_accept, 1);
    const std::string today = model::dateOfDay(model::today());
    // The day must be stored as finished before the scene loads, so that the leaderboard has a
    // result to share.
    ASSERT_TRUE(DailyRecord::finish(store(), today, {4200, 120.0f, 1, 12}));
    world.loadSceneNow("Leaderboard");
    frames(2);
    tap("B_lb_share");
    frames(2);
    ASSERT_NE(world.find("L_lb_card"), nullptr);
    // Text in the card shows that the tap really made it; otherwise the fit check would only
    // repeat the plain leaderboard's.
    EXPECT_FALSE(world.find("L_lb_card")->getComponent<TextMesh>()->text.empty());
    expectInside("lb_layer", "the day's leaderboard after the share card");
}

// Every combination of 11 languages, 6 shapes and 3 text sizes: 198 cases, from English at
// 1280x720 and 100 % to Russian at 1280x360 and 150 %. One more language adds 18 runs of every
// test.
std::vector<Case> cases() {
    std::vector<Case> out;
    for (const char* lang : {"English", "Chinese", "German", "Spanish", "French", "Italian",
                             "Japanese", "Korean", "Polish", "Portuguese", "Russian"})
        for (Shape s : {Shape{1280, 720}, Shape{800, 600}, Shape{720, 1280}, Shape{360, 640},
                        Shape{360, 840}, Shape{1280, 360}})
            for (int size : {100, 125, 150})
                out.push_back({lang, s, size});
    return out;
}

// A full name reads like "Languages/TextFitTest.Toasts/Polish_360x640_150", which a test filter
// can use to run a single case.
INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::ValuesIn(cases()), caseName);

}  // namespace
