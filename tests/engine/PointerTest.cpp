// Pointer routing: presses go to the topmost collider, drags and the release to the
// collider that took the press, and nothing reaches colliders under the canvas.
#include <gtest/gtest.h>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "tests/support/Taps.h"

using namespace eng;

namespace {

// Keeps the callbacks in the order they arrive, each component in a list of its own, so a test can
// tell which object heard what.
struct Taps : ComponentT<Taps> {
    std::vector<std::string> got;
    void onPointerDown() override { got.push_back("down"); }
    void onPointerDrag() override { got.push_back("drag"); }
    void onPointerUp() override { got.push_back("up"); }
    void onPointerEnter() override { got.push_back("enter"); }
    void onPointerExit() override { got.push_back("exit"); }
};

struct PointerTest : ::testing::Test {
    World w;
    PointerTest() {
        auto* cam = w.createObject("cam");
        cam->addComponent<Camera>()->orthographicSize = 3.6f;
    }
    // The collider is one unit wide and centred on the position. The renderer is there for its
    // layer and order, which decide which of several overlapping colliders gets the press.
    Taps* box(const std::string& name, Vec3 pos, const std::string& layer, int order) {
        auto* o = w.createObject(name);
        o->localPosition = pos;
        auto* r = o->addComponent<SpriteRenderer>();
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        o->addComponent<BoxCollider2D>()->size = {1, 1};
        return o->addComponent<Taps>();
    }
    // Works through the main camera, which the constructor creates before any test asks for a
    // screen point.
    Vec2 screenOf(Vec3 world) {
        Vec3 s = Camera::main()->worldToScreen(world);
        return {s.x, s.y};
    }
    void tapAt(Vec3 p) {
        testing_support::queueTapAt(w, p);
        w.frame(1.0f / 60);
    }
};

TEST_F(PointerTest, PressGoesToTopmostByLayerThenOrder) {
    auto* low = box("low", {0, 0, 0}, "ui", 0);
    auto* high = box("high", {0.2f, 0, 0}, "ui", 5);
    auto* back = box("back", {0, 0, 0}, "back", 99);
    tapAt({0.1f, 0, 0});
    // The tap at 0.1 lies inside all three boxes. Order 5 beats 0 within the layer, and the 99
    // doesn't help the third box because the layer is compared first. The enter comes last, since
    // hovering is settled after the queued events.
    EXPECT_EQ(high->got, (std::vector<std::string>{"down", "up", "enter"}));
    EXPECT_TRUE(low->got.empty());
    EXPECT_TRUE(back->got.empty());
}

TEST_F(PointerTest, DragAndReleaseGoToThePressedColliderWherever) {
    auto* a = box("a", {0, 0, 0}, "Default", 0);
    auto* b = box("b", {3, 0, 0}, "Default", 0);
    w.input.queuePointer(PointerEventType::Down, screenOf({0, 0, 0}));
    w.input.queuePointer(PointerEventType::Move, screenOf({3, 0, 0}));
    w.input.queuePointer(PointerEventType::Up, screenOf({3, 0, 0}));
    w.frame(1.0f / 60);
    // The second box spans 2.5 to 3.5, so the pointer is over it when it moves and lifts, yet both
    // calls go to the first. The first gets no enter, because the pointer has left by the time
    // hovering is settled.
    EXPECT_EQ(a->got, (std::vector<std::string>{"down", "drag", "up"}));
    EXPECT_EQ(b->got, (std::vector<std::string>{"enter"}));  // only hovered
}

TEST_F(PointerTest, DisabledOrInactiveCollidersTakeNothing) {
    auto* a = box("a", {0, 0, 0}, "Default", 0);
    // Only the collider is disabled. The object and its renderer stay active and in front, and the
    // press still goes through to the box behind.
    a->gameObject()->getComponent<BoxCollider2D>()->setEnabled(false);
    auto* under = box("under", {0, 0, 0}, "back", 0);
    tapAt({0, 0, 0});
    EXPECT_TRUE(a->got.empty());
    EXPECT_EQ(under->got.front(), "down");
    under->gameObject()->setActive(false);
    under->got.clear();
    tapAt({0, 0, 0});
    EXPECT_TRUE(under->got.empty());
}

TEST_F(PointerTest, ADisabledComponentOfThePressedObjectHearsNothing) {
    auto* a = box("a", {0, 0, 0}, "Default", 0);
    // A second listener on the same object, so the press does reach the object and only the
    // disabled component is passed over.
    auto* off = a->gameObject()->addComponent<Taps>();
    off->setEnabled(false);
    tapAt({0, 0, 0});
    EXPECT_EQ(a->got.front(), "down");
    EXPECT_TRUE(off->got.empty());
}

TEST_F(PointerTest, AColliderDisabledAfterThePressGetsNoDragOrRelease) {
    auto* a = box("a", {0, 0, 0}, "Default", 0);
    w.input.queuePointer(PointerEventType::Down, screenOf({0, 0, 0}));
    w.frame(1.0f / 60);
    a->gameObject()->getComponent<BoxCollider2D>()->setEnabled(false);
    w.input.queuePointer(PointerEventType::Move, screenOf({0.1f, 0, 0}));
    w.input.queuePointer(PointerEventType::Up, screenOf({0.1f, 0, 0}));
    w.frame(1.0f / 60);
    // The enter belongs to the first frame. In the second, the disabled collider no longer counts
    // as hovered, which gives the exit, while the move and the release go unheard.
    EXPECT_EQ(a->got, (std::vector<std::string>{"down", "enter", "exit"}));
}

TEST_F(PointerTest, AfterTheReleaseAMoveIsNeitherADragNorAPress) {
    auto* a = box("a", {0, 0, 0}, "Default", 0);
    tapAt({0, 0, 0});
    // The point is still inside the box, which reaches to 0.5, so there is neither an exit nor a
    // second enter.
    w.input.queuePointer(PointerEventType::Move, screenOf({0.2f, 0, 0}));
    w.frame(1.0f / 60);
    EXPECT_EQ(a->got, (std::vector<std::string>{"down", "up", "enter"}));
    EXPECT_FALSE(w.input.pointerPressed());
}

TEST_F(PointerTest, AColliderMovingUnderAStillPointerIsEnteredWithinAFewFrames) {
    auto* a = box("a", {3, 0, 0}, "Default", 0);
    w.input.queuePointer(PointerEventType::Move, screenOf({0, 0, 0}));
    w.frame(1.0f / 60);
    // The box moves and the pointer doesn't, so no event announces the change. The frames below
    // have to find it, and may report it only once.
    a->gameObject()->localPosition = {0, 0, 0};
    for (int i = 0; i < 8; ++i)
        w.frame(1.0f / 60);
    EXPECT_EQ(a->got, (std::vector<std::string>{"enter"}));
}

TEST_F(PointerTest, RenderersOfEqualRankDrawInTreeOrder) {
    std::vector<Renderer*> made;
    for (int i = 0; i < 40; ++i) {
        auto* o = w.createObject("r" + std::to_string(i));
        made.push_back(o->addComponent<SpriteRenderer>());
        made.back()->sortingOrder = i % 2;  // two ranks, each with twenty equals
    }
    // Even numbers have rank 0 and odd ones rank 1, so the expected list is 0, 2, 4 and so on,
    // then 1, 3, 5. A sort that doesn't keep equals in place could shuffle either half.
    std::vector<Renderer*> want;
    for (int rank : {0, 1})
        for (int i = rank; i < 40; i += 2)
            want.push_back(made[size_t(i)]);
    EXPECT_EQ(w.renderersInDrawOrder(), want);
}

TEST_F(PointerTest, CanvasElementsSwallowPresses) {
    auto* a = box("a", {0, 0, 0}, "Default", 0);
    struct Everywhere : ScreenLayer {
        bool covers(Vec2) const override { return true; }
        void pointer(PointerEventType, Vec2) override {}
        bool keys() override { return false; }
    } layer;
    w.input.addLayer(&layer, 0);
    tapAt({0, 0, 0});
    EXPECT_TRUE(a->got.empty());
    // The layer is a local object and the World outlives it, so it has to be taken out before the
    // function returns.
    w.input.removeLayer(&layer);
}

TEST_F(PointerTest, RotatedAndScaledCollidersHitInLocalSpace) {
    auto* a = box("a", {0, 0, 0}, "Default", 0);
    a->gameObject()->localScale = {3, 0.5f, 1};
    // Scaling gives half extents of 1.5 by 0.25, and the quarter turn swaps them. The point 0, 1.2
    // is then inside and 1.2, 0 outside, the reverse of what an unrotated box would give.
    a->gameObject()->localRotation = 90;  // now tall and thin
    tapAt({0, 1.2f, 0});
    EXPECT_EQ(a->got.front(), "down");
    a->got.clear();
    tapAt({1.2f, 0, 0});
    // Looks for the press alone, because the pointer leaves the box on this tap and an exit may
    // rightly be in the list.
    EXPECT_TRUE(std::find(a->got.begin(), a->got.end(), "down") == a->got.end());
}

}  // namespace
