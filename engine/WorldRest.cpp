// World: how long the loop may rest between frames when no input comes.
#include <algorithm>
#include <limits>

#include "engine/World.h"

namespace eng {

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
}  // namespace

void World::wakeWithin(double realSeconds) {
    wakeAtReal_ = std::min(wakeAtReal_, time.realtime + std::max(0.0, realSeconds));
}

void World::wakeAtGameTime(double gameTime) {
    wakeAtGame_ = std::min(wakeAtGame_, gameTime);
}

double World::secondsUntilDue() const {
    // Whatever the next frame does at once, it must run now.
    if ((!pendingScene_.empty() && !sceneLoadHeld()) || startsDue_ || !doomed_.empty()) return 0;
    const double scale = time.timeScale;
    auto game = [&](double at) { return scale > 0 ? (at - time.time) / scale : kNever; };
    auto real = [&](double at) { return at - time.realtime; };
    double due = std::min(real(wakeAtReal_), game(wakeAtGame_));
    for (const auto& e : routines_) {
        if (e->stopped || !e->owner || (e->boundElsewhere && !e->worksOn)) continue;
        const auto& p = e->handle.promise();
        switch (p.kind) {
            case WaitKind::GameTime:
                due = std::min(due, game(p.until));
                break;
            case WaitKind::RealTime:
                due = std::min(due, real(p.until));
                break;
            case WaitKind::NextFrame:
            case WaitKind::EndOfFrame:
                return 0;
            case WaitKind::None:
                break;
        }
    }
    due = std::min(due, tweens.secondsUntilDue(time.realtime, scale));
    for (const auto& [ref, at] : delayedDestroys_)
        if (ref) due = std::min(due, game(at));
    for (const AudioSource* a : audioSources)
        if (a->isPlaying() && !a->loop && a->clip && a->gameObject()->activeInHierarchy())
            due = std::min(due, double(a->clip->length - a->position()));
    for (const auto& [type, s] : services_)
        due = std::min(due, s->secondsUntilDue());
    // A tick that reads the clock itself is looked at as often as the longest frame
    // (its steps stay as they always were) while game time runs; standing, it can
    // only follow real time (a hold, a panel's own animation), and less often.
    for (const Component* c : ticking_)
        if (c && c->started_ && !c->ticksOnDemand() && c->isActiveAndEnabled()) {
            due = std::min(due, scale > 0 ? double(time.maximumDeltaTime) : kStillTickRest);
            break;
        }
    return std::max(0.0, due);
}

}  // namespace eng
