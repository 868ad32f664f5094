// A sprite that places itself against an edge, a corner or the centre of the view area,
// so one layout serves every screen size. Placed at its own start (after which OnInit
// runs) and again by every layout pass of the scene base.
#pragma once
#include "framework/AligmentType.h"
#include "framework/MSprite.h"

class MUIComponent : public eng::ComponentT<MUIComponent, MSprite> {
  public:
    AligmentType aligment = AligmentType::NONE;
    eng::Vec2 aligmentPadding{0, 0};  // design pixels; +x right, +y up, never mirrored
    // Where it goes instead on a view narrower than `narrowBelow` world units (0: never),
    // so a strip that shares one row on a wide view can take two on a narrow one.
    float narrowBelow = 0;
    AligmentType narrowAligment = AligmentType::NONE;
    eng::Vec2 narrowPadding{0, 0};

    void start() override;
    // Places the component by `aligment`.
    virtual void OnResize();
    virtual void OnInit() {}
    void setAligment(AligmentType type, eng::Vec2 padding);
    void setAligment(AligmentType type);
    void fields(eng::FieldVisitor& v) override;
};
