// Makes a canvas image pulse between its colour and `color` for as long as it exists.
#pragma once
#include "engine/Component.h"
#include "engine/UIImage.h"

class AnimaColorLoop : public eng::ComponentT<AnimaColorLoop> {
  public:
    eng::Color color;
    float timeAnimation = 0.5f;
    eng::Ref<eng::UIImage> image;

    void start() override;
    void fields(eng::FieldVisitor& v) override;
};
