// The level pager: swipes turn at most one page and always end on a page, the dots
// follow, windows open up to the saved level, taps start the game, and the way back.
#include <cmath>

#include "engine/World.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "screens/level_button.h"
#include "tests/level_pager/PagerFixture.h"

using namespace eng;
using testing_support::PagerTest;

namespace {

constexpr Vec3 kArea{0, -2.6f, 0};  // below the windows, above the dots: the swipe area

TEST_F(PagerTest, SwipesTurnAtMostOnePageAndEndOnIt) {
    enum Where { Area, ClosedWindow, OpenWindow };
    struct Case {
        const char* what;
        int from;
        Where where;
        float dx;
        int to;
    } cases[] = {
        {"short swipe comes back", 1, Area, -0.3f, 1},
        {"finger left: next page", 0, Area, -2.0f, 1},
        {"finger right: previous page", 1, Area, 2.0f, 0},
        {"last page keeps its place", 2, Area, -2.0f, 2},
        {"first page keeps its place", 0, Area, 2.0f, 0},
        {"a long way is still one page", 0, Area, -9.0f, 1},
        {"swipe on a closed window", 0, ClosedWindow, -2.0f, 1},
        {"short swipe on a closed window", 1, ClosedWindow, 0.3f, 1},
        {"swipe on an open window", 0, OpenWindow, -2.0f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Level::SCREEN = c.from;
        open(1);
        Vec3 at = c.where == Area           ? kArea
                  : c.where == ClosedWindow ? window(c.from, 0, 1)->position()
                                            : window(0, 0, 0)->position();
        swipe(at, c.dx);
        EXPECT_EQ(Level::SCREEN, c.to);
        EXPECT_EQ(world.store().getInt(Keys::screen), c.to);
        settle();
        EXPECT_NEAR(pagerX(), -float(c.to) * viewWidth(), 0.011f);
        EXPECT_EQ(filledDot(), c.to);
        EXPECT_EQ(world.sceneName(), "Level");
    }
}

TEST_F(PagerTest, ThePagerFollowsTheFingerWhileItIsDown) {
    open();
    pointer(PointerEventType::Down, kArea);
    for (int i = 1; i <= 30; ++i)
        pointer(PointerEventType::Move, kArea + Vec3{-1.0f, 0, 0});
    // Each frame closes a share of the gap, so the pager trails the finger.
    EXPECT_LT(pagerX(), -0.9f);
    EXPECT_GT(pagerX(), -1.0f);
    pointer(PointerEventType::Up, kArea + Vec3{-1.0f, 0, 0});
    settle();
    EXPECT_NEAR(pagerX(), -viewWidth(), 0.011f);
}

TEST_F(PagerTest, PagesAndDotsAreLaidOutAroundTheCurrentPage) {
    struct Case {
        int pages;
        int screen;
        std::vector<float> dots;  // in dot spacings from the middle
    } cases[] = {{3, 0, {-1, 0, 1}}, {3, 2, {-1, 0, 1}}, {2, 1, {-0.5f, 0.5f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        Level::SCREEN = c.screen;
        build();
        svipe()->screen_count = c.pages;
        frames(1);
        SVIPE* s = svipe();
        float w = viewWidth();
        ASSERT_EQ(s->dots_lis.size(), c.dots.size());
        for (size_t p = 0; p < c.dots.size(); ++p) {
            GameObject* dot = s->dots_lis[p].get();
            EXPECT_EQ(dot->name, "dot_" + std::to_string(p));
            EXPECT_EQ(dot->parent()->name, "DOTS");
            EXPECT_EQ(dot->parent()->parent()->name, "back");
            EXPECT_NEAR(dot->localPosition.x / s->dell_toch, c.dots[p], 1e-5f);
            EXPECT_FLOAT_EQ(dot->localPosition.y, s->y_toch);
            EXPECT_NEAR(s->screen_lis[p]->position().x, (float(p) - float(c.screen)) * w, 1e-4f);
        }
        EXPECT_NEAR(pagerX(), -float(c.screen) * w, 1e-4f);
        EXPECT_EQ(s->okna_lis.size(), size_t(c.pages * 12));
        EXPECT_EQ(s->okna_lis[7]->name, "okno_13");
        EXPECT_EQ(filledDot(), c.screen);
    }
}

TEST_F(PagerTest, WindowsOpenUpToTheSavedLevel) {
    // No saved level still opens the first one.
    for (auto [reached, openCount] : {std::pair{14, 14}, std::pair{0, 1}}) {
        SCOPED_TRACE(reached);
        open(reached);
        const auto& windows = svipe()->okna_lis;
        ASSERT_EQ(windows.size(), 36u);
        for (size_t k = 0; k < windows.size(); ++k) {
            GameObject* o = windows[k].get();
            bool shouldOpen = int(k) < openCount;
            EXPECT_EQ(o->getComponent<level_button>()->open_on, shouldOpen) << k;
            EXPECT_EQ(o->child("lock")->activeSelf(), !shouldOpen) << k;
            GameObject* num = o->child("L_num");
            EXPECT_EQ(num->activeSelf(), shouldOpen) << k;
            EXPECT_EQ(num->getComponent<MLabel>()->text(), std::to_string(k + 1));
        }
    }
}

TEST_F(PagerTest, ATapOnAnOpenWindowStartsTheGameAndOnAClosedOneRecentres) {
    struct Case {
        const char* what;
        int column;  // on the first page; levels 1 to 3 are open
        const char* scene;
    } cases[] = {{"open", 2, "Game"}, {"closed", 3, "Level"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(3);
        // A finger is never quite still: a little drift under the threshold is a tap.
        swipe(window(0, 0, c.column)->position(), 0.2f, 4);
        EXPECT_EQ(world.sceneName(), c.scene);
        if (world.sceneName() != "Level") continue;
        EXPECT_GT(pagerX(), 0.0f);
        settle();
        EXPECT_NEAR(pagerX(), 0.0f, 0.011f);
        EXPECT_EQ(Level::SCREEN, 0);
    }
}

TEST_F(PagerTest, EscapeGoesToTheMenuUnlessTheSettingsAreOpen) {
    world.time.timeScale = 0;
    open();
    EXPECT_EQ(world.time.timeScale, 1);
    EXPECT_FALSE(shown("settingsLayer"));
    tap("B_setting");
    EXPECT_TRUE(shown("settingsLayer"));
    EXPECT_TRUE(Menu::isSettings);
    escape();
    EXPECT_FALSE(shown("settingsLayer"));
    EXPECT_FALSE(Menu::isSettings);
    EXPECT_EQ(world.sceneName(), "Level");
    escape();
    EXPECT_EQ(world.sceneName(), "Menu");
    frames(2);
    EXPECT_EQ(world.sceneName(), "Menu");  // the same press does not quit the menu
    EXPECT_FALSE(world.platform.quitRequested());
}

TEST_F(PagerTest, TheButtonsFireOnlyIfTheFingerLiftsOnThem) {
    enum Step { On, Off };
    struct Case {
        const char* what;
        std::vector<Step> moves;  // after the press on the button
        bool leaves;
    } cases[] = {
        {"lifted on it", {}, true},
        {"slid off", {Off}, false},
        {"slid off and back", {Off, On}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        MButton* back = world.find("B_back")->getComponent<MButton>();
        int overs = 0, exits = 0;
        back->onOver = [&](MButton*) { ++overs; };
        back->onExit = [&](MButton*) { ++exits; };
        Vec3 on = back->gameObject()->getComponent<BoxCollider2D>()->bounds().center();
        Vec3 off = kArea;
        pointer(PointerEventType::Down, on);
        for (Step s : c.moves)
            pointer(PointerEventType::Move, s == On ? on : off);
        EXPECT_GT(overs, 0);
        pointer(PointerEventType::Up, c.moves.empty() ? on : (c.moves.back() == On ? on : off));
        EXPECT_EQ(world.sceneName(), c.leaves ? "Menu" : "Level");
        EXPECT_EQ(exits, c.moves.empty() ? 0 : 1);
    }
}

}  // namespace

namespace {

// A resize on the second page: the pages stand one new view width apart and the pager
// still shows the second page, as a start at the new size shows it.
TEST_F(PagerTest, AResizeKeepsThePagesOneViewApartOnTheSamePage) {
    Level::SCREEN = 1;
    open(3);
    world.screenWidth = 800;
    world.screenHeight = 600;
    frames(1);
    float w = viewWidth();
    EXPECT_NEAR(w, 9.6f, 1e-4);
    EXPECT_NEAR(pagerX(), -w, 1e-4);
    for (int p = 0; p < 3; ++p)
        EXPECT_NEAR(svipe()->screen_lis[size_t(p)]->position().x, float(p - 1) * w, 1e-4) << p;
}

}  // namespace
