// The level pager's swipe controller, on a collider behind the windows (the object
// "c_slider"). While pressed, the pager follows the finger; on release a swipe of at
// least `predel_svip` turns one page, and the pager then glides to the current page
// (with reduced motion it stands there at once).
// The drag step runs on every frame while pressed, after the frame of the press. The
// level windows swipe the pager with the same steps.
#pragma once
#include "framework/VLab.h"

class SLIDER : public eng::ComponentT<SLIDER, VLab> {
  public:
    eng::Ref<eng::GameObject> main_obj;  // the pager, carries SVIPE
    int count_screen = 0;                // the highest page index
    float predel_svip = 0.5f;            // swipe threshold, world units
    eng::Vec3 V_DownPoint{}, DownPoint{}, DragPoint{};

    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void onDisable() override;
    void slide();
    eng::Routine dotani();
    void fields(eng::FieldVisitor& v) override;

    // Steps shared with the windows.
    static eng::Vec3 pointer();  // the pointer in world units
    // Moves `obj` a frame's share towards where the finger has dragged it.
    static void follow(eng::GameObject& obj, eng::Vec3 downPoint, eng::Vec3 vDownPoint,
                       eng::Vec3 dragPoint);
    // Turns at most one page for a swipe from vDownPoint to dragPoint, clamps the page
    // and stores it.
    static void turnPage(eng::Vec3 vDownPoint, eng::Vec3 dragPoint, int count_screen,
                         float predel_svip);
    static int clampScreen(int screen, int count_screen);

  private:
    bool held_ = false;
    long long pressFrame_ = -1;
};
