/*
 * Turns the command line into an Options value in one pass, then checks the combinations that a
 * single argument cannot decide. Any failure fills error and returns nullopt at once, so the
 * caller never sees half-read options. Some options switch headless on by themselves, which is why
 * the checks on it wait until every argument has been read. The texts for usage, help and version
 * live here too.
 */
#include "app/Options.h"

#include <cstdlib>
#include <string_view>

namespace {
// Writes w and h only on success, so a refused size leaves the caller's values alone. For 1280x720
// the x is at index 4, the first number must stop exactly there and the second must reach the end
// of the text.
bool parseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    long a = std::strtol(s.c_str(), &end, 10);
    if (end != s.c_str() + x) return false;
    long b = std::strtol(s.c_str() + x + 1, &end, 10);
    // The range also catches missing numbers and overflow: strtol gives 0 for the empty half of
    // "1280x" or "x720", below 64, and clamps a number too long for it to a limit of long, outside
    // the range.
    if (*end != '\0' || a < 64 || b < 64 || a > 16384 || b > 16384) return false;
    w = int(a);
    h = int(b);
    return true;
}
}  // namespace

const char* usageText() {
    return "usage: pairlink [--headless --script FILE|-] [--backend desktop|headless|null]\n"
           "                [--scene NAME] [--lang NAME] [--data-dir DIR] [--assets DIR]\n"
           "                [--size WxH] [--fullscreen] [--seed N] [--services-config FILE]\n";
}

const char* helpText() {
    // Joined once, on the first call. It must stay static, because the returned pointer looks into
    // this string after the function has ended.
    static const std::string text =
        std::string(usageText()) +
        "\n"
        "A tile-matching puzzle: tap two equal animal tiles joined by a path of at most two\n"
        "turns. Plays with the mouse, touch, the keyboard or a gamepad.\n"
        "\n"
        "  --headless             no window, display or sound device (tests, scripts)\n"
        "  --script FILE|-        with --headless: driver commands from FILE or stdin\n"
        "  --backend NAME         desktop (a window, the default), headless (no window; the\n"
        "                         same as --headless) or null (no window and no SDL at\n"
        "                         all: nothing drawn or heard, no screenshots; for runs\n"
        "                         that need the game's state only)\n"
        "  --scene NAME           the first scene (Menu, Game or Level; default Menu)\n"
        "  --lang NAME            the language, by its English name (German, Russian, ...)\n"
        "  --data-dir DIR         where the saved game lives\n"
        "                         (default $XDG_DATA_HOME/pairlink or ~/.local/share/pairlink)\n"
        "  --assets DIR           the game's images, sounds and texts\n"
        "  --size WxH             the window size (default 1280x720)\n"
        "  --fullscreen           start in fullscreen\n"
        "  --seed N               replays the boards of an earlier run (its log names N)\n"
        "  --services-config FILE the advertising, cross-promotion and policy settings\n"
        "  --soak N|Ns            the soak bot: N commands or N seconds of random play\n"
        "  --kill-test COUNT      COUNT soaks killed at random moments, the store checked\n"
        "  -h, --help             prints this help\n"
        "  --version              prints the version\n";
    return text.c_str();
}

std::string versionText() {
#ifdef PAIRLINK_VERSION
    // The macro has to expand to something a std::string can append, such as a string literal.
    return std::string("pairlink ") + PAIRLINK_VERSION;
#else
    return "pairlink (unversioned build)";
#endif
}

// An option given twice keeps its last value, since each one simply overwrites its field.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the following argument as the value and moves i past it, so the loop does not read
        // it as an option. It does not look at the text, which lets "-" through for --script.
        auto next = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        // Holds values that need a check or conversion before they go into the options.
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--backend") {
            if (!next(o.backend)) return std::nullopt;
            // Checked here and not only when the backend is made, so the message can name the
            // option and its choices. An empty name is refused as well.
            if (o.backend != "desktop" && o.backend != "headless" && o.backend != "null") {
                error = "bad --backend '" + o.backend + "' (desktop, headless or null)";
                return std::nullopt;
            }
        } else if (a == "--script") {
            if (!next(o.script)) return std::nullopt;
        } else if (a == "--scene") {
            if (!next(o.scene)) return std::nullopt;
        } else if (a == "--lang") {
            if (!next(v)) return std::nullopt;
            o.lang = v;
        } else if (a == "--data-dir") {
            if (!next(o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!next(o.assetsDir)) return std::nullopt;
        } else if (a == "--services-config") {
            if (!next(o.servicesConfig)) return std::nullopt;
        } else if (a == "--size") {
            if (!next(v)) return std::nullopt;
            if (!parseSize(v, o.width, o.height)) {
                error = "bad --size '" + v + "' (expected WxH, e.g. 1280x720)";
                return std::nullopt;
            }
        } else if (a == "--soak") {
            if (!next(o.soak)) return std::nullopt;
            // A soak opens no window, so the option implies headless. Its length stays as text
            // here and is parsed when the soak starts.
            o.headless = true;
        } else if (a == "--soak-journal") {
            if (!next(o.soakJournal)) return std::nullopt;
        } else if (a == "--kill-test") {
            if (!next(v)) return std::nullopt;
            char* end = nullptr;
            o.killTest = std::strtoll(v.c_str(), &end, 10);
            // The whole text must be a number of at least 1: "5" passes, while "5x" leaves end on
            // the x and "0" is too small. Zero has to be refused because killTest at 0 means that
            // no kill test was asked for.
            if (v.empty() || *end != '\0' || o.killTest < 1) {
                error = "bad --kill-test '" + v + "'";
                return std::nullopt;
            }
            o.headless = true;
        } else if (a == "--seed") {
            if (!next(v)) return std::nullopt;
            char* end = nullptr;
            unsigned long long s = std::strtoull(v.c_str(), &end, 10);
            // The empty text needs its own test: strtoull reads it as 0 and leaves end on the
            // terminator, which would look like a valid number.
            if (v.empty() || *end != '\0') {
                error = "bad --seed '" + v + "'";
                return std::nullopt;
            }
            // The field is optional so that a given seed of 0 differs from no seed, which lets
            // each launch draw its own.
            o.seed = s;
        } else {
            // Plain words land here too, as the game takes no positional arguments.
            error = "unknown option '" + std::string(a) + "'";
            return std::nullopt;
        }
    }
    // This skips the combination checks below, but an unknown option or a bad value has already
    // returned from the loop.
    if (o.help || o.version) return o;  // asked for, whatever else the line holds
    // headless may come from --soak or --kill-test as well, so "--backend desktop --soak 100" is
    // refused here.
    if (o.backend == "desktop" && o.headless) {
        error = "--backend desktop opens a window: it cannot run headless";
        return std::nullopt;
    }
    // Neither opens a window: their runs are scripted ones.
    if (o.backend == "headless" || o.backend == "null") o.headless = true;
    // Has to follow the line that sets headless from the backend: otherwise "--backend null
    // --script FILE" would be turned away.
    if (!o.script.empty() && !o.headless) {
        error = "--script needs --headless (or --backend null)";
        return std::nullopt;
    }
    // backend stays empty when none was named. The choice is then made from headless by
    // backendName.
    return o;
}
