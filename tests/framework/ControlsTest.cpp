// Aligned controls, buttons, labels, sliders, stars and the sprite handle.
#include <cmath>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "framework/MButton.h"
#include "framework/MLabel.h"
#include "framework/MLevelButton.h"
#include "framework/MSlider.h"
#include "tests/support/Fixture.h"

using namespace eng;
using testing_support::WorldTest;

namespace {

// Checks where aligned controls land and how buttons, labels, sliders, stars and sprites react, on
// a 1920 x 1080 screen showing 12.8 x 7.2 units. The image is only a path and a size, which is
// enough for bounds and layout without loading a file. control() puts such a sprite and a collider
// on an object before adding the component under test. tap() turns world points into screen pixels
// through the main camera and queues pointer events, which take effect when frames run.
std::shared_ptr<const Sprite> fakeSprite(float w, float h, float ppu = 100) {
    auto tex = std::make_shared<ImageInfo>();
    tex->path = "test/fake";
    tex->width = int(w);
    tex->height = int(h);
    // With 100 pixels per unit, the default 100 x 50 control is 1 x 0.5 units, and its pivot is
    // its centre.
    return Sprite::create(tex, {0, 0, w, h}, {0.5f, 0.5f}, ppu);
}

class ControlsTest : public WorldTest {
  protected:
    void SetUp() override {
        world.screenWidth = 1920;
        world.screenHeight = 1080;
        GameObject* c = world.createObject("cam");
        c->localPosition = {0, 0, -10};
        c->addComponent<Camera>();
        // Comes after the camera is made, because resize() sets that camera's view size.
        MApplication::instance().resize();
    }
    // The sprite and collider go on first so they are already there when T is added.
    template <class T>
    T* control(const std::string& name, float w = 100, float h = 50) {
        GameObject* o = world.createObject(name);
        o->addComponent<SpriteRenderer>()->sprite = fakeSprite(w, h);
        o->addComponent<BoxCollider2D>();
        return o->addComponent<T>();
    }
    // Press and release fall in separate frames, so a control sees the held state in between. The
    // move is queued before the release so that a drag reaches its last point first.
    void tap(Vec3 at, Vec3 releaseAt) {
        Camera* cam = Camera::main();
        Vec3 a = cam->worldToScreen(at), b = cam->worldToScreen(releaseAt);
        world.input.queuePointer(PointerEventType::Down, {a.x, a.y});
        frames(1);
        world.input.queuePointer(PointerEventType::Move, {b.x, b.y});
        world.input.queuePointer(PointerEventType::Up, {b.x, b.y});
        frames(1);
    }
};

// A side alignment puts the control's edge on the view's edge: LEFT gives -6.4 + 0.5 = -5.9, TOP
// gives 3.6 - 0.25 = 3.35. Plain LEFT, RIGHT, TOP and BOTTOM keep the other coordinate, while the
// _CENTER kinds set it to 0.
TEST_F(ControlsTest, PlacementForEveryAlignment) {
    // A 1 x 0.5 unit component starting at (0.3, 0.2) on a 12.8 x 7.2 unit view.
    struct Case {
        AligmentType type;
        float x, y;
    } cases[] = {
        {AligmentType::LEFT, -5.9f, 0.2f},
        {AligmentType::RIGHT, 5.9f, 0.2f},
        {AligmentType::BOTTOM, 0.3f, -3.35f},
        {AligmentType::TOP, 0.3f, 3.35f},
        {AligmentType::LEFT_CENTER, -5.9f, 0},
        {AligmentType::RIGHT_CENTER, 5.9f, 0},
        {AligmentType::BOTTOM_CENTER, 0, -3.35f},
        {AligmentType::TOP_CENTER, 0, 3.35f},
        {AligmentType::BOTTOM_LEFT, -5.9f, -3.35f},
        {AligmentType::BOTTOM_RIGHT, 5.9f, -3.35f},
        {AligmentType::TOP_LEFT, -5.9f, 3.35f},
        {AligmentType::TOP_RIGHT, 5.9f, 3.35f},
        {AligmentType::CENTER, 0, 0},
        {AligmentType::NONE, 0.3f, 0.2f},
    };
    for (const auto& c : cases) {
        auto* ui = control<MUIComponent>("ui");
        ui->gameObject()->localPosition = {0.3f, 0.2f, 0};
        ui->setAligment(c.type);
        SCOPED_TRACE(int(c.type));
        EXPECT_NEAR(ui->x(), c.x, 1e-4);
        EXPECT_NEAR(ui->y(), c.y, 1e-4);
        // Each case gets a new object, so no position or alignment carries over.
        world.destroy(ui->gameObject());
    }
}

// Padding counts only on an axis that the alignment sets. LEFT in landscape gives x = -6.4 + 0.5 +
// 0.4 = -5.5 and leaves y at 0.25; RIGHT gives 6.4 - 0.5 + 0.4 = 6.3, so positive padding pushes
// it outward. NONE ignores padding altogether.
TEST_F(ControlsTest, PaddedPlacementForEveryAlignmentOnBothScreenShapes) {
    // A 1 x 0.5 unit component starting at (0.15, 0.25), padded by (40, -30) design
    // pixels = (0.4, -0.3) units; the view is 12.8 x 7.2 units wide, then 7.2 x 12.8.
    struct Case {
        AligmentType type;
        float x, y;    // 1280 x 720
        float px, py;  // 720 x 1280
    } cases[] = {
        {AligmentType::LEFT, -5.5f, 0.25f, -2.7f, 0.25f},
        {AligmentType::RIGHT, 6.3f, 0.25f, 3.5f, 0.25f},
        {AligmentType::BOTTOM, 0.15f, -3.65f, 0.15f, -6.45f},
        {AligmentType::TOP, 0.15f, 3.05f, 0.15f, 5.85f},
        {AligmentType::LEFT_CENTER, -5.5f, -0.3f, -2.7f, -0.3f},
        {AligmentType::RIGHT_CENTER, 6.3f, -0.3f, 3.5f, -0.3f},
        {AligmentType::BOTTOM_CENTER, 0.4f, -3.65f, 0.4f, -6.45f},
        {AligmentType::TOP_CENTER, 0.4f, 3.05f, 0.4f, 5.85f},
        {AligmentType::BOTTOM_LEFT, -5.5f, -3.65f, -2.7f, -6.45f},
        {AligmentType::BOTTOM_RIGHT, 6.3f, -3.65f, 3.5f, -6.45f},
        {AligmentType::TOP_LEFT, -5.5f, 3.05f, -2.7f, 5.85f},
        {AligmentType::TOP_RIGHT, 6.3f, 3.05f, 3.5f, 5.85f},
        {AligmentType::CENTER, 0.4f, -0.3f, 0.4f, -0.3f},
        {AligmentType::NONE, 0.15f, 0.25f, 0.15f, 0.25f},
    };
    for (bool portrait : {false, true}) {
        // These sizes equal the design sizes, so the scale is 1 and a design pixel is a screen
        // pixel.
        world.screenWidth = portrait ? 720 : 1280;
        world.screenHeight = portrait ? 1280 : 720;
        // Needed after each change of shape: the controls align to the view computed here.
        MApplication::instance().resize();
        for (const auto& c : cases) {
            auto* ui = control<MUIComponent>("ui");
            ui->gameObject()->localPosition = {0.15f, 0.25f, 0};
            ui->setAligment(c.type, {40, -30});
            SCOPED_TRACE(std::to_string(int(c.type)) + (portrait ? " portrait" : " landscape"));
            EXPECT_NEAR(ui->x(), portrait ? c.px : c.x, 1e-4);
            EXPECT_NEAR(ui->y(), portrait ? c.py : c.y, 1e-4);
            world.destroy(ui->gameObject());
        }
    }
}

TEST_F(ControlsTest, PaddingIsAddedInDesignPixelsNeverMirrored) {
    auto* ui = control<MUIComponent>("ui");
    // At scale 1.5 the padding of (-20, -10) becomes (-30, -15) screen pixels. From the top right
    // corner, negative values move the control inward.
    ui->setAligment(AligmentType::TOP_RIGHT, {-20, -10});
    // Anchor pixel (1920 - 30, 1080 - 15) = (1890, 1065).
    Vec3 anchor = Camera::main()->screenToWorld({1890, 1065, 0});
    // The anchor is where the control's outer corner goes; half its size, 0.5 by 0.25, leads back
    // to its centre.
    EXPECT_NEAR(ui->x(), anchor.x - 0.5f, 1e-4);
    EXPECT_NEAR(ui->y(), anchor.y - 0.25f, 1e-4);
}

TEST_F(ControlsTest, ButtonPressDarkensReleaseFiresWherever) {
    auto* b = control<MButton>("B_x");
    b->spriteRenderer()->color = {1, 0.5f, 0.25f, 0.6f};
    int clicks = 0, downs = 0;
    b->onClick = [&](MButton* self) {
        EXPECT_EQ(self, b);
        ++clicks;
    };
    b->onDown = [&](MButton*) {
        ++downs;
        // Colour channels are multiplied by 0.8, so 0.5 becomes 0.4, while alpha is set to 1
        // whatever it was before.
        EXPECT_EQ(b->spriteRenderer()->color, (Color{0.8f, 0.4f, 0.2f, 1}));
    };
    frames(1);                  // start records the base colour
    tap({0, 0, 0}, {4, 3, 0});  // lifted far off the button
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 1);
    // The release brings back the recorded colour, but alpha stays 1 and not the 0.6 set at first.
    EXPECT_EQ(b->spriteRenderer()->color, (Color{1, 0.5f, 0.25f, 1}));
}

TEST_F(ControlsTest, DisabledAndInvisibleButtonsTakeNoTaps) {
    auto* b = control<MButton>("B_x");
    int clicks = 0;
    b->onClick = [&](MButton*) { ++clicks; };
    frames(1);
    b->enable(false);
    EXPECT_FLOAT_EQ(b->alpha(), 0.5f);
    EXPECT_FALSE(b->enable());
    tap({0, 0, 0}, {0, 0, 0});
    // Enabled again before hiding, so the next tap tests invisibility alone.
    b->enable(true);
    b->visible(false);
    EXPECT_FLOAT_EQ(b->alpha(), 0);
    tap({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(clicks, 0);
    b->visible(true);
    // This tap lands, which shows that the two before were refused and did not simply miss.
    tap({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, LabelBreaksLinesAndMakesOneShadow) {
    auto* l = control<MLabel>("L_title");
    // The text holds a backslash and an n as two characters; the label turns them into one line
    // break.
    l->text("one\\ntwo");
    // These settings go in before the frames that build the shadow. Position and colour become the
    // shadow's offset and tint, and its layer is one below L_order, so it is drawn behind the
    // text.
    l->shadow = true;
    l->L_order = 5;
    l->position = {0.05f, -0.05f, 0};
    l->color = {0, 0, 0, 0.5f};
    frames(2);
    EXPECT_EQ(l->text(), "one\ntwo");
    GameObject* sh = l->gameObject()->child("L_title(sh)");
    ASSERT_NE(sh, nullptr);
    EXPECT_EQ(l->ob_shadow.get(), sh);
    auto* sl = sh->getComponent<MLabel>();
    // The copy must have its own flag off, or it would make a shadow in turn, without end.
    EXPECT_FALSE(sl->shadow);
    EXPECT_EQ(sl->layer(), 4);
    EXPECT_EQ(sl->textColor(), (Color{0, 0, 0, 0.5f}));
    EXPECT_NEAR(sh->position().x - l->gameObject()->position().x, 0.05f, 1e-5);
    EXPECT_EQ(sh->children().size(), 0u);  // the shadow makes no shadow
    l->text("changed");
    EXPECT_EQ(sl->text(), "one\ntwo");  // only upText copies
    l->upText();
    EXPECT_EQ(sl->text(), "changed");
}

TEST_F(ControlsTest, SliderCutsItsFillFromTheLeft) {
    auto* s = control<MSlider>("slider", 220, 40);
    GameObject* fillObj = world.createObject("fill", s->gameObject());
    auto* fill = fillObj->addComponent<SpriteRenderer>();
    // 200 pixels are 2 units, so the full bar runs from -1 to 1 around the slider's centre.
    fill->sprite = fakeSprite(200, 20);
    s->fill = fill;
    s->DefaultValue = 0.25f;
    frames(1);
    // Keeps the full width after the sprite is cut to 200 * 0.25 = 50 pixels, since values are
    // measured against it.
    EXPECT_FLOAT_EQ(s->fillWidth, 200);
    EXPECT_FLOAT_EQ(fill->sprite->rect.width, 50);
    // The visible part keeps the full bar's left end.
    EXPECT_NEAR(fill->bounds().min.x, -1.0f, 1e-4);
    // The fill must be drawn over the slider's own sprite.
    EXPECT_EQ(fill->sortingOrder, s->renderer()->sortingOrder + 1);
    int updates = 0;
    s->onUpdate = [&](MSlider*) { ++updates; };
    // Pressed on the slider and released far past its left end: the drag still counts outside the
    // collider, and the value stops at the end of the bar.
    tap({0, 0, 0}, {-5, 0, 0});
    EXPECT_FLOAT_EQ(s->value(), 1.0f / 200);  // the 1-pixel minimum, not 0
    tap({0, 0, 0}, {5, 0, 0});
    EXPECT_FLOAT_EQ(s->value(), 1.0f);
    // Only a lower bound, because one drag may report more than once.
    EXPECT_GE(updates, 2);
}

TEST_F(ControlsTest, StarsEarnedBelowMax) {
    auto* b = control<MLevelButton>("L1");
    for (int i = 0; i < 3; ++i) {
        GameObject* st = world.createObject("star" + std::to_string(i), b->gameObject());
        st->addComponent<SpriteRenderer>();
        GameObject* full = world.createObject("full", st);
        full->addComponent<SpriteRenderer>();
        auto* star = st->addComponent<MStar>();
        star->fullstar = full;
        b->stars[size_t(i)] = star;
    }
    // Star 2 is switched on by hand beforehand, and SetStars(2) must leave it on: the call does
    // not switch off the stars above the count.
    b->stars[2]->enabled = true;
    b->SetStars(2);
    frames(2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(b->stars[size_t(i)]->enabled) << i;
        auto* r = b->stars[size_t(i)]->fullstar->getComponent<Renderer>();
        // The full star's renderer follows the star's enabled flag when a frame runs, so both the
        // change below and this check need frames first.
        EXPECT_TRUE(r->enabled()) << i;
    }
    b->stars[0]->enabled = false;
    frames(1);
    EXPECT_FALSE(b->stars[0]->fullstar->getComponent<Renderer>()->enabled());
}

TEST_F(ControlsTest, SpriteHandleProperties) {
    auto* s = control<MSprite>("s");
    s->gameObject()->localPosition = {1, 2, 3};
    // Replaces x alone; y and z keep 2 and 3.
    s->x(3);
    EXPECT_EQ(s->gameObject()->position(), (Vec3{3, 2, 3}));
    s->gameObject()->localScale = {4, 5, 6};
    s->scaleY(2);
    EXPECT_EQ(s->gameObject()->localScale, (Vec3{4, 2, 6}));
    s->color({0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(s->color(), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_FLOAT_EQ(s->alpha(), 1);  // the material, not `color`
    s->rotation(30);
    EXPECT_NEAR(s->rotation(), 30, 1e-4);
}

TEST_F(ControlsTest, SizesOfObjectsWithAndWithoutRenderers) {
    GameObject* group = world.createObject("group");
    auto* gs = group->addComponent<MSprite>();
    // A sprite component but no renderer anywhere: minus infinity.
    EXPECT_TRUE(std::isinf(gs->width()) && gs->width() < 0);
    GameObject* bare = world.createObject("bare");
    bare->addComponent<SpriteRenderer>();
    // No sprite component at all under it.
    GameObject* holder = world.createObject("holder");
    world.createObject("kid", holder)->addComponent<SpriteRenderer>();
    EXPECT_TRUE(std::isinf(gs->height()));
    auto* a = control<MSprite>("a", 100, 100);
    auto* b = control<MSprite>("b", 100, 100);
    b->gameObject()->setParent(a->gameObject());
    b->gameObject()->localPosition = {2, 0, 0};
    // The width spans children too: a covers -0.5 to 0.5 and b covers 1.5 to 2.5, which gives 3.
    // width_clear() counts only the object's own sprite.
    EXPECT_NEAR(a->width(), 3, 1e-4);
    EXPECT_NEAR(a->width_clear(), 1, 1e-4);
}

}  // namespace
