// The deal of a fresh board, as pure functions: how many icon kinds a level deals and
// which icon each cell gets. The random generator is passed in, so a seed gives the
// same board every time.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Random.h"

namespace model {

// Every kind starts at this weight (per cent); each acceptance of a kind halves it.
inline constexpr float kDealWeight = 50;
// Draws per pair before the kind of the last draw is taken as it is.
inline constexpr int kDealDraws = 1000;
inline constexpr int kFewestKinds = 9;
inline constexpr int kMostKinds = 20;

// level + 8 icon kinds, kept between 9 and 20.
int iconKinds(int level);

struct Deal {
    std::vector<int> icons;    // icon (1 to kinds) per cell of the list, 0 for one left out
    std::vector<float> veroy;  // the kinds' weights after the deal
};

// Deals `pairs` pairs of `kinds` kinds onto a list of `cells` cells. Per pair: up to
// kDealDraws draws of a kind k, each accepted with the chance veroy[k] per cent (a
// uniform float in 0..100 below it), which then halves; then twice a cell drawn from
// those still without an icon. The draws use `rnd` in that order, nothing else.
Deal dealPairs(int pairs, int cells, int kinds, eng::Random& rnd);

}  // namespace model
