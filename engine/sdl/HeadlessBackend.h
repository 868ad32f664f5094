// The headless backend: no window, display or sound device. Frames run on a fixed
// clock of kStep seconds as fast as they can; input comes only from whoever drives the
// world (the scripted driver, a test). Nothing is drawn while nobody watches: a
// screenshot draws the current frame offscreen with SDL's software renderer, so the
// same world always gives the same pixels. Text measures with the font it would be
// drawn with; sounds keep their state on real time without being heard; an address
// to open is logged and remembered. Registered as "headless".
#pragma once
#include <string>
#include <vector>

#include "engine/Backend.h"

namespace eng::sdl {

class HeadlessBackend : public Backend {
  public:
    static constexpr float kStep = 1.0f / 60.0f;

    std::string name() const override { return "headless"; }
    // Nothing to open: the world keeps the screen size it was given.
    bool open(World& world, const WindowOptions& options, std::string& error) override;
    bool pollEvents(World& world) override { return true; }
    float frameDelta() override { return kStep; }
    void endFrame(World& world) override {}
    void draw(World& world) override {}
    bool screenshot(World& world, const std::string& file, std::string& error) override;
    Vec2 measureText(const std::string& text, int fontSize) override;
    AudioOutput* audio() override { return nullptr; }
    void openURL(const std::string& url) override { opened_.push_back(url); }
    // A clipboard that takes everything (the platform keeps the text).
    bool copyText(const std::string&) override { return true; }

    // The addresses the game asked to open, in order.
    const std::vector<std::string>& openedURLs() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

}  // namespace eng::sdl
