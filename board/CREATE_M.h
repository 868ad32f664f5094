// The board builder on `ob_pole`: clones the cell template into a grid of x_N x y_N
// cells between the corners xy1 (top left) and xy2, scaled to fill their slots when
// size_free is set. Run by START each time a board is dealt or restored.
#pragma once
#include <string>
#include <vector>

#include "framework/VLab.h"
#include "model/BoardLayout.h"

class CREATE_M : public eng::ComponentT<CREATE_M, VLab> {
  public:
    eng::Ref<eng::GameObject> p_cell;
    int x_N = 10, y_N = 7;
    eng::Vec2 xy1{0, 0}, xy2{0, 0};
    float otstup_x = 0, otstup_y = 0;
    bool size_free = true;
    static inline std::vector<eng::Ref<eng::GameObject>> CELL;
    float x_sprite = 0, y_sprite = 0;
    float x_S = 0, y_S = 0;
    float x_Sone = 0, y_Sone = 0;
    float x_Scale = 1, y_Scale = 1;
    eng::Ref<eng::GameObject> ob;
    // Cells of the board before, made over by the next STROY instead of new clones (it
    // destroys those it does not need); the board looks the same either way.
    std::vector<eng::Ref<eng::GameObject>> spare;

    // Sets the grid to `cols` x `rows`: the classic 10 x 7 keeps its corners as the scene
    // set them; any other shape keeps the cells' size and gaps, its corners around the
    // same centre. Its cells are named "cell{i}_{j}" (the classic board's "cell{i}{j}").
    void shapeFor(int cols, int rows);
    std::string cellName(int i, int j) const;
    // cellName of every place of the current shape, made once per shape.
    const std::string& placeName(int i, int j);
    void STROY();
    // The built board's centre and pitch in local units, for drawing it elsewhere.
    model::BoardGeometry geometry() const;
    // VINSTA of the template, made from the last spare object while one is left.
    static eng::GameObject* fromSpare(std::vector<eng::Ref<eng::GameObject>>& spare,
                                      eng::GameObject* tmpl, eng::GameObject* parent,
                                      eng::Vec3 position, const std::string& name);
    void fields(eng::FieldVisitor& v) override;

  private:
    bool designKept_ = false;
    eng::Vec2 designXy1_{0, 0}, designXy2_{0, 0};
    int designCols_ = 10, designRows_ = 7;
    std::vector<std::string> names_;
    int namesCols_ = 0, namesRows_ = 0;
};
