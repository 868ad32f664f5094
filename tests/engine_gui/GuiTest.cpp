// The immediate-mode GUI's input: a tap on a button drawn last frame, a drag that is no
// tap, areas that keep presses from the colliders beneath, and a scroll view that stays
// inside its content.
#include "engine/BoxCollider2D.h"
#include "engine/gui/Gui.h"
#include "tests/support/Fixture.h"

using namespace eng;

namespace {

class PressCounter : public ComponentT<PressCounter> {
  public:
    int presses = 0;
    void onPointerDown() override { ++presses; }
};

// Draws a full-screen area with one button each frame and counts its taps.
class Panel : public ComponentT<Panel> {
  public:
    int taps = 0;
    float rowHeight = 100;
    int rows = 1;
    Vec2 scroll;
    void update() override {
        auto& gui = gui::Gui::of(world());
        gui.beginArea({0, 0, float(world().screenWidth), float(world().screenHeight)});
        scroll = gui.beginScrollView(scroll);
        for (int i = 0; i < rows; ++i) {
            gui.beginHorizontal(rowHeight);
            if (gui.button("Row " + std::to_string(i), gui::Style{})) ++taps;
            gui.endHorizontal();
        }
        gui.endScrollView();
        gui.endArea();
    }
};

class GuiTest : public testing_support::WorldTest {
  protected:
    GuiTest() {
        world.screenWidth = 800;
        world.screenHeight = 600;
    }
    // Screen points are y up; the GUI's rectangles are y down.
    void pointer(PointerEventType type, float x, float guiY) {
        world.input.queuePointer(type, {x, float(world.screenHeight) - guiY});
    }
};

TEST_F(GuiTest, ATapClicksOnceAndADragDoesNot) {
    auto* panel = world.createObject("panel")->addComponent<Panel>();
    frames(2);
    pointer(PointerEventType::Down, 100, 50);
    pointer(PointerEventType::Up, 104, 52);
    frames(1);
    EXPECT_EQ(panel->taps, 1);
    frames(3);
    EXPECT_EQ(panel->taps, 1);

    pointer(PointerEventType::Down, 100, 50);
    frames(1);
    pointer(PointerEventType::Move, 100, 90);
    frames(1);
    pointer(PointerEventType::Up, 100, 60);  // back on the button, but it was a drag
    frames(1);
    EXPECT_EQ(panel->taps, 1);

    pointer(PointerEventType::Down, 100, 150);  // below the only row
    pointer(PointerEventType::Up, 100, 150);
    frames(1);
    EXPECT_EQ(panel->taps, 1);
}

TEST_F(GuiTest, AreasKeepPressesFromTheCollidersBeneath) {
    GameObject* box = world.createObject("box");
    box->addComponent<BoxCollider2D>()->size = {2000, 2000};
    auto* counter = box->addComponent<PressCounter>();
    pointer(PointerEventType::Down, 300, 300);
    pointer(PointerEventType::Up, 300, 300);
    frames(1);
    ASSERT_EQ(counter->presses, 1);

    world.createObject("panel")->addComponent<Panel>();
    frames(2);
    pointer(PointerEventType::Down, 300, 300);
    pointer(PointerEventType::Up, 300, 300);
    frames(1);
    EXPECT_EQ(counter->presses, 1);
}

TEST_F(GuiTest, AScrollViewStaysInsideItsContent) {
    auto* panel = world.createObject("panel")->addComponent<Panel>();
    panel->rows = 10;  // 1000 high in a 600 view
    frames(2);
    panel->scroll = {50, 1e6f};
    frames(1);
    EXPECT_EQ(panel->scroll, (Vec2{0, 400}));
    auto& cmds = gui::Gui::of(world).commands();
    auto first = std::find_if(cmds.begin(), cmds.end(),
                              [](auto& c) { return c.kind == gui::CommandKind::Button; });
    ASSERT_NE(first, cmds.end());
    EXPECT_EQ(first->rect, (Rect{0, -400, 800, 100}));
    panel->scroll = {0, -5};
    frames(1);
    EXPECT_EQ(panel->scroll, (Vec2{0, 0}));
}

}  // namespace
