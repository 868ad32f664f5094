// One star of a level window: shows its full star exactly while `enabled` is set.
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"

class MStar : public eng::ComponentT<MStar> {
  public:
    bool enabled = false;  // the star is earned
    eng::Ref<eng::GameObject> fullstar;

    void start() override;
    void update() override;
    void fields(eng::FieldVisitor& v) override;
};
