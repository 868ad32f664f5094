// Put on a panel: while the panel is shown the game stands still (time scale 0), and
// Escape closes it. One remembered time scale serves all such panels.
#pragma once
#include "engine/Component.h"

class TimeScaleAndEscapeHandler : public eng::ComponentT<TimeScaleAndEscapeHandler> {
  public:
    static inline float timeScale = 1;

    void onEnable() override;
    void onDisable() override;
    void update() override;
};
