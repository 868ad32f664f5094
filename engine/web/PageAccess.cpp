#include "engine/web/PageAccess.h"

#include <emscripten.h>

#include <cstdint>
#include <string>

#include "engine/World.h"
#include "engine/base/Log.h"

// clang-format off
// Whether the system asks for reduced motion (the page's media query).
EM_JS(int, pl_prefers_reduced_motion, (), {
    return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});

// Texts to be said, one frame's at a time (web/pre.js: the live region).
EM_JS(void, pl_say, (const char* text), {
    Module.plAccess.say(UTF8ToString(text));
});

// The controls in view as JSON [[id, label, pressed], ...], with their list's number.
EM_JS(void, pl_show_controls, (double revision, const char* list), {
    Module.plAccess.controls(revision, JSON.parse(UTF8ToString(list)));
});

EM_JS(void, pl_name_canvas, (const char* name), {
    Module.plAccess.name(UTF8ToString(name));
});

// The game waits for the next key (a key being chosen) or no longer does.
EM_JS(void, pl_await_key, (int on), {
    Module.plAccess.awaitKey(!!on);
});
// clang-format on

namespace eng::web {

namespace {
World* world = nullptr;
std::uint64_t saidSeen = 0, revisionShown = 0;
std::string nameShown;
bool awaitingShown = false;

// A string in JSON's quotes.
std::string quoted(const std::string& s) {
    static const char* hex = "0123456789abcdef";
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}
}  // namespace

}  // namespace eng::web

// A page button was pressed: the control at `index` of the list numbered `revision`.
extern "C" EMSCRIPTEN_KEEPALIVE void pairlink_press_control(double revision, int index) {
    if (!eng::web::world || index < 0) return;
    eng::web::world->platform.assistive.press(std::uint64_t(revision), std::size_t(index));
    eng::web::world->wakeWithin(0);
}

// A page button took the focus (the keyboard, a switch, a screen reader's cursor): the
// game's focus ring goes to its button, for a player who also looks.
extern "C" EMSCRIPTEN_KEEPALIVE void pairlink_focus_control(double revision, int index) {
    if (!eng::web::world || index < 0) return;
    eng::web::world->platform.assistive.focus(std::uint64_t(revision), std::size_t(index));
    eng::web::world->wakeWithin(0);
}

namespace eng::web {

void startPageAccess(World& w) {
    world = &w;
    w.platform.assistive.mirrorControls = true;
    saidSeen = w.platform.assistive.announcedCount();
    if (followSystemMotion(w.store(), pl_prefers_reduced_motion() != 0))
        Log::line("The system asks for reduced motion: the game starts with less of it");
}

void pageAccessFrame(World& w) {
    Assistive& a = w.platform.assistive;
    if (a.announcedCount() != saidSeen) {
        std::string text;
        for (const std::string& s : a.announcedSince(saidSeen))
            text += (text.empty() ? "" : ". ") + s;
        saidSeen = a.announcedCount();
        pl_say(text.c_str());
    }
    if (a.controlsRevision() != revisionShown) {
        revisionShown = a.controlsRevision();
        std::string list = "[";
        for (const auto& c : a.controls())
            list += (list.size() > 1 ? "," : "") + std::string("[") + quoted(c.id) + "," +
                    quoted(c.label) + "," + std::to_string(c.pressed) + "]";
        list += "]";
        pl_show_controls(double(revisionShown), list.c_str());
    }
    if (a.name != nameShown) {
        nameShown = a.name;
        pl_name_canvas(nameShown.c_str());
    }
    // Only the canvas hears keys: a key asked for from a page button must reach it.
    if (w.keys.awaiting() != awaitingShown) {
        awaitingShown = w.keys.awaiting();
        pl_await_key(awaitingShown ? 1 : 0);
    }
}

}  // namespace eng::web
