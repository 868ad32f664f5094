// A resting mouse over a button shows its hover state; leaving takes it back; a finger's
// pointer and a disabled button show none.
#include "screens/Menu.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;

namespace {

class HoverTest : public GameScreenTest {
  protected:
    HoverTest() {
        // These flags are static, so a value left by an earlier test in the same process would
        // carry over into this one.
        Menu::isSettings = false;
        Menu::isHelp = false;
    }
    void menu() { openMenu(2); }
    // Takes a world point, projects it through the main camera to the screen position that pointer
    // events carry, and runs one frame so the queued move is handled before the caller checks
    // anything.
    void moveTo(Vec3 p) {
        Vec3 s = Camera::main()->worldToScreen(p);
        world.input.queuePointer(PointerEventType::Move, {s.x, s.y});
        frames(1);
    }
    GameObject* play() { return world.find("B_play"); }
    Vec3 centre(GameObject* o) { return o->getComponent<BoxCollider2D>()->bounds().center(); }
};

TEST_F(HoverTest, AMouseOverAButtonGrowsItUntilItLeaves) {
    menu();
    world.input.hoverable = true;
    // Read before the pointer arrives, so growth is checked as a ratio to the button's own scale
    // and leaving must restore exactly this value.
    float before = play()->localScale.x;
    moveTo(centre(play()));
    EXPECT_TRUE(play()->getComponent<MButton>()->hovered());
    EXPECT_NEAR(play()->localScale.x, before * MButton::kHoverGrow, 1e-4f);
    moveTo({0, 3.3f, 0});  // the title: no button
    EXPECT_FALSE(play()->getComponent<MButton>()->hovered());
    EXPECT_FLOAT_EQ(play()->localScale.x, before);
}

TEST_F(HoverTest, AFingerOrADisabledButtonShowsNoHover) {
    menu();
    float before = play()->localScale.x;
    world.input.hoverable = false;
    moveTo(centre(play()));
    EXPECT_FALSE(play()->getComponent<MButton>()->hovered());
    EXPECT_FLOAT_EQ(play()->localScale.x, before);
    // Moves off the button before hovering is allowed again, so the last move comes from outside
    // and only the disabled collider is left to prevent the hover.
    moveTo({0, 3.3f, 0});
    world.input.hoverable = true;
    play()->getComponent<BoxCollider2D>()->setEnabled(false);
    moveTo(centre(play()));
    EXPECT_FALSE(play()->getComponent<MButton>()->hovered());
}

}  // namespace
