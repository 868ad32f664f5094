/*
 * Asks a server for the games to list for `bundleID` and draws them as rows that open each game's
 * address. post fetches the reply, Parse fills `names`, `urls` and `iconURLs` in step, so index i
 * means the same game in all three, and LoadIcon fetches pictures into `icons`, keyed by address.
 * The routines wait frame by frame while update keeps drawing with whatever has arrived. Failures
 * and progress are added to `errors`, which onGUI shows as a label.
 */
#include "services/MoreGames.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/base/Log.h"
#include "framework/MApplication.h"
#include "services/MoreGamesReply.h"
#include "services/MoreGamesTexts.h"

using namespace eng;
namespace texts = more_games_texts;

namespace {
// Replies are echoed in the status log and the game's log: only their start.
constexpr size_t kEchoBytes = 512;

std::string shortened(const std::string& s) {
    if (s.size() <= kEchoBytes) return s;
    size_t cut = kEchoBytes;
    // If a three-byte character fills bytes 511 to 513, byte 512 is a continuation byte, so the
    // cut moves back to 511 and drops the whole character.
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80)
        --cut;  // never in the middle of a UTF-8 character
    return s.substr(0, cut) + "...";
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
    // A quarter of the shorter side: 1080 x 1920 gives 270.
    size = std::min(view.height, view.width) * 0.25f;
    icons.clear();
    iconURLs.clear();
    names.clear();
    urls.clear();
    // Cleared together with `icons`, because loadIcon compares their sizes.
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
        note(moreGamesLine(texts::cantPost) + r.error);
        co_return;
    }
    rawData = r.body;
    Log::line("WWW Ok!: " + shortened(rawData));
    note("\nOK!: " + shortened(rawData));
    Parse();
}

void MoreGames::Parse() {
    MoreGamesReply reply = MoreGamesReply::read(rawData, maxGames, names.size());
    if (!reply.logLine.empty()) Log::line(reply.logLine);
    for (const MoreGamesReply::Item& item : reply.items) {
        note(item.note);
        // Only an item with a game adds to the lists; its note is shown either way.
        if (!item.game) continue;
        names.push_back(item.game->name);
        urls.push_back(item.game->url);
        iconURLs.push_back(item.game->img);
        LoadIcon(item.game->img);
    }
}

void MoreGames::LoadIcon(const std::string& url) {
    // The address goes in before the transfer starts, so an icon that failed is not asked for
    // again either.
    if (!requested_.insert(url).second) return;  // games with the same icon share it
    startRoutine(loadIcon(url), "LoadIcon");
}

// Takes the address by value: the routine can outlive Parse's reply, which owns the string it was
// called with.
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
    // Covers both a failed transfer and bytes that do not decode, since either leaves no texture.
    if (!texture) {
        Log::line(texts::cantLoadIcon.EN + url + "\n" + error);
        note(moreGamesLine(texts::cantLoadIcon) + url + "\n" + shown);
        co_return;
    }
    icons[url] = *texture;
    // With three different addresses the note comes with the third icon; if one of them fails, it
    // does not come.
    if (icons.size() == requested_.size()) note(moreGamesLine(texts::iconLoaded) + url);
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

    // The rows share the view's height: 8 games in 1920 give 240 each, so an icon size of 270
    // shrinks to 240, and the font, 72 by its factor, is held at 48.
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
        // Drawn after the button, so the icon lies on top of it; until the icon has arrived the
        // row shows only the name.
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
