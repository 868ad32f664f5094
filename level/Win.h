// The win overlay: next level on a fresh board, or back to the menu. Its InitGui runs
// when the overlay is first shown.
#pragma once
#include "framework/VLab.h"

class Game;

class Win : public eng::ComponentT<Win, VLab> {
  public:
    eng::Ref<Game> Games;
    eng::Ref<eng::GameObject> winlayer;

    void InitGui() override;
    void update() override;
    void fields(eng::FieldVisitor& v) override;
};
