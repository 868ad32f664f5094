// Keeps the leaderboard's client moving on a screen: on each frame it sends what waits and
// takes the answers in; while something is on its way it keeps the resting world awake
// enough to see the answer, and a failed game's retry wakes it at its time. Otherwise it
// asks for no frame: a screen at rest stays at rest.
#pragma once
#include "engine/Component.h"

class LeaderboardLink : public eng::ComponentT<LeaderboardLink> {
  public:
    void update() override;
    bool ticksOnDemand() const override { return true; }
};
