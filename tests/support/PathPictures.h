// Boards for the path search, drawn row by row with the ring of empty places around
// the 7 x 10 board: '.' empty, '#' taken, 'A' the first cell, 'B' the target. Shared by
// the path search's tests and its benchmarks; pictures only, so they do not change when
// the board code does.
#pragma once
#include <array>

namespace testing_support {

inline constexpr int kPictureRows = 7 + 2;
inline constexpr int kPictureColumns = 10 + 2;
using PathPicture = std::array<const char*, kPictureRows>;

// clang-format off
inline constexpr PathPicture kSideBySide = {
    "............",
    "............",
    "............",
    "............",
    "....AB......",
    "............",
    "............",
    "............",
    "............",
};
inline constexpr PathPicture kStraightRow = {
    "............",
    "............",
    "............",
    "............",
    "....A..B....",
    "............",
    "............",
    "............",
    "............",
};
inline constexpr PathPicture kStraightRowOtherOrder = {
    "............",
    "............",
    "............",
    "............",
    "....B..A....",
    "............",
    "............",
    "............",
    "............",
};
inline constexpr PathPicture kAcrossThenDown = {
    "............",
    "............",
    "............",
    "............",
    "....A.......",
    "............",
    ".......B....",
    "............",
    "............",
};
inline constexpr PathPicture kSameColumnFoundGoingDown = {
    "............",
    "............",
    "............",
    "............",
    "....A.......",
    "............",
    "....B.......",
    "............",
    "............",
};
inline constexpr PathPicture kDetourAbove = {
    "............",
    "............",
    "............",
    "............",
    "...A.#.B....",
    "............",
    "............",
    "............",
    "............",
};
inline constexpr PathPicture kDetourBelowWhenAboveTaken = {
    "............",
    "............",
    "............",
    "...#........",
    "...A.#.B....",
    "............",
    "............",
    "............",
    "............",
};
inline constexpr PathPicture kDetourRight = {
    "............",
    "............",
    "............",
    "....A.......",
    "....#.......",
    "............",
    "....B.......",
    "............",
    "............",
};
inline constexpr PathPicture kDetourLeftWhenRightTaken = {
    "............",
    "............",
    "............",
    "....A#......",
    "....#.......",
    "............",
    "....B.......",
    "............",
    "............",
};
inline constexpr PathPicture kAlongBottomRing = {
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    ".#........#.",
    ".A########B.",
    "............",
};
inline constexpr PathPicture kNoPathWhenAboveAndBelowTaken = {
    "............",
    "............",
    "............",
    "...#........",
    "...A.#.B....",
    "...#........",
    "............",
    "............",
    "............",
};
// Cells (3,3) to (6,7) through a free staircase; every other board place is taken.
inline constexpr PathPicture kStaircase = {
    "............",
    ".##########.",
    ".##########.",
    ".##A..#####.",
    ".####.#####.",
    ".####...###.",
    ".######B###.",
    ".##########.",
    "............",
};
// clang-format on

}  // namespace testing_support
