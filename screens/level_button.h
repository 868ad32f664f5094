// A level window of the pager. A press and drag on it swipe the pager like the swipe
// controller does; a release that swiped, or one on a closed window, brings the pager
// to the current page, and a tap on an open window starts the game.
#pragma once
#include "framework/VLab.h"

class level_button : public eng::ComponentT<level_button, VLab> {
  public:
    eng::Ref<eng::GameObject> main_obj;  // the pager, carries SVIPE
    int count_screen = 0;
    float predel_svip = 0.5f;
    bool open_on = false;  // the window's level can be opened
    eng::Vec3 V_DownPoint{}, DownPoint{}, DragPoint{};

    void update() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void onDisable() override;
    void fields(eng::FieldVisitor& v) override;

  private:
    bool held_ = false;
    long long pressFrame_ = -1;
};
