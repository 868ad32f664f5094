// The null backend: every call a backend gets is answered and nothing is drawn, heard
// or shown, with no SDL or any other platform library behind it. For runs that need
// the game's state but no pixels (the model, the scripted driver, the soak bot): frames
// run on a fixed clock of kStep seconds as fast as they can, input comes only from
// whoever drives the world, text measures with the engine's fixed-width estimate (the
// same sizes on every machine, font or no font), sounds go to an output that accepts
// them and plays nothing, and an address to open is only remembered. A screenshot is
// refused: use the headless backend for pixels. Registered as "null".
#pragma once
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/null/SilentAudio.h"

namespace eng::null {

class NullBackend : public Backend {
  public:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr const char* kNoPixels =
        "the null backend draws no pixels (run with --headless for screenshots)";

    std::string name() const override { return "null"; }
    // Nothing to open: the world keeps the screen size it was given.
    bool open(World& world, const WindowOptions& options, std::string& error) override;
    bool pollEvents(World& world) override { return true; }
    float frameDelta() override { return kStep; }
    void endFrame(World& world) override {}
    void draw(World& world) override { ++draws_; }
    bool screenshot(World& world, const std::string& file, std::string& error) override;
    Vec2 measureText(const std::string& text, int fontSize) override;
    AudioOutput* audio() override { return &audio_; }
    void openURL(const std::string& url) override { opened_.push_back(url); }

    // Draw steps the world has run, each drawing nothing.
    long long draws() const { return draws_; }
    const SilentAudio& silentAudio() const { return audio_; }
    // The addresses the game asked to open, in order.
    const std::vector<std::string>& openedURLs() const { return opened_; }

  private:
    long long draws_ = 0;
    SilentAudio audio_;
    std::vector<std::string> opened_;
};

}  // namespace eng::null
