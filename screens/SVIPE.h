// The level pager's page builder: at the screen's start it lays out `screen_count`
// pages one view width apart, each with `n_x` x `n_y` copies of the window template,
// and a row of dots centred under the view; `select_screen` marks the current page's
// dot.
#pragma once
#include <memory>
#include <vector>

#include "engine/Sprite.h"
#include "framework/VLab.h"

class SVIPE : public eng::ComponentT<SVIPE, VLab> {
  public:
    eng::Ref<eng::GameObject> p_okno;                // window template, carries a level_button
    std::shared_ptr<const eng::Sprite> s_tochpusto;  // dot of another page
    std::shared_ptr<const eng::Sprite> s_tochfill;   // dot of the current page
    float x0_okno = 0, y0_okno = 0;                  // first window of a page, local
    float del_x = 1, del_y = 1;
    int n_x = 1, n_y = 1;
    float y_toch = 0;  // the dots' row, local to the background
    float dell_toch = 1;
    int screen_count = 1;
    std::vector<eng::Ref<eng::GameObject>> okna_lis;    // windows, in creation order
    std::vector<eng::Ref<eng::GameObject>> screen_lis;  // pages
    std::vector<eng::Ref<eng::GameObject>> dots_lis;

    void InitGui() override;
    // The view's width changed: the pages stand one new width apart, on the same page.
    void OnResize() override;
    void select_screen(int number);
    void fields(eng::FieldVisitor& v) override;
};
