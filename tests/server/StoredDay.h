// The day's game as the store keeps it (the driver's `store` answer), and its replay by
// the server's own parser and rules.
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "server/DailyDeal.h"
#include "server/RulesReplayer.h"
#include "server/Submission.h"

namespace testing_support {

// A stored value as JSON text ("" when the key is absent).
inline std::string storedValue(const nlohmann::json& store, const std::string& key) {
    return store.contains(key) ? store[key]["value"].dump() : "";
}

// The day's scored game of `mode`, sent as a device would send it.
inline server::Verdict replayStoredDay(const nlohmann::json& st, const std::string& date,
                                       const std::string& mode) {
    // Classic's day under "daily.<date>.", another mode's under "daily.<mode>.<date>.".
    const std::string day = "daily." + (mode == "classic" ? "" : mode + ".") + date + ".";
    auto at = [&](const char* name) { return st[day + name]["value"]; };
    nlohmann::json body = {{"date", date},
                           {"mode", mode},
                           {"rules", server::kRulesVersion},
                           {"build", "test"},
                           {"device", "device-of-the-test-0001"},
                           {"nickname", "tester"},
                           {"log", nlohmann::json::parse(at("log").get<std::string>())},
                           {"end", {{"ms", at("endMs")}, {"outcome", at("outcome")}}}};
    server::Parsed p = server::parseSubmission(body.dump());
    if (!p.ok) {
        server::Verdict v;
        v.reason = "parse: " + p.reason;
        return v;
    }
    EXPECT_EQ(p.game.mode, mode);
    return server::RulesReplayer().replay(server::dailyParams(date, p.game.mode), p.game.log);
}

}  // namespace testing_support
