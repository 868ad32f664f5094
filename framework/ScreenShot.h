// Removes itself (the component, not its object) when its scene starts: it has no
// part in play.
#pragma once
#include "engine/Component.h"

class ScreenShot : public eng::ComponentT<ScreenShot> {
  public:
    void start() override;
};
