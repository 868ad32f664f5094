/*
 * Pumps the client before choosing the next wake, so the choice rests on its newest state: 0.05
 * seconds during a transfer, else the remaining wait.
 */
#include "services/LeaderboardLink.h"

#include "engine/World.h"
#include "services/Leaderboard.h"

void LeaderboardLink::update() {
    eng::World& w = world();
    leaderboard::Client& c = leaderboard::Client::shared();
    c.pump(w.store(), w.time.realtime);
    if (c.sending() || c.reading() || c.state() == leaderboard::State::Loading)
        w.wakeWithin(0.05);
    else if (const double wait = c.retryIn(w.time.realtime); wait > 0 && leaderboard::on(w.store()))
        w.wakeWithin(wait);
}
