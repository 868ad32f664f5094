/*
 * Turns a JSON file into the services' settings and keeps one set of them for the whole program.
 * On first use current() takes the file from path() and load() reads it; parse() then starts from
 * the built-in defaults and lets one Reader per section overwrite them. Problems are gathered as
 * text by parse() and logged by load(), so parse() works on a plain string without touching a file
 * or the log. setPath(), use() and reset() change the shared state that current() answers from.
 */
#include "services/ServiceConfig.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"

using nlohmann::json;

namespace {

struct State {
    std::filesystem::path file;
    std::unique_ptr<ServiceConfig> config;
};
// Built on the first call, so it is ready even for code that runs during static initialisation.
State& state() {
    static State s;
    return s;
}

// Reads one member into `out` when it has the right type; reports it otherwise.
class Reader {
  public:
    Reader(const json& obj, std::string where, std::vector<std::string>& problems)
        : obj_(obj), where_(std::move(where)), problems_(problems) {}

    void text(const char* key, std::string& out) {
        if (const json* v = find(key)) {
            if (v->is_string())
                out = v->get<std::string>();
            else
                wrong(key, "a string");
        }
    }
    // Zero passes, while -1 or a quoted "20" is reported and leaves the default in `out`.
    template <class T>
    void number(const char* key, T& out) {
        if (const json* v = find(key)) {
            if (v->is_number() && v->get<double>() >= 0)
                out = v->get<T>();
            else
                wrong(key, "a number not below 0");
        }
    }
    void flag(const char* key, bool& out) {
        if (const json* v = find(key)) {
            if (v->is_boolean())
                out = v->get<bool>();
            else
                wrong(key, "true or false");
        }
    }
    // A value that is not a list leaves `out` alone. A list replaces it and drops the entries of
    // another type: ["a", 5] gives just "a" and one problem.
    void texts(const char* key, std::vector<std::string>& out) {
        const json* v = find(key);
        if (!v) return;
        if (!v->is_array()) return wrong(key, "a list of strings");
        out.clear();
        for (const auto& e : *v) {
            if (e.is_string())
                out.push_back(e.get<std::string>());
            else
                wrong(key, "a list of strings");
        }
    }
    // A nested object, or an empty one when missing or not an object.
    const json& object(const char* key) {
        // Static because the caller's Reader keeps a reference to what is returned. Each lookup in
        // the empty object finds nothing, so a missing section leaves its defaults without a
        // report.
        static const json empty = json::object();
        const json* v = find(key);
        if (!v) return empty;
        if (!v->is_object()) {
            wrong(key, "an object");
            return empty;
        }
        return *v;
    }

  private:
    const json* find(const char* key) const {
        auto it = obj_.find(key);
        return it == obj_.end() ? nullptr : &*it;
    }
    // The prefix gives the full path of the field, as in "ads.house.fillDelay must be a number not
    // below 0".
    void wrong(const char* key, const char* want) {
        problems_.push_back(where_ + key + " must be " + want);
    }

    // Held by reference, as is the problem list: the parsed document must outlive each Reader made
    // from it.
    const json& obj_;
    std::string where_;
    std::vector<std::string>& problems_;
};

// The file's bytes, when it is a regular file of at most kMaxBytes; else why not. Opened
// without waiting, so a FIFO is refused rather than waited on, and read no further than
// the cap, so a device that never ends (/dev/zero) costs nothing.
bool readConfigFile(const std::filesystem::path& file, std::string& text, std::string& why) {
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why =
            errno == ENOENT ? "not found" : std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    struct stat st {};
    // Checks the open descriptor, not the path, so the file judged is the same one that is read
    // below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = "is not a regular file";
        return false;
    }
    char buf[65536];
    // A read interrupted by a signal is tried again. End of file leaves `why` empty, which is what
    // reports success, so the caller must pass `why` in empty. After a failure `text` may hold
    // part of the file.
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = std::string("cannot be read: ") + std::strerror(errno);
        if (n <= 0) break;
        text.append(buf, size_t(n));
        if (text.size() > ServiceConfig::kMaxBytes) {
            why = "is larger than " + std::to_string(ServiceConfig::kMaxBytes) + " bytes";
            break;
        }
    }
    ::close(fd);
    return why.empty();
}

}  // namespace

ServiceConfig ServiceConfig::parse(const std::string& text, std::vector<std::string>& problems) {
    ServiceConfig c;
    // With exceptions turned off, malformed text comes back as a discarded value and the caller
    // gets plain defaults plus one problem.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        problems.push_back("not a JSON object");
        return c;
    }
    Reader top(doc, "", problems);

    Reader ads(top.object("ads"), "ads.", problems);
    ads.text("provider", c.ads.provider);
    // An unknown name falls back to "none" here, so the rest of the program meets just the two
    // known providers.
    if (c.ads.provider != "none" && c.ads.provider != "house") {
        problems.push_back("ads.provider '" + c.ads.provider + "' is unknown (none or house)");
        c.ads.provider = "none";
    }
    ads.text("bannerId", c.ads.bannerId);
    ads.text("interId", c.ads.interId);
    ads.text("rewardId", c.ads.rewardId);
    ads.texts("testDevices", c.ads.testDevices);
    ads.number("timeoutAds", c.ads.timeoutAds);
    Reader house(ads.object("house"), "ads.house.", problems);
    house.number("fillDelay", c.ads.houseFillDelay);
    house.number("rewardAfter", c.ads.houseRewardAfter);

    Reader promo(top.object("crossPromotion"), "crossPromotion.", problems);
    promo.text("url", c.crossPromotion.url);
    promo.text("bundleID", c.crossPromotion.bundleID);
    promo.flag("AppListEnable", c.crossPromotion.AppListEnable);
    promo.number("timeoutSeconds", c.crossPromotion.timeoutSeconds);

    Reader policy(top.object("policy"), "policy.", problems);
    policy.text("url", c.policy.url);
    policy.text("file", c.policy.file);

    Reader board(top.object("leaderboard"), "leaderboard.", problems);
    board.text("url", c.leaderboard.url);
    if (!c.leaderboard.url.empty() && c.leaderboard.url.rfind("https://", 0) != 0 &&
        c.leaderboard.url.rfind("http://", 0) != 0) {
        problems.push_back("leaderboard.url must be an http or https address");
        c.leaderboard.url.clear();
    }
    return c;
}

ServiceConfig ServiceConfig::load(const std::filesystem::path& file) {
    std::string text, why;
    if (!readConfigFile(file, text, why)) {
        eng::Log::line("Services config " + file.string() + " " + why + "; using the defaults");
        return {};
    }
    std::vector<std::string> problems;
    ServiceConfig c = parse(text, problems);
    for (const auto& p : problems)
        eng::Log::line("Services config " + file.string() + ": " + p);
    return c;
}

void ServiceConfig::setPath(std::filesystem::path file) {
    state().file = std::move(file);
    // Dropping the kept settings makes the next current() read the new file; references handed out
    // earlier dangle from here on.
    state().config.reset();
}

std::filesystem::path ServiceConfig::path() {
    if (!state().file.empty()) return state().file;
    // The repository keeps config/ beside assets/.
    std::filesystem::path assets = eng::Resources::root();
    // A root with a trailing slash has no file name, and its parent is just the same folder
    // without the slash. For "/game/assets/" this step gives "/game/assets", and the line below
    // "/game/config/services.json"; without it the result would be
    // "/game/assets/config/services.json".
    if (!assets.has_filename()) assets = assets.parent_path();
    return assets.parent_path() / "config" / "services.json";
}

const ServiceConfig& ServiceConfig::current() {
    auto& s = state();
    // A failed load also yields settings, the defaults, so a missing file is tried and logged
    // once, not at each call.
    if (!s.config) s.config = std::make_unique<ServiceConfig>(load(path()));
    return *s.config;
}

// Fills the slot current() looks at, so no file is read until setPath() or reset() empties it.
// References from an earlier current() become invalid.
void ServiceConfig::use(ServiceConfig config) {
    state().config = std::make_unique<ServiceConfig>(std::move(config));
}

// Also forgets the path, so the next current() goes back to the default location.
void ServiceConfig::reset() {
    state().file.clear();
    state().config.reset();
}
