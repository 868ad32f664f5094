/*
 * In a browser build with the test hooks on, lets the page's script run driver commands and ask
 * where an object is on the screen. installPageHooks sets the shared world and driver, then adds
 * two functions to Module that call the exported C functions by name. Other builds get an empty
 * installPageHooks.
 */
#include "app/PageHooks.h"

#if defined(__EMSCRIPTEN__) && defined(PAIRLINK_WEB_TEST_HOOKS)
#include <emscripten.h>

#include <memory>
#include <sstream>

#include "app/Driver.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"

namespace {
std::unique_ptr<Driver> driver;
std::ostringstream out;
eng::World* world = nullptr;
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* pairlink_command(const char* line) {
    // Static, so the returned pointer stays good until the next call.
    static std::string last;
    // Emptied first, so an answer holds the output of this command alone.
    out.str("");
    if (driver) driver->run(line);
    last = out.str();
    return last.c_str();
}

// Where a touch on the named active object lands, as the driver's tap aims: "x y w h",
// the point in screen pixels from the bottom left and the screen's size; "" when absent.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pairlink_screen_point(const char* name) {
    static std::string last;
    last.clear();
    eng::World* w = world;
    eng::GameObject* o = w ? w->find(name) : nullptr;
    auto* col = o ? o->getComponent<eng::BoxCollider2D>() : nullptr;
    auto* rt = o ? o->getComponent<eng::RectTransform>() : nullptr;
    eng::Vec2 s;
    // The collider goes first when there is a main camera; otherwise the middle of the screen
    // rectangle is used: x 100 and width 40 give 120.
    if (col && eng::Camera::main()) {
        eng::Vec3 c = eng::Camera::main()->worldToScreen(col->bounds().center());
        s = {c.x, c.y};
    } else if (rt) {
        eng::Rect r = rt->screenRect();
        s = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    } else {
        return "";
    }
    last = std::to_string(s.x) + " " + std::to_string(s.y) + " " + std::to_string(w->screenWidth) +
           " " + std::to_string(w->screenHeight);
    return last.c_str();
}

// clang-format off
EM_JS(void, pl_expose_command, (), {
    Module.pairlinkCommand = function(line) {
        return Module.ccall("pairlink_command", "string", ["string"], [line]);
    };
    Module.pairlinkScreenPoint = function(name) {
        return Module.ccall("pairlink_screen_point", "string", ["string"], [name]);
    };
});
// clang-format on

void installPageHooks(eng::World& world, eng::Backend& backend) {
    ::world = &world;
    // The driver writes into out, where pairlink_command picks up the answer.
    driver = std::make_unique<Driver>(world, backend, out);
    pl_expose_command();
}
#else
void installPageHooks(eng::World&, eng::Backend&) {}
#endif
