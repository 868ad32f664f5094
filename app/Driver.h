// The headless driver: runs the game on a fixed 1/60 s clock, one command per line,
// results as JSON lines. Commands that feed input (tap, hover, press, drag, release, key) run
// one frame so the input takes effect. An unknown command or a bad argument prints an
// error line and the script goes on; the exit status is then non-zero.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/World.h"
#include "engine/null/NullBackend.h"
#include "engine/sdl/HeadlessBackend.h"

class Driver {
  public:
    static constexpr float kStep = eng::sdl::HeadlessBackend::kStep;
    // `wait` counts frames of kStep: a script must last as long on either backend.
    static_assert(eng::null::NullBackend::kStep == kStep);

    // Frames run through the backend (the headless or the null one), which also takes
    // screenshots (the headless one only).
    Driver(eng::World& world, eng::Backend& backend, std::ostream& out);
    // Runs one command line; false once the script should end (quit, or the game quit).
    bool run(const std::string& line);
    // Runs every line of the stream.
    void runAll(std::istream& in);
    int exitStatus() const { return failed_ ? 1 : 0; }
    void frames(int n);

  private:
    // A command line split into words; w[0] is the command.
    struct Args {
        const std::string& line;
        std::vector<std::string> w;
        size_t count() const { return w.size() - 1; }
    };
    struct Command {
        const char* name;
        bool (Driver::*handler)(const Args&);
    };
    static const std::vector<Command>& commands();

    bool quit(const Args& a);
    bool seed(const Args& a);
    bool lang(const Args& a);
    bool screen(const Args& a);
    bool data(const Args& a);
    bool storeCmd(const Args& a);
    bool scene(const Args& a);
    bool daily(const Args& a);
    bool mode(const Args& a);
    bool set(const Args& a);
    bool framesCmd(const Args& a);
    bool wait(const Args& a);
    bool tap(const Args& a);
    bool hover(const Args& a);
    bool pointer(const Args& a);
    bool key(const Args& a);
    bool dump(const Args& a);
    bool toast(const Args& a);
    bool log(const Args& a);
    bool screenshot(const Args& a);
    // The solver's answer for the board in play, with one clearing order.
    bool solve(const Args& a);

    void error(const std::string& message);
    void ok(const std::string& command);
    eng::Vec2 toScreen(float x, float y) const;

    eng::World& world_;
    eng::Backend& backend_;
    std::ostream& out_;
    bool failed_ = false;
    bool ending_ = false;  // quit was read
};
