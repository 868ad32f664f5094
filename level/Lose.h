// The lose overlay: every way out starts a new game next time.
#pragma once
#include "framework/MScene.h"

class Lose : public eng::ComponentT<Lose, MScene> {
  public:
    void InitGui() override;
    void update() override;
};
