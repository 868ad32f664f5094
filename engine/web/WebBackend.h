// The browser backend: the game in a page, on an SDL canvas that fills the page at the
// device's pixel ratio and follows every resize and turn of the phone. The browser owns
// the loop (one frame per animation frame, emscripten_set_main_loop), so run() returns
// at once and the page keeps the world. Quitting does nothing in a page. The language
// comes from navigator.languages, mapped as the desktop maps its locale; an address
// opens in a new tab. The settings store lives on a file system that the page copies to
// IndexedDB after every commit that wrote, and when the page is hidden or left; hiding
// the page or leaving the window pauses the level as losing the focus does on the
// desktop, and stops the sound at once. The browser's back is the game's back key (the
// page is left only when the menu quits on it); the page's language is the game's; the
// log goes to the console as information; once the game screen has been played, the
// browser is asked to keep the site's storage. Registered as "web".
#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Backend.h"

namespace eng::sdl {
class EventPump;
class MixerAudio;
class Painter;
}  // namespace eng::sdl

namespace eng::web {

class WebBackend : public Backend {
  public:
    // Where the page mounts its persistent file system (before main runs).
    static constexpr const char* kDataDir = "/data";

    WebBackend();
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    std::string name() const override { return "web"; }
    bool open(World& world, const WindowOptions& options, std::string& error) override;
    bool pollEvents(World& world) override;
    float frameDelta() override;
    void endFrame(World& world) override;
    void draw(World& world) override;
    bool screenshot(World& world, const std::string& file, std::string& error) override;
    Vec2 measureText(const std::string& text, int fontSize) override;
    AudioOutput* audio() override;
    void openURL(const std::string& url) override;
    bool copyText(const std::string& text) override;
    // Hands the loop to the browser and returns.
    int run(World& world) override;

    // The page was hidden or is being left: one frame that sees the focus lost (the
    // game saves as its pause does), the store committed and copied out now.
    void pageHidden();
    // The page is seen again: the time it was away is not game time.
    void pageShown();
    // The browser's back: the game's back key; the page is left when the menu quits on it.
    void backPressed();
    // The page's files come in two parts: what the first scene needs, then after the
    // first frame the rest. Until the rest is mounted, no other scene is built.
    void restMounted();
    // The clipboard refused a text copyText handed it (it answers after the call).
    void copyRefused();

  private:
    void followCanvasSize();
    void retainCanvas();
    bool heldBack() const;
    bool smallChange() const;
    // Below this share of the canvas a repaint is a small change, drawn at most every
    // kSmallChangeMs (a little under two of the page's frames at 60 a second).
    static constexpr double kSmallChange = 0.25;
    static constexpr double kSmallChangeMs = 30;
    double drawnAt_ = 0;      // when the last drawn frame was drawn (the page's clock, ms)
    bool lastSmall_ = false;  // it was a small change
    bool inputCame_ = false;  // events were waiting at this frame's start
    void persistIfCommitted();
    void echoLog();
    static const char* languageCode(const std::string& language);

    World* world_ = nullptr;
    bool sdlStarted_ = false;
    std::unique_ptr<sdl::MixerAudio> audio_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<sdl::Painter> painter_;
    std::unique_ptr<sdl::EventPump> events_;
    bool drawn_ = false;
    bool shownFirst_ = false;
    bool hidden_ = false;
    bool toldQuit_ = false;
    double last_ = 0, frameStart_ = 0;  // ms of the page's clock
    std::uint64_t persistedCommits_ = 0;
    bool backAsked_ = false, quitBefore_ = false;
    bool askedToKeep_ = false;
    bool restMounted_ = false;
    std::string firstScene_;
    std::string language_;
    std::size_t logged_ = 0;  // lines of the log already on the console
};

}  // namespace eng::web
