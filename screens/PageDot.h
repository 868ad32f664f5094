// A page dot of the level pager: a click on it turns the pager to its page, as the arrow
// keys and a swipe do.
#pragma once
#include "engine/Component.h"

class PageDot : public eng::ComponentT<PageDot> {
  public:
    int page = 0;

    void onPointerDown() override;
    void onPointerUp() override;
    void fields(eng::FieldVisitor& v) override;

    // Turns the pager of this scene to `page` (clamped): stores it, marks its dot and
    // glides there.
    static void turnTo(int page);

  private:
    bool down_ = false;
};
