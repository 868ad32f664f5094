/*
 * Turns lines of text into calls on the world, the game and the backend, and answers in JSON.
 * runAll feeds lines to run, which checks a line, splits it into words and finds the handler for
 * the first one. A handler checks its words before it changes the world or queues input, steps
 * frames where the change needs them to show, and then reports. Within this code the game advances
 * in frames() alone, so the world stands still between commands. Two flags outlast a command:
 * failed_ decides the exit status and ending_ stops the script.
 */
#include "app/Driver.h"

#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/Dump.h"
#include "app/ScreenReader.h"
#include "board/GL.h"
#include "board/Game.h"
#include "data/Localize.h"
#include "data/PlayerChoices.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "framework/Relayout.h"
#include "framework/VToast.h"
#include "model/Daily.h"
#include "model/Solver.h"

using nlohmann::json;
using namespace eng;

namespace {
// What one command may cost: 10 minutes of game time, a toast of a few lines.
constexpr long long kMaxFrames = 36000;
constexpr float kMaxWait = 600;
// Counted in bytes, so accented or Asian letters use up more than one each.
constexpr size_t kMaxToast = 1000;
constexpr size_t kMaxLine = 64 * 1024;

// Text from outside (a stored string, a label) may hold bytes that are not UTF-8; they
// print replaced rather than ending the run.
std::string jsonLine(const json& j) {
    // The indent of -1 keeps the whole value on one line, which the one-result-per-line output
    // relies on. The library's default error handler would throw on a bad byte.
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

// One line of at most kMaxLine + 1 bytes, the rest of a longer one read and dropped, so
// a line without end cannot fill the memory. False at the end of the input.
bool readLine(std::istream& in, std::string& line) {
    line.clear();
    // Reading the buffer directly leaves the stream's own state flags alone, so the end of input
    // shows only in the return value.
    std::streambuf* buf = in.rdbuf();
    bool any = false;
    for (int c; (c = buf->sbumpc()) != std::char_traits<char>::eof();) {
        any = true;
        if (c == '\n') return true;
        // The <= lets a line grow to 65537 bytes, one past the limit. That extra byte is how run()
        // tells a line that is too long from one of exactly 65536.
        if (line.size() <= kMaxLine) line.push_back(char(c));
    }
    // A last line without a newline still counts; false means that not one byte was left.
    return any;
}

std::vector<std::string> split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;)
        w.push_back(s);
    return w;
}

// The text after the first `count` words of the line, leading blanks dropped.
std::string restAfter(const std::string& line, int count) {
    size_t at = 0;
    // Each turn steps over the blanks before a word, then over the word. For "toast  hi  all" and
    // a count of 1, `at` goes 0, 5, then 7 below, giving "hi  all" with its inner blanks kept,
    // which split() would lose.
    for (int i = 0; i < count; ++i) {
        at = line.find_first_not_of(" \t", at);
        at = line.find_first_of(" \t", at);
        // No blank after the word means the line ends with it, so there is no rest.
        if (at == std::string::npos) return "";
    }
    at = line.find_first_not_of(" \t", at);
    return at == std::string::npos ? "" : line.substr(at);
}

// Keys the driver can press: the back key, the keyboard-play keys, Ctrl+Z, and losing
// focus.
const std::pair<const char*, int> kKeys[] = {
    {"escape", -1},         {"left", int(Key::Left)},       {"right", int(Key::Right)},
    {"up", int(Key::Up)},   {"down", int(Key::Down)},       {"enter", int(Key::Enter)},
    {"tab", int(Key::Tab)}, {"backtab", int(Key::BackTab)}, {"undo", int(Key::Undo)},
    {"focus-lost", -2}};

// Asked before queueKey, which ignores a name it does not know without saying so.
bool keyOf(const std::string& name) {
    for (auto& [n, k] : kKeys)
        if (name == n) return true;
    return false;
}

void queueKey(Input& in, const std::string& name) {
    // The negative codes are not Key values: they mark the two entries that have queues of their
    // own and must not reach the cast.
    for (auto& [n, k] : kKeys) {
        if (name != n) continue;
        if (k == -1)
            in.queueEscape();
        else if (k == -2)
            in.queueFocusLost();
        else
            in.queueKey(Key(k));
    }
}

// The whole word must be a number: "12x" stops after 2 of 3 characters and is refused. No digits
// or a value out of range throws, which also ends as false. v may have been written even then, so
// use it only after true.
bool toInt(const std::string& s, long long& v) {
    try {
        size_t used = 0;
        v = std::stoll(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}
bool toFloat(const std::string& s, float& v) {
    try {
        size_t used = 0;
        v = std::stof(s, &used);
        // stof also accepts "inf" and "nan"; refusing them here keeps them out of the range checks
        // and the store.
        return used == s.size() && std::isfinite(v);
    } catch (...) {
        return false;
    }
}

// The stored type picks the getter. A key that is not there gives null for both type and value
// instead of an error.
json storeValue(SettingsStore& st, const std::string& key) {
    switch (st.typeOf(key)) {
        case ValueType::Int:
            return {{"type", "int"}, {"value", st.getInt(key)}};
        case ValueType::Float:
            return {{"type", "float"}, {"value", st.getFloat(key)}};
        case ValueType::String:
            return {{"type", "string"}, {"value", st.getString(key)}};
        case ValueType::None:
            break;
    }
    return {{"type", nullptr}, {"value", nullptr}};
}
}  // namespace

// Keeps references to all three arguments, so they must outlive the driver.
Driver::Driver(World& world, Backend& backend, std::ostream& out)
    : world_(world), backend_(backend), out_(out) {
    ScreenReader::listen(world);  // its dump carries what a screen reader was told
}

void Driver::error(const std::string& message) {
    // Nothing sets this back, so a single error makes the exit status 1 however well the rest of
    // the script goes.
    failed_ = true;
    out_ << jsonLine(json{{"error", message}}) << "\n";
}

void Driver::ok(const std::string& command) {
    out_ << jsonLine(json{{"ok", command}}) << "\n";
}

void Driver::frames(int n) {
    // The quit request is tested before each step, so a game that quits partway through a long run
    // gets no further frames.
    for (int i = 0; i < n && !world_.platform.quitRequested(); ++i)
        backend_.step(world_);
}

Vec2 Driver::toScreen(float x, float y) const {
    // Without a main camera the coordinates pass through unchanged and are taken as screen pixels.
    Camera* cam = Camera::main();
    if (!cam) return {x, y};
    Vec3 s = cam->worldToScreen({x, y, 0});
    return {s.x, s.y};
}

void Driver::runAll(std::istream& in) {
    for (std::string line; readLine(in, line);)
        if (!run(line)) break;
}

// One row per command: its name and its handler. A handler returns false when the
// arguments do not fit the command; it reports any other error itself.
const std::vector<Driver::Command>& Driver::commands() {
    // press, drag and release share one handler, which reads the command word again to tell them
    // apart.
    static const std::vector<Command> table = {
        {"quit", &Driver::quit},        {"seed", &Driver::seed},
        {"lang", &Driver::lang},        {"screen", &Driver::screen},
        {"data", &Driver::data},        {"store", &Driver::storeCmd},
        {"scene", &Driver::scene},      {"daily", &Driver::daily},
        {"mode", &Driver::mode},        {"set", &Driver::set},
        {"frames", &Driver::framesCmd}, {"wait", &Driver::wait},
        {"tap", &Driver::tap},          {"hover", &Driver::hover},
        {"press", &Driver::pointer},    {"drag", &Driver::pointer},
        {"release", &Driver::pointer},  {"key", &Driver::key},
        {"dump", &Driver::dump},        {"toast", &Driver::toast},
        {"log", &Driver::log},          {"screenshot", &Driver::screenshot},
        {"solve", &Driver::solve},
    };
    return table;
}

bool Driver::run(const std::string& line) {
    // Length comes first: readLine may have cut a long line in the middle of a character, and that
    // should be reported as too long, not as bad UTF-8.
    if (line.size() > kMaxLine || !validUtf8(line)) {
        error(line.size() > kMaxLine ? "line longer than " + std::to_string(kMaxLine) + " bytes"
                                     : "line is not valid UTF-8");
        // Flushed after every answer, so a program on the other end of a pipe can read it before
        // it sends the next command.
        out_.flush();
        return true;
    }
    // Args refers to the line without copying it, so it must not be kept beyond this call.
    Args a{line, split(line)};
    // Blank lines and # comments get no answer at all, so a script cannot count on one reply per
    // line.
    if (a.w.empty() || a.w[0][0] == '#') return true;
    bool understood = false;
    for (auto& c : commands())
        if (a.w[0] == c.name) {
            understood = (this->*c.handler)(a);
            break;
        }
    if (!understood) error("unknown command or bad arguments: '" + line + "'");
    out_.flush();
    // After the quit command its "ok" is the last line. When the game itself asks to quit, the
    // command's own answer comes first and a {"quit":true} line follows.
    if (ending_) return false;
    if (world_.platform.quitRequested()) {
        out_ << jsonLine(json{{"quit", true}}) << "\n";
        return false;
    }
    return true;
}

bool Driver::quit(const Args& a) {
    if (a.count() != 0) return false;
    ok("quit");
    ending_ = true;
    return true;
}

bool Driver::seed(const Args& a) {
    long long n = 0;
    if (a.count() != 1 || !toInt(a.w[1], n)) return false;
    // A negative seed is allowed and wraps to a large unsigned number; the same input still gives
    // the same seed.
    world_.random.seed(uint64_t(n));
    // The XOR with a non-zero constant gives the second generator a seed that always differs from
    // the first one's.
    world_.looks.seed(uint64_t(n) ^ 0x9E3779B97F4A7C15ull);
    ok("seed");
    return true;
}

bool Driver::lang(const Args& a) {
    if (a.count() != 1) return false;
    // SetLanguage takes no argument, so the language and the flag are put in place before the
    // call.
    world_.platform.language = a.w[1];
    Localize::languageGiven = true;
    Localize::instance().SetLanguage();
    ok("lang");
    return true;
}

bool Driver::screen(const Args& a) {
    long long w = 0, h = 0;
    if (a.count() != 2 || !toInt(a.w[1], w) || w < 64 || w > 16384) return false;
    if (!toInt(a.w[2], h) || h < 64 || h > 16384) {
        error("screen: bad height '" + a.w[2] + "'");
        return true;
    }
    // Both sides can be in range and the picture still too big. The product is taken in long long
    // and is at most 16384 x 16384, so it cannot overflow.
    if (w * h > Backend::kMaxScreenshotPixels) {
        error("screen: " + std::to_string(w) + " x " + std::to_string(h) + " is " +
              std::to_string(w * h) + " pixels, more than the " +
              std::to_string(Backend::kMaxScreenshotPixels) + " a screenshot may hold");
        return true;
    }
    world_.screenWidth = int(w);
    world_.screenHeight = int(h);
    // Mid-scene it is a window resize: the scene lays itself out again at once.
    if (auto* r = world_.findService<Relayout>()) r->check();
    ok("screen");
    return true;
}

bool Driver::data(const Args& a) {
    if (a.count() != 1) return false;
    if (world_.hasStore()) {
        error("data: the settings store is already open; give 'data' before the first scene");
        return true;
    }
    world_.dataDir = a.w[1];
    ok("data");
    return true;
}

bool Driver::storeCmd(const Args& a) {
    if (a.count() < 1) return false;
    SettingsStore& st = world_.store();
    const auto& w = a.w;
    if (w[1] == "dump" && a.count() == 1) {
        // Starts as an object so that an empty store prints {} and not null.
        json all = json::object();
        for (auto& k : st.keys())
            all[k] = storeValue(st, k);
        out_ << jsonLine(json{{"store", all}}) << "\n";
    } else if (w[1] == "get" && a.count() == 2) {
        json v = storeValue(st, w[2]);
        out_ << jsonLine(json{{"key", w[2]}, {"type", v["type"]}, {"value", v["value"]}}) << "\n";
    } else if (w[1] == "set" && a.count() >= 4) {
        const std::string& key = w[2];
        const std::string& type = w[3];
        long long n = 0;
        float f = 0;
        // The range is checked on the 64-bit number before the cast: 2147483648 is refused here,
        // not wrapped to a negative value.
        if (type == "int" && a.count() == 4 && toInt(w[4], n) && n >= INT32_MIN && n <= INT32_MAX) {
            st.setInt(key, int32_t(n));
            ok("store set");
        } else if (type == "float" && a.count() == 4 && toFloat(w[4], f)) {
            st.setFloat(key, f);
            ok("store set");
        } else if (type == "string") {
            // Skips "store", "set", the key and the type, and takes the rest as it was typed, so a
            // string may hold blanks.
            st.setString(key, restAfter(a.line, 4));
            ok("store set");
        } else {
            error("store set: expected KEY int|float|string VALUE");
        }
        st.commit();
    } else {
        error("store: expected 'set KEY TYPE VALUE', 'get KEY' or 'dump'");
    }
    return true;
}

bool Driver::scene(const Args& a) {
    if (a.count() != 1) return false;
    if (!World::hasScene(a.w[1])) {
        error("scene: no scene named '" + a.w[1] + "'");
        return true;
    }
    world_.loadScene(a.w[1]);
    frames(2);  // the load applies at the frame's end; the next frame starts it
    ok("scene");
    return true;
}

// `daily [classic|journey] [YYYY-MM-DD]`: starts the day's game of a mode (Classic and
// today's UTC date by default) as the menu's Daily choice does, on any date.
bool Driver::daily(const Args& a) {
    if (a.count() > 2) return false;
    std::string date = model::dateOfDay(model::today());
    std::string mode = "classic";
    bool dated = false, moded = false;
    for (size_t k = 1; k < a.w.size(); ++k) {
        // The two words may come in either order. Once a mode is taken, a second one skips this
        // test, falls to the date check and is reported there.
        if (!moded && model::knownMode(a.w[k])) {
            mode = a.w[k];
            moded = true;
            continue;
        }
        if (dated || !model::dayNumber(a.w[k])) {
            error("daily: '" + a.w[k] +
                  "' is neither a mode (classic, journey) nor a date YYYY-MM-DD");
            return true;
        }
        date = a.w[k];
        dated = true;
    }
    // The request has to be in place before the frames below start the scene.
    Game::requestDaily(date, mode);
    world_.loadScene("Game");
    frames(2);
    ok("daily");
    return true;
}

// `mode classic|journey|relaxed [COLSxROWS] [level N]`: the way to play (and its board
// size) of the next `scene Game`, as the menu's chooser stores it; with `level N` that
// game starts at level N on a fresh deal.
bool Driver::mode(const Args& a) {
    if (a.count() < 1 || a.count() > 4) return false;
    choices::Mode m{};
    if (!choices::modeOf(a.w[1], m)) {
        error("mode: '" + a.w[1] + "' is none of classic, journey, relaxed");
        return true;
    }
    // k walks over the optional words. In "mode journey 8x5 level 3" the size moves it to 3, and 3
    // + 2 equals the 5 words; without the size it stays at 2, and 2 + 2 equals 4.
    size_t k = 2;
    std::optional<choices::BoardSize> size;
    if (k < a.w.size() && a.w[k] != "level") {
        choices::BoardSize s;
        if (!choices::sizeOf(a.w[k], s)) {
            error("mode: '" + a.w[k] + "' is not a board size (8x5, 10x7, 14x8, 18x10)");
            return true;
        }
        // Classic accepts a size only if it equals the default BoardSize, so naming its own size
        // is no error.
        if (m == choices::Mode::Classic && !(s == choices::BoardSize{})) {
            error("mode: Classic is always 10x7");
            return true;
        }
        size = s;
        ++k;
    }
    // Stays 0 when no level is given, which a typed level cannot be; requestLevel is called with
    // it all the same.
    long long level = 0;
    if (k < a.w.size()) {
        if (a.w[k] != "level" || k + 2 != a.w.size()) return false;
        if (!toInt(a.w[k + 1], level) || level < 1 || level > 100000) {
            error("mode: bad level '" + a.w[k + 1] + "'");
            return true;
        }
    }
    // Nothing is stored until every word has passed, so a bad line leaves the earlier choices as
    // they were.
    choices::chooseMode(world_, m);
    if (size) choices::chooseSize(world_, m, *size);
    Game::requestLevel(int(level));
    world_.store().commit();
    ok("mode");
    return true;
}

// `set tiles NAME`: the tile set, as the settings choose it.
bool Driver::set(const Args& a) {
    if (a.count() != 2 || a.w[1] != "tiles") return false;
    bool known = false;
    for (const char* t : choices::kTilesets)
        known = known || a.w[2] == t;
    if (!known) {
        error("set tiles: no tile set named '" + a.w[2] + "'");
        return true;
    }
    choices::chooseTileset(world_, a.w[2]);
    world_.store().commit();
    ok("set");
    return true;
}

bool Driver::framesCmd(const Args& a) {
    long long n = 0;
    if (a.count() != 1 || !toInt(a.w[1], n) || n < 0) return false;
    // Checked while n is still 64 bits wide, so the cast to int below cannot cut it.
    if (n > kMaxFrames) {
        error("frames: at most " + std::to_string(kMaxFrames) + " per command");
        return true;
    }
    frames(int(n));
    ok("frames");
    return true;
}

bool Driver::wait(const Args& a) {
    float s = 0;
    if (a.count() != 1 || !toFloat(a.w[1], s) || s < 0) return false;
    if (s > kMaxWait) {
        error("wait: at most " + std::to_string(int(kMaxWait)) + " seconds per command");
        return true;
    }
    // Rounds up to whole frames: 0.51 s is 30.6 steps and runs 31. The small subtraction absorbs
    // float error, so that 0.5 s, should it come out a hair above 30, does not run a 31st frame. A
    // wait of 0 runs none.
    frames(int(std::ceil(s / kStep - 1e-4f)));
    ok("wait");
    return true;
}

bool Driver::tap(const Args& a) {
    if (a.count() != 1) return false;
    // A collider's centre, or a canvas element's (the consent dialog is one).
    GameObject* o = world_.find(a.w[1]);
    auto* col = o ? o->getComponent<BoxCollider2D>() : nullptr;
    auto* rt = o ? o->getComponent<RectTransform>() : nullptr;
    if (!col && !rt) {
        error("tap: no active object '" + a.w[1] + "' with a collider or a canvas rectangle");
        return true;
    }
    Vec2 s;
    // A collider wins if the object has both. Its centre is a world point and needs the camera,
    // while the canvas rectangle is already in screen coordinates.
    if (col) {
        Vec3 c = col->bounds().center();
        s = toScreen(c.x, c.y);
    } else {
        Rect r = rt->screenRect();
        s = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    // Press and release are queued together at one point, and a single frame takes them both.
    world_.input.queuePointer(PointerEventType::Down, s);
    world_.input.queuePointer(PointerEventType::Up, s);
    frames(1);
    ok("tap");
    return true;
}

bool Driver::hover(const Args& a) {
    if (a.count() != 1) return false;
    GameObject* o = world_.find(a.w[1]);
    auto* col = o ? o->getComponent<BoxCollider2D>() : nullptr;
    if (!col) {
        error("hover: no active object '" + a.w[1] + "' with a collider");
        return true;
    }
    // A mouse that rests there, no button held.
    Vec3 c = col->bounds().center();
    // Stays on for the rest of the script, as no command turns it off.
    world_.input.hoverable = true;
    world_.input.queuePointer(PointerEventType::Move, toScreen(c.x, c.y));
    frames(1);
    ok("hover");
    return true;
}

bool Driver::pointer(const Args& a) {
    float x = 0, y = 0;
    // Only the exact word "right" is accepted as a third argument; anything else there fails the
    // whole command.
    bool right = a.count() == 3 && a.w[3] == "right";  // the secondary button
    if ((a.count() != 2 && !right) || !toFloat(a.w[1], x) || !toFloat(a.w[2], y)) return false;
    const std::string& cmd = a.w[0];
    auto type = cmd == "press"  ? PointerEventType::Down
                : cmd == "drag" ? PointerEventType::Move
                                : PointerEventType::Up;
    // The coordinates are world ones, converted like a collider's centre. Each command takes its
    // own frame, so a drag is spread over several frames, unlike a tap.
    world_.input.queuePointer(type, toScreen(x, y),
                              right ? PointerButton::Secondary : PointerButton::Primary);
    frames(1);
    ok(cmd);
    return true;
}

bool Driver::key(const Args& a) {
    if (a.count() != 1 || !keyOf(a.w[1])) return false;
    queueKey(world_.input, a.w[1]);
    frames(1);
    ok("key");
    return true;
}

bool Driver::dump(const Args& a) {
    if (a.count() > 1) return false;
    // Runs no frame, so it shows the world just as the last command left it.
    if (a.count() == 0) {
        out_ << jsonLine(dumpTree(world_)) << "\n";
    } else if (GameObject* o = world_.find(a.w[1])) {
        out_ << jsonLine(dumpObject(*o)) << "\n";
    } else {
        error("dump: no active object '" + a.w[1] + "'");
    }
    return true;
}

bool Driver::toast(const Args& a) {
    if (a.count() < 1) return false;
    std::string text = restAfter(a.line, 1);
    if (text.size() > kMaxToast) {
        error("toast: text longer than " + std::to_string(kMaxToast) + " bytes");
        return true;
    }
    VToast::ShowToast(text);
    frames(1);
    ok("toast");
    return true;
}

bool Driver::log(const Args& a) {
    if (a.count() != 0) return false;
    out_ << jsonLine(json{{"log", Log::takeNew()}}) << "\n";
    return true;
}

bool Driver::screenshot(const Args& a) {
    // The file name is a single word, so it cannot contain blanks.
    if (a.count() != 1) return false;
    std::string why;
    if (!backend_.screenshot(world_, a.w[1], why))
        error("screenshot: " + why);
    else
        ok("screenshot");
    return true;
}

bool Driver::solve(const Args& a) {
    if (a.count() != 0) return false;
    Game* game = Game::instance.get();
    // The null test must come first, as the board is read through the pointer.
    if (!game || game->m_ob.rows() * game->m_ob.cols() > model::kSolverMaxCells) {
        error("solve: no board in play");
        return true;
    }
    // The model's board under the level's rules: with tiles that move, each pair of the
    // order is given by its places as they are at its step.
    const model::Play& play = Game::play();
    const int rows = play.board.rows(), cols = play.board.cols();
    model::SolveResult r =
        model::solve(play.board.cells(), rows, cols, model::kSolveBudget, play.rules);
    // An array from the start, so that a result without pairs prints [] and not null.
    json order = json::array();
    // Places are numbered row by row, so dividing by cols gives the row and the remainder the
    // column: with 10 columns, 23 is row 2, column 3. A pair prints as row, column, row, column,
    // counted from 0.
    for (const model::SolvedPair& p : r.order)
        order.push_back({p.a / cols, p.a % cols, p.b / cols, p.b % cols});
    // Any answer other than Clear or Stuck is given as "unknown", which is a normal result and
    // does not mark the run as failed.
    const char* answer = r.answer == model::SolveAnswer::Clear   ? "clear"
                         : r.answer == model::SolveAnswer::Stuck ? "stuck"
                                                                 : "unknown";
    out_ << jsonLine(json{{"solve", answer}, {"order", order}}) << "\n";
    return true;
}
