// The day's deal, as the game derives it (model/Daily.h): the server's names for it.
#pragma once
#include "model/Daily.h"
#include "server/Replayer.h"

namespace server {

using model::dailyParams;
using model::dailySeed;
using model::dateOfDay;
using model::dayNumber;
using model::kDailyLevel;
using model::knownMode;
using model::today;

}  // namespace server
