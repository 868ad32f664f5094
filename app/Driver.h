// The headless driver: runs the game on a fixed 1/60 s clock, one command per line,
// results as JSON lines. Commands that feed input (tap, press, drag, release, key) run
// one frame so the input takes effect. An unknown command or a bad argument prints an
// error line and the script goes on; the exit status is then non-zero.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/World.h"

class Driver {
  public:
    static constexpr float kStep = 1.0f / 60.0f;

    Driver(eng::World& world, std::ostream& out);
    // Runs one command line; false once the script should end (quit, or the game quit).
    bool run(const std::string& line);
    // Runs every line of the stream.
    void runAll(std::istream& in);
    int exitStatus() const { return failed_ ? 1 : 0; }
    void frames(int n);

    // Draws the current frame into a PNG; set by the backend when drawing exists.
    std::function<bool(const std::string& file, std::string& error)> screenshot;

  private:
    void error(const std::string& message);
    void ok(const std::string& command);
    eng::Vec2 toScreen(float x, float y) const;

    eng::World& world_;
    std::ostream& out_;
    bool failed_ = false;
};
