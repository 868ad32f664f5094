#include "engine/web/WebBackend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <utility>

#include "engine/AudioSource.h"
#include "engine/World.h"
#include "engine/base/Locale.h"
#include "engine/base/Log.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/GuiPainter.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/Offscreen.h"
#include "engine/sdl/Painter.h"
#include "engine/store/SettingsStore.h"
#include "engine/web/PageAccess.h"

// clang-format off
// Whether the canvas's WebGL context keeps its pixels between frames (pre.js asks for it).
EM_JS(int, pl_canvas_keeps_pixels, (), {
    var gl = typeof GLctx !== 'undefined' ? GLctx : null;
    var a = gl && gl.getContextAttributes ? gl.getContextAttributes() : null;
    return a && a.preserveDrawingBuffer ? 1 : 0;
});

// navigator.languages as a LANGUAGE list ("de-AT:en-US"), copied into out.
EM_JS(void, pl_languages, (char* out, int size), {
    const list = (navigator.languages && navigator.languages.length)
        ? navigator.languages : [navigator.language || ""];
    stringToUTF8(list.join(":"), out, size);
});

EM_JS(void, pl_open_tab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener");
});

// The share sheet where the device has one, else the clipboard; both run on after the
// call returns, their failures (a refused permission) stay in the page. A share sheet
// that refuses (no user activation left, a text it will not take) hands the text to the
// clipboard; one the player closed does not.
EM_JS(int, pl_share_text, (const char* text), {
    const t = UTF8ToString(text);
    const copy = function() {
        if (!navigator.clipboard || !navigator.clipboard.writeText) return false;
        navigator.clipboard.writeText(t).catch(function(e) {
            console.warn("The text could not be copied: " + e);
            Module._pairlink_copy_refused();
        });
        return true;
    };
    try {
        if (navigator.share) {
            navigator.share({text: t}).catch(function(e) {
                if (!e || e.name !== "AbortError") copy();
            });
            return 1;
        }
        return copy() ? 1 : 0;
    } catch (e) {
        return copy() ? 1 : 0;
    }
});

// The page's persistent folder goes to IndexedDB (web/pre.js: one copy at a time, and
// only from the tab that holds the game).
EM_JS(void, pl_persist, (), {
    Module.plSave.persist();
});

// IndexedDB is asynchronous: a copy started while the page is being left may never
// finish. So the store's file also goes, at once, to localStorage (synchronous, and
// small enough: a few KB), under the next write number; the next visit takes it when
// IndexedDB holds an older one (web/pre.js).
EM_JS(void, pl_snapshot, (const char* file), {
    Module.plSave.snapshot(UTF8ToString(file));
});

// The game's log, as information (not as warnings).
EM_JS(void, pl_console_log, (const char* line), {
    console.log(UTF8ToString(line));
});

// The page's language is the game's, for the browser's reader, translator and fonts.
EM_JS(void, pl_set_lang, (const char* code), {
    document.documentElement.lang = UTF8ToString(code);
});

// Once the player has played: the browser is asked not to evict the saved game when
// it runs short of space (it may say no, or ask the player).
// Whether the page mounted the rest of the game's files before the game could be told.
EM_JS(int, pl_rest_is_mounted, (), {
    return Module.plRest && Module.plRest.mounted ? 1 : 0;
});
// The first frame is on screen: the page fetches the rest of the game's files now.
EM_JS(void, pl_first_frame, (), {
    if (Module.plRest) Module.plRest.fetch();
});
EM_JS(void, pl_keep_storage, (), {
    if (navigator.storage && navigator.storage.persist)
        navigator.storage.persist().then(function(kept) {
            console.log(kept ? "The saved game is kept in persistent storage."
                             : "The browser may clear the saved game when it runs short of space.");
        }, function() {});
});

// The page leaves (the menu's back), or keeps its own history entry again. An installed
// app opened on the game has nothing to go back to: its window closes instead.
EM_JS(void, pl_back_done, (int leave), {
    if (!leave) {
        Module.plArmBack();
        return;
    }
    history.back();
    const close = setTimeout(function() { window.close(); }, 400);
    window.addEventListener("pagehide", function() { clearTimeout(close); }, {once: true});
});

// The last few hundred frames' cost in ms, for whoever measures the page.
EM_JS(void, pl_frame_cost, (double ms), {
    const f = Module.plFrameMs || (Module.plFrameMs = []);
    if (f.length >= 600) f.shift();
    f.push(ms);
});

EM_JS(void, pl_watch_page, (), {
    // Hidden tab, switched app, closed tab: save before the page may be frozen or gone.
    document.addEventListener("visibilitychange", function() {
        if (document.visibilityState === "hidden") Module._pairlink_page_hidden();
        else Module._pairlink_page_shown();
    });
    window.addEventListener("pagehide", function() { Module._pairlink_page_hidden(); });
    // The browser's back (an installed app's back gesture) is the game's back key. The
    // page keeps one history entry above the one it was opened at: back lands on that
    // one and asks the game, which takes it (the entry is put back) or, on the menu,
    // lets the page go. The entry is made at the player's first gesture, as one made
    // before may be skipped by the back button.
    var armed = !!(history.state && history.state.pairlink);
    Module.plArmBack = function() {
        if (armed) return;
        history.pushState({pairlink: 1}, "");
        armed = true;
    };
    ["pointerup", "touchend", "keydown"].forEach(function(type) {
        window.addEventListener(type, Module.plArmBack, true);
    });
    window.addEventListener("popstate", function() {
        if (!armed || (history.state && history.state.pairlink)) return;
        armed = false;
        Module._pairlink_back();
    });
});
// clang-format on

namespace eng::web {

namespace {
WebBackend* current = nullptr;  // the page has one backend; its event handlers reach it
}  // namespace

}  // namespace eng::web

extern "C" {
EMSCRIPTEN_KEEPALIVE void pairlink_page_hidden() {
    if (eng::web::current) eng::web::current->pageHidden();
}
EMSCRIPTEN_KEEPALIVE void pairlink_page_shown() {
    if (eng::web::current) eng::web::current->pageShown();
}
EMSCRIPTEN_KEEPALIVE void pairlink_back() {
    if (eng::web::current) eng::web::current->backPressed();
}
// The page has mounted the rest of the game's files.
EMSCRIPTEN_KEEPALIVE void pairlink_rest_mounted() {
    if (eng::web::current) eng::web::current->restMounted();
}
EMSCRIPTEN_KEEPALIVE void pairlink_copy_refused() {
    if (eng::web::current) eng::web::current->copyRefused();
}
}

namespace eng::web {

WebBackend::WebBackend() = default;

WebBackend::~WebBackend() {
    if (current == this) current = nullptr;
    events_.reset();
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    audio_.reset();
    if (sdlStarted_) SDL_Quit();
}

bool WebBackend::open(World& world, const WindowOptions& o, std::string& error) {
    Log::setEcho(false);  // the lines go to the console as information (echoLog)
    world_ = &world;
    current = this;
    // The page's file system is copied out whole: no WAL index to share there.
    SettingsStore::useRollbackJournal(true);
    if (world.dataDir.empty()) world.dataDir = kDataDir;
    char languages[512] = {};
    pl_languages(languages, sizeof languages);
    world.platform.language = deviceLanguageFromLocale(LocaleEnvironment{languages, "", "", ""});
    world.input.setPixelRatio(float(emscripten_get_device_pixel_ratio()));  // before the scene

    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Keys the page itself would use (Tab, Backspace) belong to the game.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    audio_ = std::make_unique<sdl::MixerAudio>();
    // The canvas's size comes from the page's style (the whole page); SDL follows it.
    double cssW = o.width, cssH = o.height;
    emscripten_get_element_css_size("#canvas", &cssW, &cssH);
    window_ = SDL_CreateWindow(o.title.c_str(), 0, 0, int(cssW), int(cssH),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!window_ || !renderer_) {
        error = std::string("cannot draw on the page: ") + SDL_GetError();
        return false;
    }
    painter_ = std::make_unique<sdl::Painter>(renderer_);
    retainCanvas();
    sdl::installGui(*painter_, sdl::kWindowDecodesPerFrame);
    events_ = std::make_unique<sdl::EventPump>(world, window_, renderer_);
    followCanvasSize();
    events_->syncScreenSize();
    pl_watch_page();
    startPageAccess(world);
    last_ = emscripten_get_now();
    return true;
}

// A canvas that keeps its pixels is repainted only where the drawing changed (scissored
// to those rectangles), and not at all when nothing did; WebGL's own buffer, swapped
// every frame, would need the whole of it drawn each time.
void WebBackend::retainCanvas() {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return;
    if (pl_canvas_keeps_pixels()) painter_->retain(SDL_PIXELFORMAT_ARGB8888);
}

// SDL follows the page's resize events; this catches what it may miss (a change of the
// pixel ratio alone, a style that changed the canvas without a resize of the page).
void WebBackend::followCanvasSize() {
    double cssW = 0, cssH = 0;
    if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS)
        return;
    double ratio = emscripten_get_device_pixel_ratio();
    int want = int(std::floor(cssW * ratio)), wantH = int(std::floor(cssH * ratio));
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w == want && h == wantH) return;
    emscripten_set_canvas_element_size("#canvas", want, wantH);
    SDL_SetWindowSize(window_, int(cssW), int(cssH));
    events_->syncScreenSize();
    events_->redraw = true;
}

bool WebBackend::pollEvents(World& world) {
    // Anything queued (a touch, a key) is answered in this frame's drawing.
    inputCame_ = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    events_->poll();
    world.input.setPixelRatio(float(emscripten_get_device_pixel_ratio()));
    followCanvasSize();
    AudioSource::suspendAll(world, hidden_);
    return !hidden_;
}

float WebBackend::frameDelta() {
    double now = emscripten_get_now();
    frameStart_ = now;
    float delta = float((now - last_) / 1000.0);
    last_ = now;
    return delta;
}

void WebBackend::endFrame(World& world) {
    if (audio_->isOpen()) audio_->update();
    if (drawn_) SDL_RenderPresent(renderer_);
    events_->redraw = false;
    if (!shownFirst_) {
        shownFirst_ = true;
        // The page's clock starts when its loading does.
        Log::line("first frame drawn after " + std::to_string(long(emscripten_get_now())) + " ms");
        pl_first_frame();
    }
    // There is no quitting a page: the menu's quit leaves the game as it is.
    if (world.platform.quitRequested() && !toldQuit_) {
        toldQuit_ = true;
        Log::line("quit is not available in a browser page");
    }
    events_->closing = false;
    if (backAsked_) {
        backAsked_ = false;
        // Only the menu's back quits; a page cannot quit, so it leaves. (A quit asked
        // before, by the menu's button, leaves no new trace: then a back the menu took.)
        bool quit = world.platform.quitRequested();
        bool leave = (quit && !quitBefore_) || (quitBefore_ && world.sceneName() == "Menu" &&
                                                !world.input.pending(Key::Back));
        pl_back_done(leave ? 1 : 0);
    }
    if (!askedToKeep_ && world.sceneName() == "Game") {
        askedToKeep_ = true;
        pl_keep_storage();
    }
    if (world.platform.language != language_) {
        language_ = world.platform.language;
        pl_set_lang(languageCode(language_));
    }
    pageAccessFrame(world);
    echoLog();
    persistIfCommitted();
    pl_frame_cost(emscripten_get_now() - frameStart_);
}

void WebBackend::backPressed() {
    if (!world_) return;
    quitBefore_ = world_->platform.quitRequested();
    backAsked_ = true;
    world_->input.queueKey(Key::Back);
}

// The game's languages by their codes; any other is shown in English.
const char* WebBackend::languageCode(const std::string& language) {
    static const std::pair<const char*, const char*> codes[] = {
        {"Chinese", "zh"},    {"German", "de"},   {"Spanish", "es"}, {"French", "fr"},
        {"Italian", "it"},    {"Japanese", "ja"}, {"Korean", "ko"},  {"Polish", "pl"},
        {"Portuguese", "pt"}, {"Russian", "ru"},
    };
    for (const auto& [name, code] : codes)
        if (language == name) return code;
    return "en";
}

void WebBackend::echoLog() {
    const auto& lines = Log::all();
    if (logged_ > lines.size()) logged_ = 0;  // the log dropped its oldest lines
    for (; logged_ < lines.size(); ++logged_)
        pl_console_log(lines[logged_].c_str());
}

void WebBackend::persistIfCommitted() {
    if (!world_ || !world_->hasStore()) return;
    auto commits = world_->store().commits();
    if (commits == persistedCommits_) return;
    persistedCommits_ = commits;
    pl_persist();
}

void WebBackend::pageHidden() {
    if (!world_) return;
    if (!hidden_) {
        world_->input.queueFocusLost();
        world_->frame(frameDelta());
        hidden_ = true;
        // No frame runs while hidden: the sound stops now, not at the next frame
        // (the page suspends its audio context in the same handler, web/pre.js).
        AudioSource::suspendAll(*world_, true);
        echoLog();
    }
    if (!world_->hasStore()) return;
    SettingsStore& store = world_->store();
    store.save();  // the tab may be killed next, so no waiting out a failure
    if (store.writable()) pl_snapshot(store.file().c_str());
    persistIfCommitted();
}

void WebBackend::pageShown() {
    hidden_ = false;
    last_ = emscripten_get_now();
    if (events_) events_->redraw = true;
}

void WebBackend::draw(World& world) {
    if (painter_ && events_->redraw) painter_->invalidate();
    if (heldBack()) {
        drawn_ = false;
        return;
    }
    drawn_ = painter_ && painter_->draw(world, events_->redraw);
    if (drawn_) {
        drawnAt_ = emscripten_get_now();
        lastSmall_ = smallChange();
    }
}

// After a small change (a bar shrinking, a tile fading) the next frame is drawn only
// when the page's next-but-one frame comes: such changes read as smooth at 30 frames a
// second, and the page's drawing costs half. Waiting input or a new size draws at once.
bool WebBackend::heldBack() const {
    if (!painter_ || !lastSmall_ || events_->redraw || inputCame_) return false;
    return emscripten_get_now() - drawnAt_ < kSmallChangeMs;
}

bool WebBackend::smallChange() const {
    if (!painter_->retained() || painter_->repaintedAll()) return false;
    double area = 0;
    for (const auto& r : painter_->repainted())
        area += double(r.w) * r.h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return area < kSmallChange * double(w) * h;
}

bool WebBackend::screenshot(World& world, const std::string& file, std::string& error) {
    return sdl::screenshot(world, file, error);
}

Vec2 WebBackend::measureText(const std::string& text, int fontSize) {
    return sdl::FontLibrary::shared().measure(text, fontSize);
}

AudioOutput* WebBackend::audio() {
    return audio_ && audio_->isOpen() ? audio_.get() : nullptr;
}

void WebBackend::openURL(const std::string& url) {
    pl_open_tab(url.c_str());
}

bool WebBackend::copyText(const std::string& text) {
    return pl_share_text(text.c_str()) != 0;
}

void WebBackend::restMounted() {
    if (restMounted_) return;
    restMounted_ = true;
    Log::line("the rest of the game's files are in");
}

void WebBackend::copyRefused() {
    if (!world_) return;
    world_->platform.copyRefused();
    world_->wakeWithin(0);
}

int WebBackend::run(World& world) {
    world_ = &world;
    // Only the first scene is built before the rest of the files are in: the files of
    // every other (the level's images, its sounds) may be missing until then, so a
    // scene asked for earlier waits, with the one before on screen and playing.
    firstScene_ = world.sceneName();
    restMounted_ = pl_rest_is_mounted() != 0;
    world.holdSceneLoads(
        [this](const std::string& name) { return !restMounted_ && name != firstScene_; });
    // 0 frames a second: one per animation frame of the page.
    emscripten_set_main_loop_arg(
        [](void* self) {
            auto* b = static_cast<WebBackend*>(self);
            b->step(*b->world_);
        },
        this, 0, false);
    return 0;
}

}  // namespace eng::web
