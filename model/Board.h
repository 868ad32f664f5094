// A board of rows x columns places, each holding a tile (an icon, and whether it is still
// on the board), with the padded grid the path search reads: the board inside a ring of
// always-empty places, padded (row, column) = (i + 1, j + 1), 0 where no tile stands.
// Places are numbered row by row: place = i * columns + j.
#pragma once
#include <span>
#include <vector>

#include "model/Grid.h"
#include "model/MoveScan.h"

namespace model {

// Columns by rows; the classic board is 10 x 7.
struct Shape {
    int cols = 0;
    int rows = 0;
    int places() const { return cols * rows; }
    bool operator==(const Shape&) const = default;
};

class Board {
  public:
    Board() = default;
    explicit Board(Shape shape);

    Shape shape() const { return shape_; }
    int rows() const { return shape_.rows; }
    int cols() const { return shape_.cols; }
    int places() const { return shape_.places(); }
    int place(int i, int j) const { return i * shape_.cols + j; }
    bool contains(int place) const { return place >= 0 && place < places(); }

    const CellState& at(int place) const { return cells_[size_t(place)]; }
    std::span<const CellState> cells() const { return cells_; }
    // Puts a tile (or nothing) at a place; the padded grid follows.
    void set(int place, int icon, bool active);
    // Takes the tile off the board; its icon is kept, as a removed cell keeps it.
    void take(int place) { set(place, at(place).icon, false); }
    // Tiles still on the board.
    int left() const;

    // The padded grid (rows + 2) x (cols + 2) of icons on the board, ring always 0.
    const Grid<int>& padded() const { return pole_; }
    // Padded row and column of a place.
    int paddedRow(int place) const { return place / shape_.cols + 1; }
    int paddedCol(int place) const { return place % shape_.cols + 1; }

    // The same shape with the same tiles on the board (a removed place's icon aside).
    bool operator==(const Board& o) const;

  private:
    Shape shape_{};
    std::vector<CellState> cells_;
    Grid<int> pole_;
};

}  // namespace model
