#include "app/PageHooks.h"

#if defined(__EMSCRIPTEN__) && defined(PAIRLINK_WEB_TEST_HOOKS)
#include <emscripten.h>

#include <memory>
#include <sstream>

#include "app/Driver.h"

namespace {
std::unique_ptr<Driver> driver;
std::ostringstream out;
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* pairlink_command(const char* line) {
    static std::string last;
    out.str("");
    if (driver) driver->run(line);
    last = out.str();
    return last.c_str();
}

// clang-format off
EM_JS(void, pl_expose_command, (), {
    Module.pairlinkCommand = function(line) {
        return UTF8ToString(Module._pairlink_command(stringToUTF8OnStack(line)));
    };
});
// clang-format on

void installPageHooks(eng::World& world, eng::Backend& backend) {
    driver = std::make_unique<Driver>(world, backend, out);
    pl_expose_command();
}
#else
void installPageHooks(eng::World&, eng::Backend&) {}
#endif
