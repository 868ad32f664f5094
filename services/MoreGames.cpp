#include "services/MoreGames.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/base/Log.h"
#include "framework/MApplication.h"
#include "services/MoreGamesTexts.h"

using namespace eng;
using nlohmann::json;
namespace texts = more_games_texts;

namespace {
// Replies are echoed in the status log and the game's log: only their start.
constexpr size_t kEchoBytes = 512;

std::string shortened(const std::string& s) {
    if (s.size() <= kEchoBytes) return s;
    size_t cut = kEchoBytes;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
        --cut;  // never in the middle of a UTF-8 character
    return s.substr(0, cut) + "...";
}

const std::string* textMember(const json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_string()) return nullptr;
    return &it->get_ref<const std::string&>();
}

// A status line in the player's language with "#" (and "$") filled in.
std::string line(const InterfaceText& t, const std::string& hash = "",
                 const std::string& dollar = "") {
    std::string s = t.text();
    for (auto [mark, with] : {std::pair{'#', &hash}, std::pair{'$', &dollar}})
        for (size_t at = 0; (at = s.find(mark, at)) != std::string::npos; at += with->size())
            s.replace(at, 1, *with);
    return "\n" + s;
}
}  // namespace

net::HttpClient& MoreGames::client() {
    if (!own_.client) own_.client = net::HttpClient::make();
    return *own_.client;
}

void MoreGames::note(const std::string& line) {
    errors += line;
}

void MoreGames::start() {
    background = gui::Texture::fromResource("controls/pad");
    const Rect& view = MApplication::instance().viewArea;
    size = std::min(view.height, view.width) * 0.25f;
    icons.clear();
    iconURLs.clear();
    names.clear();
    urls.clear();
    requested_.clear();
    if (!bundleID.empty()) POST();
}

void MoreGames::onDestroy() {
    own_.client.reset();  // abandons whatever is on its way
}

std::shared_ptr<const net::HttpTransfer> MoreGames::send(net::HttpRequest request,
                                                         size_t maxBytes) {
    request.maxBytes = maxBytes;
    request.timeoutSeconds = timeoutSeconds;
    return client().send(std::move(request));
}

void MoreGames::POST() {
    startRoutine(post(), "POST");
}

Routine MoreGames::post() {
    auto transfer = send(net::HttpRequest::postForm(URL, {{"id", bundleID}}), maxReplyBytes);
    while (!client().finished(*transfer))
        co_await NextFrame();
    const net::HttpResponse& r = transfer->response();
    if (!r.ok) {
        Log::line("WWW Error: " + r.error);
        note(line(texts::cantPost) + r.error);
        co_return;
    }
    rawData = r.body;
    Log::line("WWW Ok!: " + shortened(rawData));
    note("\nOK!: " + shortened(rawData));
    Parse();
}

void MoreGames::Parse() {
    json doc = json::parse(rawData, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        std::string why = doc.is_discarded() ? "not JSON" : "not a list of games";
        Log::line("Cross-promotion reply is " + why);
        note(line(doc.is_discarded() ? texts::notJson : texts::notAList));
        return;
    }
    for (size_t i = 0; i < doc.size(); ++i) {
        const json& game = doc[i];
        std::string number = std::to_string(i + 1);
        if (names.size() >= maxGames) {
            note(line(texts::onlyFirst, std::to_string(maxGames)));
            break;
        }
        if (!game.is_object()) {
            note(line(texts::notAnObject, number));
            continue;
        }
        const std::string* name = textMember(game, "name");
        const std::string* url = textMember(game, "url");
        const std::string* img = textMember(game, "img");
        if (!name || !url || !img) {
            // Taking part of it would shift the three lists against each other.
            std::string missing;
            for (auto [key, v] : {std::pair{"name", name}, {"url", url}, {"img", img}})
                if (!v) missing += std::string(missing.empty() ? "" : ", ") + "\"" + key + "\"";
            note(line(texts::noText, number, missing));
            continue;
        }
        names.push_back(*name);
        urls.push_back(*url);
        iconURLs.push_back(*img);
        LoadIcon(*img);
    }
}

void MoreGames::LoadIcon(const std::string& url) {
    if (!requested_.insert(url).second) return;  // games with the same icon share it
    startRoutine(loadIcon(url), "LoadIcon");
}

Routine MoreGames::loadIcon(std::string url) {
    auto transfer = send(net::HttpRequest::get(url), maxIconBytes);
    while (!client().finished(*transfer))
        co_await NextFrame();
    const net::HttpResponse& r = transfer->response();
    std::optional<gui::Texture> texture;
    std::string error = r.error, shown = r.error;
    if (r.ok) {
        texture = gui::Texture::fromBytes(r.body, &error);
        shown = error;  // the decoder's reason, in English like the client's
    }
    if (!texture) {
        Log::line(texts::cantLoadIcon.EN + url + "\n" + error);
        note(line(texts::cantLoadIcon) + url + "\n" + shown);
        co_return;
    }
    icons[url] = *texture;
    if (icons.size() == requested_.size()) note(line(texts::iconLoaded) + url);
}

void MoreGames::update() {
    onGUI();
}

void MoreGames::onGUI() {
    gui::Gui& gui = gui::Gui::of(world());
    gui.label(errors);
    if (!AppListEnable) return;
    if (gui.takeBack() || world().input.takeEscape())
        world().destroy(gameObject());  // gone after this pass

    const Rect view = MApplication::instance().viewArea;
    gui.beginArea({0, 0, view.width, view.height});
    scrollPosition = gui.beginScrollView(scrollPosition);
    if (gui.touchCount() > 0) scrollPosition = scrollPosition + gui.touchDelta();

    float rowHeight = names.empty() ? view.height : view.height / float(names.size());
    float iconSize = std::min(size, rowHeight);
    gui::Style style;
    style.background = background;
    style.textColor = Color::white();
    style.alignment = TextAnchor::MiddleCenter;
    style.stretchWidth = true;
    style.fontSize = int(std::clamp(rowHeight * 0.3f, 12.0f, 48.0f));
    for (size_t i = 0; i < names.size(); ++i) {
        gui.beginHorizontal(rowHeight);
        if (gui.button(names[i], style) && i < urls.size()) world().platform.openURL(urls[i]);
        if (i < iconURLs.size())
            if (auto it = icons.find(iconURLs[i]); it != icons.end())
                gui.drawTexture(
                    {10, (rowHeight - iconSize) * 0.5f + rowHeight * float(i), iconSize, iconSize},
                    it->second);
        gui.endHorizontal();
    }
    gui.endScrollView();
    gui.endArea();
}

void MoreGames::fields(FieldVisitor& v) {
    v.field("URL", URL);
    v.field("bundleID", bundleID);
    v.field("rawData", rawData);
    v.field("scrollPosition", scrollPosition);
    v.field("size", size);
    int loaded = int(icons.size());
    v.field("icons", loaded);
    v.field("iconURLs", iconURLs);
    v.field("names", names);
    v.field("urls", urls);
    v.field("AppListEnable", AppListEnable);
    v.field("errors", errors);
    v.field("timeoutSeconds", timeoutSeconds);
}
