// A fixed-size 2-D grid stored row by row and indexed row first, like the board's
// `m_pole`[row, column]. Indices are not checked in release builds; contains() says
// whether a place lies on the grid.
#pragma once
#include <cassert>
#include <vector>

namespace model {

template <class T>
class Grid {
  public:
    Grid() = default;
    Grid(int rows, int cols, const T& value = T())
        : rows_(rows), cols_(cols), cells_(static_cast<size_t>(rows) * cols, value) {
        assert(rows >= 0 && cols >= 0);
    }

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool contains(int row, int col) const {
        return row >= 0 && row < rows_ && col >= 0 && col < cols_;
    }

    T& operator()(int row, int col) {
        assert(contains(row, col));
        return cells_[static_cast<size_t>(row) * cols_ + col];
    }
    const T& operator()(int row, int col) const {
        assert(contains(row, col));
        return cells_[static_cast<size_t>(row) * cols_ + col];
    }

  private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<T> cells_;
};

}  // namespace model
