/*
 * Works out a level's movement, kinds and clock from its number by table lookup and arithmetic.
 * journeyTime asks journeyLevel whether tiles move, so a change to the tables also changes the
 * clocks.
 */
#include "model/Journey.h"

#include <algorithm>
#include <cstdint>

#include "model/Deal.h"
#include "model/LevelRules.h"

namespace model {

namespace {

// The teaching levels, two each, from level 1.
constexpr Movement kTaught[] = {
    Movement::None, Movement::Down, Movement::Up,     Movement::Left,    Movement::Right,
    Movement::In,   Movement::Out,  Movement::RowsIn, Movement::RowsOut,
};
// From kJourneyMixFrom on: vertical and horizontal, whole lines and halves, by turns.
constexpr Movement kMixed[] = {
    Movement::Down, Movement::In,  Movement::Left,  Movement::RowsOut,
    Movement::Up,   Movement::Out, Movement::Right, Movement::RowsIn,
};

}  // namespace

JourneyLevel journeyLevel(int n) {
    const int64_t level = std::max(n, 1);
    JourneyLevel out;
    out.kinds = int(std::clamp<int64_t>(kFewestKinds + (level - 1) / 2, kFewestKinds, kMostKinds));
    // Level 18 gives (18 - 1) / 2 = 8, the last of the nine taught entries, so kJourneyMixFrom and
    // the length of kTaught must change together.
    if (level < kJourneyMixFrom)
        out.movement = kTaught[size_t((level - 1) / 2)];
    else
        out.movement = kMixed[size_t((level - kJourneyMixFrom) % int64_t(std::size(kMixed)))];
    return out;
}

float journeyTime(int n, Shape shape) {
    constexpr float kClassicPairs = float(kColumns * kRows / 2);
    // An odd place forms no pair, and a negative count is taken as 0.
    const float pairs = float(std::max(shape.places(), 0) / 2);
    // Ten pairs at level 1 get 300 x 10 / 35, about 85.7 s.
    float t = levelTime(n) * pairs / kClassicPairs;
    if (journeyLevel(n).movement != Movement::None) t += kSlideSeconds * pairs;
    return t;
}

}  // namespace model
