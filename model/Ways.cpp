/*
 * Answers a plan's questions for a level by branching on the way: Journey reads the journey's own
 * rules, while Classic and Relaxed share the plain level rules and differ here only in the prefix.
 */
#include "model/Ways.h"

#include "model/Deal.h"
#include "model/Journey.h"
#include "model/LevelRules.h"

namespace model {

int WayPlan::kinds(int level) const {
    return way == Way::Journey ? journeyLevel(level).kinds : iconKinds(level);
}

float WayPlan::fullTime(int level) const {
    return way == Way::Journey ? journeyTime(level, shape) : levelTime(level);
}

Movement WayPlan::movement(int level) const {
    // Tested before the way, so a set `only` wins on every level, in Classic too.
    if (only) return *only;
    return way == Way::Journey ? journeyLevel(level).movement : Movement::None;
}

std::string WayPlan::prefix() const {
    if (way == Way::Classic) return "";
    std::string p = wayName(way);
    p += '.';
    p += std::to_string(shape.cols);
    p += 'x';
    p += std::to_string(shape.rows);
    return p;
}

const char* wayName(Way w) {
    switch (w) {
        case Way::Classic:
            return "classic";
        case Way::Journey:
            return "journey";
        case Way::Relaxed:
            return "relaxed";
    }
    return "classic";
}

}  // namespace model
