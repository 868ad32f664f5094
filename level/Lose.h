// The lose overlay: every way out starts a new game next time, and the panel says so.
#pragma once
#include "framework/MScene.h"

class Lose : public eng::ComponentT<Lose, MScene> {
  public:
    float wrap = 4.6f;  // the game-over text's width, world units

    void InitGui() override;
    void update() override;
    void fields(eng::FieldVisitor& v) override;
};
