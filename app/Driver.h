// The headless driver: runs the game on a fixed 1/60 s clock, one command per line,
// results as JSON lines. Commands that feed input (tap, press, drag, release, key) run
// one frame so the input takes effect. An unknown command or a bad argument prints an
// error line and the script goes on; the exit status is then non-zero.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/World.h"
#include "engine/sdl/HeadlessBackend.h"

class Driver {
  public:
    static constexpr float kStep = eng::sdl::HeadlessBackend::kStep;

    // Frames run through the backend (the headless one), which also takes screenshots.
    Driver(eng::World& world, eng::Backend& backend, std::ostream& out);
    // Runs one command line; false once the script should end (quit, or the game quit).
    bool run(const std::string& line);
    // Runs every line of the stream.
    void runAll(std::istream& in);
    int exitStatus() const { return failed_ ? 1 : 0; }
    void frames(int n);

  private:
    void error(const std::string& message);
    void ok(const std::string& command);
    eng::Vec2 toScreen(float x, float y) const;

    eng::World& world_;
    eng::Backend& backend_;
    std::ostream& out_;
    bool failed_ = false;
};
