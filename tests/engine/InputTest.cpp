// Key presses: kept in order with none merged, one latched per frame, and each acting
// once; a canvas dialog keeps every key to itself and walks its own controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIToggle.h"
#include "engine/World.h"

using namespace eng;

namespace {

// Acts on one key whenever a press of it is left for it.
struct Taker : ComponentT<Taker> {
    Key key = Key::Back;
    int acted = 0;
    void update() override {
        if (world().input.take(key)) ++acted;
    }
};

// Takes whatever press is left, in the order they come.
struct Recorder : ComponentT<Recorder> {
    std::vector<Key> seen;
    void update() override {
        Input& in = world().input;
        if (auto k = in.pendingKey()) {
            seen.push_back(*k);
            in.take(*k);
        }
    }
};

struct InputTest : ::testing::Test {
    World w;
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            w.frame(1.0f / 60);
    }
};

TEST_F(InputTest, PressesBetweenTwoFramesAreKeptInOrderAndNoneMerged) {
    auto* r = w.createObject("r")->addComponent<Recorder>();
    frames(1);
    const std::vector<Key> typed{Key::Right, Key::Right, Key::Enter,
                                 Key::Right, Key::Back,  Key::Tab};
    for (Key k : typed)
        w.input.queueKey(k);
    frames(1);
    EXPECT_EQ(r->seen, std::vector<Key>{Key::Right});  // one press per frame
    frames(int(typed.size()) + 2);
    EXPECT_EQ(r->seen, typed);
}

TEST_F(InputTest, APressActsOnceAndGoesWithItsFrame) {
    auto* first = w.createObject("first")->addComponent<Taker>();
    auto* second = w.createObject("second")->addComponent<Taker>();
    frames(1);
    w.input.queueEscape();
    frames(1);
    EXPECT_EQ(first->acted, 1);
    EXPECT_EQ(second->acted, 0);  // the first handler took it
    frames(2);
    EXPECT_EQ(first->acted, 1);  // not seen again in later frames

    // A handler that does not act on the press leaves it to the next one.
    first->key = Key::Tab;
    w.input.queueEscape();
    frames(1);
    EXPECT_EQ(second->acted, 1);
    EXPECT_FALSE(w.input.pending(Key::Back));
}

struct DialogKeysTest : InputTest {
    GameObject* root = w.createObject("canvas");
    Recorder* beneath = w.createObject("beneath")->addComponent<Recorder>();
    DialogKeysTest() { root->addComponent<Canvas>(); }
    GameObject* element(const char* name, Vec2 aMin, Vec2 aMax, bool taps = true) {
        GameObject* o = w.createObject(name, root);
        auto* rt = o->addComponent<RectTransform>();
        rt->anchorMin = aMin;
        rt->anchorMax = aMax;
        o->addComponent<UIImage>()->raycastTarget = taps;
        return o;
    }
    std::string focused() {
        GameObject* f = Canvas::focused();
        return f ? f->name : "";
    }
    void press(Key k) {
        w.input.queueKey(k);
        frames(1);
    }
};

TEST_F(DialogKeysTest, ADialogKeepsTheKeysAndWalksItsControlsInReadingOrder) {
    int under = 0, top = 0, bottom = 0;
    element("under", {0.4f, 0.4f}, {0.6f, 0.6f})->addComponent<UIButton>()->onClick = [&] {
        ++under;
    };
    GameObject* dim = element("dim", {0, 0}, {1, 1});
    // Made bottom first: the focus follows the screen, not the order of creation.
    element("bottom", {0.3f, 0.1f}, {0.7f, 0.2f})->addComponent<UIButton>()->onClick = [&] {
        ++bottom;
    };
    auto* box = element("box", {0.3f, 0.4f}, {0.4f, 0.5f})->addComponent<UIToggle>();
    element("top", {0.3f, 0.7f}, {0.7f, 0.8f})->addComponent<UIButton>()->onClick = [&] { ++top; };
    frames(1);

    std::vector<std::string> order;
    for (int k = 0; k < 4; ++k) {
        press(Key::Tab);
        order.push_back(focused());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"top", "box", "bottom", "top"}));
    press(Key::Enter);
    EXPECT_EQ(top, 1);
    press(Key::Up);  // back round to the last
    EXPECT_EQ(focused(), "bottom");
    press(Key::Up);
    press(Key::Enter);
    EXPECT_TRUE(box->isOn());
    press(Key::Back);
    EXPECT_EQ(under, 0);
    EXPECT_TRUE(beneath->seen.empty());  // nothing under the dialog saw a key

    // Without the blocker it is no dialog: keys go to the frame ticks again.
    dim->setActive(false);
    press(Key::Enter);
    EXPECT_EQ(beneath->seen, std::vector<Key>{Key::Enter});
    EXPECT_TRUE(box->isOn());
}

}  // namespace
