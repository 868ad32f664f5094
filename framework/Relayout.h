// Lays the loaded scene out again when the drawable size changes (a window resize, full
// screen on or off, another display, a phone turning): the view area, design size,
// scale factor and camera are computed again, then everything placed from them is
// placed again as a scene start places it. Nothing else changes: clocks, the board,
// open overlays and routines under way go on as they were.
#pragma once
#include "engine/WorldService.h"

namespace eng {
class World;
}

class Relayout : public eng::WorldService {
  public:
    explicit Relayout(eng::World& w) : world_(w) {}
    // At the start of every frame, before any tap is read against the old places.
    void beginFrame() override { check(); }
    // Lays out again when the size differs from the one last laid out for.
    void check();
    // Lays the scene out again now.
    static void run(eng::World& w);

  private:
    eng::World& world_;
};
