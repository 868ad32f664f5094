/*
 * Builds a small canvas in a World, sends it taps and checks how buttons, toggles and screen
 * coverage respond, then runs a table of addresses through Platform::openURL. The canvas tests
 * place elements by anchors, and the tapping ones queue pointer events in pixels and let a frame
 * deliver them. The address test uses real files in a temporary directory and a backend that
 * records what was opened, so each verdict can be held against what got through.
 */
#include <fstream>
// The canvas interface's taps and the platform's address check.
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIToggle.h"
#include "engine/World.h"
#include "engine/base/Log.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestBackend.h"

using namespace eng;

namespace {

struct CanvasTest : ::testing::Test {
    World w;
    GameObject* root = w.createObject("canvas");
    CanvasTest() { root->addComponent<Canvas>(); }
    // On a 1280 by 720 screen, anchors 0.4 to 0.6 span x 512 to 768 and y 288 to 432, which holds
    // the point 640, 360 that the tests tap.
    GameObject* element(const char* name, Vec2 aMin, Vec2 aMax, bool taps = true) {
        GameObject* o = w.createObject(name, root);
        auto* rt = o->addComponent<RectTransform>();
        rt->anchorMin = aMin;
        rt->anchorMax = aMax;
        o->addComponent<UIImage>()->raycastTarget = taps;
        return o;
    }
    // Both events are queued before the one frame runs, so a press and its release are handled
    // together, in queue order.
    void click(Vec2 down, Vec2 up) {
        w.input.queuePointer(PointerEventType::Down, down);
        w.input.queuePointer(PointerEventType::Up, up);
        w.frame(1.0f / 60);
    }
};

TEST_F(CanvasTest, ButtonClicksWhenReleasedOverIt) {
    GameObject* b = element("button", {0.4f, 0.4f}, {0.6f, 0.6f});
    int clicks = 0;
    b->addComponent<UIButton>()->onClick = [&] { ++clicks; };
    click({640, 360}, {640, 360});
    EXPECT_EQ(clicks, 1);
    click({640, 360}, {100, 100});  // slid off before lifting
    EXPECT_EQ(clicks, 1);
    b->getComponent<UIButton>()->interactable = false;
    click({640, 360}, {640, 360});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, ToggleFlipsAndShowsItsMark) {
    GameObject* box = element("toggle", {0, 0}, {0.2f, 0.2f});
    // The mark lies over the toggle and also holds the tapped point 50, 50. It takes no taps, or
    // it would stand in the toggle's way.
    GameObject* mark = element("mark", {0, 0}, {0.1f, 0.1f}, false);
    auto* t = box->addComponent<UIToggle>();
    t->graphic = mark;
    std::vector<bool> seen;
    t->onValueChanged = [&](bool on) { seen.push_back(on); };
    // The mark is created active, so a frame has to pass before the toggle's off state shows on
    // it.
    w.frame(1.0f / 60);
    EXPECT_FALSE(mark->activeSelf());
    click({50, 50}, {50, 50});
    click({50, 50}, {50, 50});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(mark->activeSelf());
}

TEST_F(CanvasTest, OnlyElementsThatTakeTapsCoverTheScreen) {
    element("see-through", {0, 0}, {1, 1}, false);
    EXPECT_FALSE(w.input.isOverCanvas({640, 360}));
    element("panel", {0.4f, 0.4f}, {0.6f, 0.6f});
    EXPECT_TRUE(w.input.isOverCanvas({640, 360}));
    EXPECT_FALSE(w.input.isOverCanvas({10, 10}));
    // Only the root is switched off. The panel stays active in itself but no longer covers the
    // screen.
    root->setActive(false);
    EXPECT_FALSE(w.input.isOverCanvas({640, 360}));
}

TEST(PlatformTest, OnlyWebAddressesAndPagesAreOpened) {
    testing_support::TempDir dir;
    std::string page = dir.file("privacy policy.html");
    // The unnamed stream closes at the end of the statement, so the page is on disk before its
    // address is checked.
    std::ofstream(page) << "<html></html>";
    std::ofstream(dir.file("notes.txt")) << "not a page";
    struct Case {
        std::string url;
        bool ok;
    } cases[] = {{"https://example.org/policy", true},
                 {"HTTP://example.org", true},
                 {"http://", false},
                 {"file:///etc/passwd", false},
                 {fileAddress(page), true},
                 {"file://" + page, false},  // a space is no part of an address
                 {fileAddress(dir.file("missing.html")), false},
                 {fileAddress(dir.file("notes.txt")), false},
                 {"privacy-policy.html", true},
                 {"docs/privacy-policy.html", true},
                 {"../privacy-policy.html", false},
                 {"/privacy-policy.html", false},
                 {"javascript:alert(1)", false},
                 {"https://ex ample.org", false},
                 {"https://example.org/\n", false},
                 {"ftp://example.org", false}};
    testing_support::TestBackend backend;
    Platform p;
    p.attach(&backend);
    std::vector<std::string>& opened = backend.opened;
    size_t expected = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(p.openURL(c.url), c.ok) << c.url;
        // A true case adds one, which gives five for this table. Comparing the total with the
        // backend's list also catches an address that was refused in the answer but opened all the
        // same.
        expected += c.ok;
    }
    EXPECT_EQ(opened.size(), expected);
    EXPECT_TRUE(isWebAddress("https://example.org/policy"));
    // The page passes openURL as a local file, yet it doesn't count as a web address.
    EXPECT_FALSE(isWebAddress(fileAddress(page)));
}

}  // namespace
