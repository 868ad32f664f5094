// The replayer on the game's own model: model::Play, the game the screen plays, fed the
// log. The deal of a day is the same for every game of it, so the last few are kept,
// with the game and the generator as the deal left them.
#pragma once
#include <deque>
#include <memory>
#include <mutex>

#include "server/Replayer.h"

namespace server {

class RulesReplayer : public GameReplayer {
  public:
    DailyParams paramsFor(const std::string& date, const std::string& mode) override;
    Verdict replay(const DailyParams& params, const GameLog& log) override;

    struct Dealt;

  private:
    std::shared_ptr<const Dealt> dealFor(const DailyParams& params);
    std::mutex mutex_;
    std::deque<std::shared_ptr<const Dealt>> deals_;  // newest first
};

}  // namespace server
