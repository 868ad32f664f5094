// A backend for tests that watch what the engine asks of one: it remembers the
// addresses it was asked to open, runs onDraw at the draw step, plays sounds on the
// output a test gives it and measures text with the estimate. The tests run the frames.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/TextMesh.h"

namespace testing_support {

struct TestBackend : eng::Backend {
    std::vector<std::string> opened;
    std::function<void()> onDraw;
    eng::AudioOutput* output = nullptr;
    int draws = 0;

    std::string name() const override { return "test"; }
    bool open(eng::World&, const eng::WindowOptions&, std::string&) override { return true; }
    bool pollEvents(eng::World&) override { return true; }
    float frameDelta() override { return 1.0f / 60; }
    void endFrame(eng::World&) override {}
    void draw(eng::World&) override {
        ++draws;
        if (onDraw) onDraw();
    }
    bool screenshot(eng::World&, const std::string&, std::string& error) override {
        error = "the test backend does not draw";
        return false;
    }
    eng::Vec2 measureText(const std::string& text, int fontSize) override {
        return eng::TextMesh::estimate(text, fontSize);
    }
    eng::AudioOutput* audio() override { return output; }
    void openURL(const std::string& url) override { opened.push_back(url); }
};

}  // namespace testing_support
