// A headless game run by the driver's own commands, as a script would: each command's
// last output line comes back as JSON.
#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/Driver.h"
#include "app/Setup.h"
#include "engine/sdl/HeadlessBackend.h"
#include "tests/support/Fixture.h"

namespace testing_support {

class DrivenGame {
  public:
    DrivenGame(const std::filesystem::path& data, unsigned seed) {
        resetRun();
        Options o;
        o.headless = true;
        o.dataDir = data.string();
        o.seed = seed;
        o.lang = "English";
        setUpWorld(world_, o);
        std::string error;
        started_ = backend_.start(world_, {"Pairlink", 1280, 720, false}, error);
    }
    ~DrivenGame() { resetRun(); }
    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;

    bool started() const { return started_; }
    // Runs one command; its last output line.
    nlohmann::json run(const std::string& line) {
        out_.str("");
        driver_.run(line);
        std::string text = out_.str(), last;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);)
            if (!l.empty()) last = l;
        return last.empty() ? nlohmann::json() : nlohmann::json::parse(last);
    }
    bool failed() const { return driver_.exitStatus() != 0; }

  private:
    eng::sdl::HeadlessBackend backend_;  // outlives the world, which detaches from it
    eng::World world_;
    std::ostringstream out_;
    Driver driver_{world_, backend_, out_};
    bool started_ = false;
};

}  // namespace testing_support
