// A sideways scroller with a fling: while pressed, `use` follows the finger within
// `min`..0; on release it glides on at the release speed, slowing as `t_inerciya` runs
// down from 3 s. The drag step runs on every frame while pressed, after the frame of
// the press, so a release in the frame after the press has no drag and flings nothing.
#pragma once
#include "framework/VLab.h"

class c_slide : public eng::ComponentT<c_slide, VLab> {
  public:
    eng::Ref<eng::GameObject> use;  // the object that scrolls
    eng::Vec3 V_DownPoint{}, DownPoint{}, DragPoint{}, V_UpPoint{};
    float t_inerciya = 0;  // time left in the fling
    float t_scrol = 0;     // duration of the drag
    bool b_inerciya_on = false;
    float s_inerciya = 0;  // fling speed
    float min = 0;         // leftmost x of `use`

    void update() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void onDisable() override;
    eng::Routine INERC();
    void fields(eng::FieldVisitor& v) override;

  private:
    float clampX(float x) const;
    bool held_ = false;
    long long pressFrame_ = -1;
};
