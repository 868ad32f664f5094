// A level window button with its stars.
#pragma once
#include <vector>

#include "engine/BoxCollider2D.h"
#include "framework/MButton.h"
#include "framework/MStar.h"

class MLevelButton : public eng::ComponentT<MLevelButton, MButton> {
  public:
    std::vector<eng::Ref<MStar>> stars = std::vector<eng::Ref<MStar>>(3);
    eng::Ref<eng::BoxCollider2D> collider;

    void start() override;
    void showStar();
    // Earns the stars below max; those at or above are left as they were.
    void SetStars(int max);
    void fields(eng::FieldVisitor& v) override;
};
