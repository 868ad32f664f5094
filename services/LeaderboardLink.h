// Keeps the leaderboard's client moving on a screen: each frame it sends what waits and
// takes the answers in, and while something is on its way it keeps the resting world
// awake enough to see the answer.
#pragma once
#include "engine/Component.h"

class LeaderboardLink : public eng::ComponentT<LeaderboardLink> {
  public:
    void update() override;
};
