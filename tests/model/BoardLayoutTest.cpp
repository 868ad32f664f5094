// Where the board is drawn: the places of cells and ring on a flat and a turned board,
// the turned path pieces and arrows, and the fit of the board in views of every shape.
#include "model/BoardLayout.h"

#include <gtest/gtest.h>

#include <string>

using eng::Rect;
using eng::Vec2;

namespace model {
namespace {

// A 3 x 2 board of unit pitch centred at the origin, worked by hand:
//
//   flat (3 columns, 2 rows)      turned (2 columns, 3 rows)
//     a b c                         d a
//     d e f                         e b
//                                   f c
TEST(BoardLayoutTest, PlacesOfASmallBoardFlatAndTurned) {
    BoardGeometry g{{0, 0}, 1, 1, 3, 2};
    struct Case {
        int row, col;  // padded
        Vec2 flat, turned;
    } cases[] = {
        {1, 1, {-1, 0.5f}, {0.5f, 1}},    // a: top left, then top right
        {1, 3, {1, 0.5f}, {0.5f, -1}},    // c: top right, then bottom right
        {2, 1, {-1, -0.5f}, {-0.5f, 1}},  // d: bottom left, then top left
        {2, 2, {0, -0.5f}, {-0.5f, 0}},   // e: the middle of the left column
        {0, 2, {0, 1.5f}, {1.5f, 0}},     // the top ring row becomes the right ring column
        {2, 4, {2, -0.5f}, {-0.5f, -2}},  // the right ring column becomes the bottom ring row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
        Vec2 f = placeOffset(g, c.row, c.col, false), t = placeOffset(g, c.row, c.col, true);
        EXPECT_FLOAT_EQ(f.x, c.flat.x);
        EXPECT_FLOAT_EQ(f.y, c.flat.y);
        EXPECT_FLOAT_EQ(t.x, c.turned.x);
        EXPECT_FLOAT_EQ(t.y, c.turned.y);
    }
}

TEST(BoardLayoutTest, TurnedBoardOfTheGameStandsSevenByTen) {
    BoardGeometry g{{0, 0.05f}, 0.67f, 0.67f, 10, 7};
    // Row 0 is the right column, top to bottom by column; row 6 the left column.
    Vec2 c00 = placeOffset(g, 1, 1, true), c09 = placeOffset(g, 1, 10, true);
    Vec2 c60 = placeOffset(g, 7, 1, true);
    EXPECT_NEAR(c00.x, 3 * 0.67f, 1e-5);
    EXPECT_NEAR(c00.y, 4.5f * 0.67f, 1e-5);
    EXPECT_NEAR(c09.x, c00.x, 1e-5);
    EXPECT_NEAR(c09.y, -c00.y, 1e-5);
    EXPECT_NEAR(c60.x, -c00.x, 1e-5);
    EXPECT_NEAR(c60.y, c00.y, 1e-5);
}

// Each piece of a path drawn on the flat board, and the same piece on the turned one: a
// half pointing left points up once the board turns clockwise, and so on.
TEST(BoardLayoutTest, PathPiecesTurnWithTheBoard) {
    struct Case {
        float flat, turned;
    } cases[] = {
        {0, 270},    // half towards the left -> towards the top
        {90, 0},     // half towards below -> towards the left
        {180, 90},   // half towards the right -> towards below
        {270, 180},  // half towards the top -> towards the right
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(drawnRotation(c.flat, false), c.flat);
        EXPECT_FLOAT_EQ(drawnRotation(c.flat, true), c.turned);
    }
    // A neighbour's direction on screen, turned like its place, agrees with the piece.
    BoardGeometry g{{0, 0}, 1, 1, 10, 7};
    Vec2 from = placeOffset(g, 4, 4, true), left = placeOffset(g, 4, 3, true);
    EXPECT_GT(left.y, from.y);  // the board's left neighbour is drawn above: 270
    EXPECT_FLOAT_EQ(left.x, from.x);
}

TEST(BoardLayoutTest, ArrowsMoveAsThePlayerSees) {
    struct Case {
        int right, down;
        bool turned;
        Step step;
    } cases[] = {
        {1, 0, false, {1, 0}},  {0, 1, false, {0, 1}},
        {1, 0, true, {0, -1}},  // seen right: the row above (drawn further right)
        {-1, 0, true, {0, 1}},  {0, 1, true, {1, 0}},  // seen down: the next column
        {0, -1, true, {-1, 0}},
    };
    for (const auto& c : cases) {
        Step s = boardStep(c.right, c.down, c.turned);
        EXPECT_EQ(s.dcol, c.step.dcol) << c.right << "," << c.down << "," << c.turned;
        EXPECT_EQ(s.drow, c.step.drow) << c.right << "," << c.down << "," << c.turned;
    }
}

// Views from 9:21 to 32:9, as the camera shows them (world units), with strips of the
// game's size: the cells stay in the band, the ring in the view.
TEST(BoardLayoutTest, BoardFitsEveryShape) {
    BoardGeometry g{{0, 0.05f}, 0.67f, 0.67f, 10, 7};
    struct Case {
        const char* shape;
        float w, h;
        bool turned;
    } cases[] = {
        {"9:21", 7.2f, 16.8f, true},  {"9:19.5", 7.2f, 15.6f, true},
        {"9:16", 7.2f, 12.8f, true},  {"1:1", 12.8f, 12.8f, false},
        {"5:4", 9.0f, 7.2f, false},   {"4:3", 9.6f, 7.2f, false},
        {"16:9", 12.8f, 7.2f, false}, {"21:9", 16.8f, 7.2f, false},
        {"32:9", 25.6f, 7.2f, false}, {"near square", 7.3f, 7.2f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        Rect view{-c.w / 2, -c.h / 2, c.w, c.h};
        BoardRoom room{view, view.yMax() - 1.5f, view.y + 1.2f};
        BoardFit f = fitBoard(g, room);
        EXPECT_EQ(f.turned, c.turned);
        int cols = f.turned ? 7 : 10, rows = f.turned ? 10 : 7;
        float px = 0.67f * f.scale;
        // The ring: one pitch outside the cells on each side, a whole tile wide.
        EXPECT_GE(f.centre.x - (cols + 1) * px * 0.5f - px * 0.5f, view.x - 1e-4f);
        EXPECT_LE(f.centre.x + (cols + 1) * px * 0.5f + px * 0.5f, view.xMax() + 1e-4f);
        EXPECT_GE(f.centre.y - (rows + 2) * px * 0.5f, view.y - 1e-4f);
        EXPECT_LE(f.centre.y + (rows + 2) * px * 0.5f, view.yMax() + 1e-4f);
        EXPECT_LE(f.centre.y + rows * px * 0.5f, room.bandTop + 1e-4f);
        EXPECT_GE(f.centre.y - rows * px * 0.5f, room.bandBottom - 1e-4f);
        EXPECT_GT(f.scale, 0.5f);
    }
}

TEST(BoardLayoutTest, FlatBoardKeepsItsDesignSizeOnAWideViewAndTurnedFillsTheWidth) {
    BoardGeometry g{{0, 0.05f}, 0.67f, 0.67f, 10, 7};
    Rect wide{-6.4f, -3.6f, 12.8f, 7.2f};
    BoardFit f = fitBoard(g, {wide, 2.6f, -2.4f});
    EXPECT_FLOAT_EQ(f.scale, 1);
    EXPECT_FLOAT_EQ(f.centre.x, 0);
    EXPECT_NEAR(f.centre.y, 0.1f, 1e-5);  // the middle of the band
    Rect tall{-3.6f, -7.8f, 7.2f, 15.6f};
    BoardFit t = fitBoard(g, {tall, 6.0f, -6.0f});
    EXPECT_TRUE(t.turned);
    EXPECT_NEAR(9 * 0.67f * t.scale, 7.2f * 0.98f, 1e-4);  // 7 columns and the ring
    EXPECT_GT(t.scale, 1.1f);
}

}  // namespace
}  // namespace model
