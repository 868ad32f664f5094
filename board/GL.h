// The cell component, on every cell and every ring object: its icon, whether it is
// still on the board, its column and row. A press on a cell selects, deselects or tries
// to join it with the selected one.
#pragma once
#include "engine/Routine.h"
#include "framework/VLab.h"

class Game;

class GL : public eng::ComponentT<GL, VLab> {
  public:
    int icon = 0;  // 1..20; 0 for an empty restored cell; kept when the pair is removed
    bool block_on = false;
    bool active_on = false;
    bool anima_on = false;  // a fade runs on this object
    int X = 0;              // column
    int Y = 0;              // row
    eng::Ref<Game> Games;

    void start() override;  // replaces the scene base's start step
    void onPointerDown() override;
    void klon();
    eng::Routine ie_volna();
    void fields(eng::FieldVisitor& v) override;
};
