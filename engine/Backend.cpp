/*
 * Drives a world through its backend and keeps the named factories. A successful start attaches
 * the backend, then run repeats step until the world asks to quit.
 */
#include "engine/Backend.h"

#include <map>

#include "engine/World.h"

namespace eng {

namespace {
std::map<std::string, Backend::Factory>& registry() {
    static std::map<std::string, Backend::Factory> r;
    return r;
}
}  // namespace

bool Backend::start(World& world, const WindowOptions& options, std::string& error) {
    if (!open(world, options, error)) return false;
    world.setBackend(this);
    return true;
}

bool Backend::step(World& world) {
    if (!pollEvents(world)) return false;
    // Read before frameRest, which reports on the latest frameDelta; as two arguments of one call
    // their order would be unspecified.
    const float delta = frameDelta();
    world.frame(delta, frameRest());
    endFrame(world);
    return true;
}

int Backend::run(World& world) {
    // The result of step is ignored, so a hidden window skips frames without ending the loop.
    while (!world.platform.quitRequested())
        step(world);
    return 0;
}

void Backend::add(const std::string& name, Factory make) {
    registry()[name] = std::move(make);
}

std::unique_ptr<Backend> Backend::make(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second();
}

std::vector<std::string> Backend::names() {
    std::vector<std::string> out;
    for (const auto& [name, make] : registry())
        out.push_back(name);
    return out;
}

}  // namespace eng
