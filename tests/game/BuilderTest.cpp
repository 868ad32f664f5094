// The board builder's layout, with a 1 x 1 cell template.
#include <set>

#include "board/CREATE_M.h"
#include "board/GL.h"
#include "engine/SpriteRenderer.h"
#include "tests/support/Fixture.h"

using namespace eng;
using testing_support::WorldTest;

namespace {

// Builds a bare scene with one builder and a cell template, sets corners, gaps and scales, runs
// STROY and checks where the cells land. The corners must be set before STROY, and CELL, the
// static list that at reads, is valid only after it. The last test runs the path flicker on one of
// the built cells.
class BuilderTest : public WorldTest {
  protected:
    CREATE_M* builder = nullptr;
    void SetUp() override {
        GameObject* templates = world.createObject("templates");
        templates->setActive(false);
        GameObject* cell = world.createObject("p_cell", templates);
        auto tex = std::make_shared<ImageInfo>();
        tex->width = tex->height = 100;
        // 100 pixels at 100 pixels per unit make a sprite of 1 x 1, and the middle pivot makes a
        // cell's position its centre.
        cell->addComponent<SpriteRenderer>()->sprite =
            Sprite::create(tex, {0, 0, 100, 100}, {0.5f, 0.5f}, 100);
        cell->addComponent<GL>();
        GameObject* pole = world.createObject("ob_pole");
        builder = pole->addComponent<CREATE_M>();
        builder->p_cell = cell;
    }
    // Cells are stored row by row, ten to a row: at(6, 9) is index 69, the last of the 70.
    Vec3 at(int i, int j) { return CREATE_M::CELL[size_t(i * 10 + j)]->localPosition; }
};

TEST_F(BuilderTest, SlotsFillTheFieldFromTheTopLeftCorner) {
    builder->xy1 = {-5, 4};
    builder->xy2 = {5, -3};
    builder->STROY();
    ASSERT_EQ(CREATE_M::CELL.size(), 70u);
    EXPECT_FLOAT_EQ(builder->x_Sone, 1);
    EXPECT_FLOAT_EQ(builder->y_Sone, 1);
    EXPECT_FLOAT_EQ(builder->x_Scale, 1);
    // The field is 10 x 7, so each slot is 1 x 1 and the first centre lies half a slot in from
    // xy1: -5 + 0.5 and 4 - 0.5.
    EXPECT_EQ(at(0, 0), (Vec3{-4.5f, 3.5f, 0}));
    EXPECT_EQ(at(6, 9), (Vec3{4.5f, -2.5f, 0}));
    EXPECT_EQ(CREATE_M::CELL[35]->name, "cell35");
}

TEST_F(BuilderTest, FieldWidthIsPositiveWhenTheCornersAreSwapped) {
    builder->xy1 = {5, 4};  // to the right of xy2
    builder->xy2 = {-5, -3};
    builder->STROY();
    EXPECT_FLOAT_EQ(builder->x_S, 10);
    EXPECT_GT(at(0, 1).x, at(0, 0).x);  // still laid out rightwards from xy1
    EXPECT_FLOAT_EQ(at(0, 0).x, 5.5f);
}

TEST_F(BuilderTest, GapsAndFixedScales) {
    builder->xy1 = {0, 0};
    // Nine gaps of 0.1 leave 10.9 - 0.9 = 10 for ten columns, and six leave 7.6 - 0.6 = 7 for
    // seven rows, so a slot is again 1 x 1.
    builder->xy2 = {10.9f, -7.6f};
    builder->otstup_x = 0.1f;
    builder->otstup_y = 0.1f;
    builder->size_free = false;
    builder->x_Scale = 0.5f;
    builder->y_Scale = 0.5f;
    builder->STROY();
    EXPECT_FLOAT_EQ(builder->x_Scale, 0.5f);  // kept from the scene
    EXPECT_NEAR(at(0, 0).x, 0.25f, 1e-5);     // offset by half the scaled size
    EXPECT_NEAR(at(0, 0).y, -0.25f, 1e-5);
    EXPECT_NEAR(at(0, 1).x - at(0, 0).x, 1.1f, 1e-5);  // slot plus gap
    EXPECT_EQ(CREATE_M::CELL[0]->localScale, (Vec3{0.5f, 0.5f, 1}));
}

TEST_F(BuilderTest, PathFlickerLeavesHalfPiecesAlone) {
    builder->xy1 = {-5, 4};
    builder->xy2 = {5, -3};
    builder->STROY();
    frames(1);
    GameObject* o = CREATE_M::CELL[0].get();
    auto* r = o->getComponent<SpriteRenderer>();
    VLab::Vsprite(o, "line_4");
    auto half = r->sprite;
    GL* g = o->getComponent<GL>();
    g->startRoutine(g->ie_volna());
    frames(40);
    EXPECT_EQ(r->sprite, half);
    VLab::Vsprite(o, "line_1");
    std::set<std::string> seen;
    g->startRoutine(g->ie_volna());
    for (int k = 0; k < 40; ++k) {
        // The name is noted before each frame, so the starting line_1 counts too and a second name
        // proves that the image changed.
        seen.insert(r->sprite->name);
        frames(1);
    }
    EXPECT_GE(seen.size(), 2u);  // straight pieces flicker between the three images
    for (auto& s : seen)
        EXPECT_TRUE(s == "line_1" || s == "line_2" || s == "line_3") << s;
}

}  // namespace
