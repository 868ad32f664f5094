/*
 * Builds the grid of cell objects and works out where each one goes. The shape is set first, as
 * column and row counts with matching corners; STROY then measures one cell, derives slot size and
 * scale, and fills CELL row by row, so place (i, j) is at i * x_N + j. geometry() reads the
 * numbers STROY left behind and is meaningful only after it. Cells come from the spare list while
 * it lasts and are cloned from the template after that. CELL is static, so all builders share one
 * list.
 */
#include "board/CREATE_M.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"
#include "engine/World.h"

using namespace eng;

// Each entry looked at leaves the list, whether it is reused, already gone or refused. A reused
// object gets scale 1, the position and the name, to match what a fresh clone is given.
GameObject* CREATE_M::fromSpare(std::vector<Ref<GameObject>>& spare, GameObject* tmpl,
                                GameObject* parent, Vec3 position, const std::string& name) {
    World& w = World::current();
    // Taken from the back: the list is kept in reverse order of use.
    while (!spare.empty()) {
        GameObject* old = spare.back().get();
        spare.pop_back();
        if (!old) continue;
        if (GameObject* made =
                w.remake(old, require(tmpl, "template"), require(parent, "parent"))) {
            made->localScale = Vec3{1, 1, 1};
            made->localPosition = position;
            made->name = name;
            return made;
        }
        // Destroyed here because it is no longer in the list, so STROY's final sweep would not
        // find it.
        w.destroy(old);  // changed since it was made: a fresh clone instead
    }
    return VINSTA(tmpl, parent, position, 1, name);
}

void CREATE_M::shapeFor(int cols, int rows) {
    // The scene's own corners and counts are stored on the first call, before anything overwrites
    // them. Later shapes are derived from these, not from the previous shape, so changes do not
    // add up.
    if (!designKept_) {
        designKept_ = true;
        designXy1_ = xy1;
        designXy2_ = xy2;
        designCols_ = x_N;
        designRows_ = y_N;
    }
    x_N = cols;
    y_N = rows;
    // Restores the stored corners exactly, without sending them through the rounding of the
    // arithmetic below.
    if (cols == designCols_ && rows == designRows_) {
        xy1 = designXy1_;
        xy2 = designXy2_;
        return;
    }
    const float w0 = std::fabs(designXy2_.x - designXy1_.x);
    const float h0 = std::fabs(designXy2_.y - designXy1_.y);
    // The cell size is what remains after the gaps. A design width of 10.9 with 10 columns and
    // gaps of 0.1 gives (10.9 - 0.9) / 10 = 1; 12 columns then need 12 + 1.1 = 13.1.
    const float cw = (w0 - otstup_x * float(designCols_ - 1)) / float(designCols_);
    const float ch = (h0 - otstup_y * float(designRows_ - 1)) / float(designRows_);
    const float w = float(cols) * cw + float(cols - 1) * otstup_x;
    const float h = float(rows) * ch + float(rows - 1) * otstup_y;
    const Vec2 c{(designXy1_.x + designXy2_.x) * 0.5f, (designXy1_.y + designXy2_.y) * 0.5f};
    // y grows upwards, so the top left corner adds half the height and the opposite one subtracts
    // it.
    xy1 = {c.x - w * 0.5f, c.y + h * 0.5f};
    xy2 = {c.x + w * 0.5f, c.y - h * 0.5f};
}

std::string CREATE_M::cellName(int i, int j) const {
    // Past one digit a row and a column would run together: other boards separate them.
    if (x_N == 10 && y_N == 7) return "cell" + std::to_string(i) + std::to_string(j);
    // Without the separator, row 1, column 11 and row 11, column 1 would both be "cell111".
    return "cell" + std::to_string(i) + "_" + std::to_string(j);
}

// The reference points into names_, which is refilled when the shape changes, so it must not be
// kept across a change of shape.
const std::string& CREATE_M::placeName(int i, int j) {
    if (namesCols_ != x_N || namesRows_ != y_N) {
        names_.clear();
        for (int r = 0; r < y_N; ++r)
            for (int c = 0; c < x_N; ++c)
                names_.push_back(cellName(r, c));
        namesCols_ = x_N;
        namesRows_ = y_N;
    }
    return names_[size_t(i * x_N + j)];
}

void CREATE_M::STROY() {
    CELL.clear();
    CELL.reserve(size_t(x_N * y_N));
    // fromSpare takes from the back, so after reversing, the first old cell is used first.
    std::reverse(spare.begin(), spare.end());
    GameObject* self = gameObject();
    // Made ahead of the loop because its size is needed to place the others. The position given
    // here is provisional; the loop sets the final one.
    GameObject* first = fromSpare(spare, require(p_cell.get(), "cell template"), self,
                                  {x_Scale, y_Scale, 1}, placeName(0, 0));
    ob = first;
    // Measure one unscaled cell in the builder's local units.
    Renderer* r = require(first->getComponent<Renderer>(), "renderer of the cell template");
    Bounds b = r->bounds();
    Vec3 size = self->inverseTransformPoint({b.width(), b.height(), 0});
    // Converting a point also takes off the builder's position, so it is added back to leave a
    // size. For an unscaled builder at x = 2 without a parent, a cell 1 wide gives 1 - 2 = -1,
    // then -1 + 2 = 1.
    x_sprite = size.x + self->localPosition.x;
    y_sprite = size.y + self->localPosition.y;

    x_S = std::fabs(xy1.x - xy2.x);
    y_S = std::fabs(xy1.y - xy2.y);
    x_Sone = (x_S - otstup_x * float(x_N - 1)) / float(x_N);
    y_Sone = (y_S - otstup_y * float(y_N - 1)) / float(y_N);
    // When size_free is off, x_Scale and y_Scale keep the values they already had.
    if (size_free) {
        x_Scale = x_Sone / x_sprite;
        y_Scale = y_Sone / y_sprite;
    }
    for (int i = 0; i < y_N; ++i)
        for (int j = 0; j < x_N; ++j) {
            // The top left corner, plus half a scaled cell to reach the centre, plus j steps right
            // and i steps down, each step a slot and a gap.
            Vec3 pos = Vec3{xy1.x, xy1.y, 0} +
                       Vec3{x_sprite * x_Scale * 0.5f, -y_sprite * y_Scale * 0.5f, 0} +
                       Vec3{float(j) * x_Sone + float(j) * otstup_x,
                            -(float(i) * y_Sone + float(i) * otstup_y), 0};
            GameObject* cell = nullptr;
            if (i == 0 && j == 0) {
                cell = first;
                cell->localPosition = pos;
            } else {
                cell = fromSpare(spare, p_cell.get(), self, pos, placeName(i, j));
            }
            ob = cell;
            cell->localScale = {x_Scale, y_Scale, 1};
            CELL.push_back(cell);
        }
    // A smaller board than the last leaves objects over; they are destroyed so that they do not
    // stay in the scene.
    for (auto& left : spare)
        World::current().destroy(left.get());
    spare.clear();
}

model::BoardGeometry CREATE_M::geometry() const {
    model::BoardGeometry g;
    g.pitchX = x_Sone + otstup_x;
    g.pitchY = y_Sone + otstup_y;
    g.columns = x_N;
    g.rows = y_N;
    // Cell (0, 0) as STROY places it, then half the board onwards.
    float x00 = xy1.x + x_sprite * x_Scale * 0.5f, y00 = xy1.y - y_sprite * y_Scale * 0.5f;
    // The centre lies (n - 1) / 2 pitches from the first cell's centre: 4.5 to the right for 10
    // columns, 3 down for 7 rows.
    g.centre = {x00 + float(x_N - 1) * g.pitchX * 0.5f, y00 - float(y_N - 1) * g.pitchY * 0.5f};
    return g;
}

void CREATE_M::fields(FieldVisitor& v) {
    MScene::fields(v);
    v.field("p_cell", p_cell);
    v.field("x_N", x_N);
    v.field("y_N", y_N);
    v.field("xy1", xy1);
    v.field("xy2", xy2);
    v.field("otstup_x", otstup_x);
    v.field("otstup_y", otstup_y);
    v.field("size_free", size_free);
    v.field("CELL", CELL);
    v.field("x_sprite", x_sprite);
    v.field("y_sprite", y_sprite);
    v.field("x_S", x_S);
    v.field("y_S", y_S);
    v.field("x_Sone", x_Sone);
    v.field("y_Sone", y_Sone);
    v.field("x_Scale", x_Scale);
    v.field("y_Scale", y_Scale);
    v.field("ob", ob);
}
