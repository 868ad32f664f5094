// The sideways scroller: the dragged strip and its fling stay within min..0, a fling
// carries on in the direction of the swipe, and a release without a drag flings
// nothing.
#include <cmath>

#include "data/Keys.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "scenes/Common.h"
#include "screens/c_slide.h"
#include "tests/support/Fixture.h"

using namespace eng;
using testing_support::WorldTest;

namespace {

class FlingTest : public WorldTest {
  protected:
    FlingTest() {
        scene::camera(world);
        strip = world.createObject("strip");
        GameObject* area = world.createObject("scroller");
        area->addComponent<BoxCollider2D>()->size = {40, 12};
        slide = area->addComponent<c_slide>();
        slide->use = strip;
        frames(1);
    }
    float x() { return strip->position().x; }
    float leftmost() { return VLab::ScreenSizeInWorldCoords().x - 9.6f - 86.45f; }
    void pointer(PointerEventType type, float worldX) {
        Vec3 s = Camera::main()->worldToScreen({worldX, 0, 0});
        world.input.queuePointer(type, {s.x, s.y});
        frames(1);
    }
    // A quick swipe of dx over three frames; returns the lowest and highest x seen from
    // the press to the end of the fling.
    std::pair<float, float> flick(float dx) {
        float lo = x(), hi = x();
        auto seen = [&] {
            lo = std::min(lo, x());
            hi = std::max(hi, x());
        };
        pointer(PointerEventType::Down, 0);
        for (int i = 1; i <= 3; ++i) {
            pointer(PointerEventType::Move, dx * float(i) / 3);
            seen();
        }
        pointer(PointerEventType::Up, dx);
        for (int i = 0; i < 400; ++i) {
            frames(1);
            seen();
        }
        return {lo, hi};
    }

    GameObject* strip = nullptr;
    c_slide* slide = nullptr;
};

TEST_F(FlingTest, AFlingNeverLeavesTheStrip) {
    struct Case {
        const char* what;
        float startX;
        float dx;
    } cases[] = {{"hard right at the left end", 0, 6}, {"hard left near min", 0, -6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        float start = c.dx < 0 ? leftmost() + 0.5f : c.startX;
        strip->localPosition = {start, 0, 0};
        auto [lo, hi] = flick(c.dx);
        EXPECT_GE(lo, leftmost() - 1e-4f);
        EXPECT_LE(hi, 1e-4f);
        // The fling pushed it against the end it was thrown at.
        EXPECT_NEAR(x(), c.dx < 0 ? leftmost() : 0.0f, 0.05f);
        EXPECT_EQ(world.routineCount(), 0u);
    }
}

TEST_F(FlingTest, AFlingCarriesOnAfterTheFingerLifts) {
    strip->localPosition = {-40, 0, 0};
    pointer(PointerEventType::Down, 0);
    for (int i = 1; i <= 3; ++i)
        pointer(PointerEventType::Move, float(i) * 0.5f);
    pointer(PointerEventType::Up, 1.5f);
    float lifted = x();
    EXPECT_FLOAT_EQ(world.store().getFloat(Keys::lastPosition), lifted);
    frames(400);
    EXPECT_GT(x(), lifted + 1.0f);
    // Every step that did not end the fling stored where it was.
    EXPECT_NEAR(world.store().getFloat(Keys::lastPosition), x(), 0.05f);
}

TEST_F(FlingTest, AReleaseWithoutADragFlingsNothing) {
    strip->localPosition = {-40, 0, 0};
    pointer(PointerEventType::Down, 0);
    pointer(PointerEventType::Up, 0);
    EXPECT_EQ(slide->t_scrol, 0);
    EXPECT_TRUE(std::isfinite(slide->s_inerciya));
    EXPECT_EQ(world.routineCount(), 0u);
    frames(30);
    EXPECT_FLOAT_EQ(x(), -40);
    EXPECT_FLOAT_EQ(world.store().getFloat(Keys::lastPosition), -40);
}

TEST_F(FlingTest, ATapCatchesAFling) {
    strip->localPosition = {-40, 0, 0};
    pointer(PointerEventType::Down, 0);
    pointer(PointerEventType::Move, 1);
    pointer(PointerEventType::Up, 1);
    frames(10);
    pointer(PointerEventType::Down, 1);
    pointer(PointerEventType::Up, 1);
    float caught = x();
    frames(60);
    EXPECT_FLOAT_EQ(x(), caught);
}

}  // namespace
