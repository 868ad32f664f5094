/*
 * Turns the endpoint's reply into an ordered list of entries, each a game or a status line,
 * without touching the panel. read() refuses a reply that is not a JSON array as a whole;
 * otherwise it walks the elements once, checks the fields with textMember() and words each skip
 * with moreGamesLine().
 */
#include "services/MoreGamesReply.h"

#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "services/MoreGamesTexts.h"

using nlohmann::json;
namespace texts = more_games_texts;

namespace {
// Null stands for a missing member and for one that is not a string. The pointer leads into the
// JSON document, so copy the text before the document goes.
const std::string* textMember(const json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_string()) return nullptr;
    return &it->get_ref<const std::string&>();
}
}  // namespace

// "#" is filled before "$", so a "$" inside hash would be replaced as well, while a "#" inside
// dollar stays.
std::string moreGamesLine(const InterfaceText& t, const std::string& hash,
                          const std::string& dollar) {
    return "\n" + eng::replaceAll(eng::replaceAll(t.text(), "#", hash), "$", dollar);
}

MoreGamesReply MoreGamesReply::read(const std::string& reply, size_t maxGames, size_t listed) {
    MoreGamesReply out;
    // The last argument turns exceptions off: malformed text gives a discarded value to test for.
    json doc = json::parse(reply, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        std::string why = doc.is_discarded() ? "not JSON" : "not a list of games";
        out.logLine = "Cross-promotion reply is " + why;
        out.items.push_back(
            {{}, moreGamesLine(doc.is_discarded() ? texts::notJson : texts::notAList)});
        return out;
    }
    for (size_t i = 0; i < doc.size(); ++i) {
        const json& game = doc[i];
        std::string number = std::to_string(i + 1);
        // Tested before the entry itself: with maxGames 50 and 48 listed, two games are taken and
        // the next element of any kind ends the loop.
        if (listed >= maxGames) {
            out.items.push_back({{}, moreGamesLine(texts::onlyFirst, std::to_string(maxGames))});
            break;
        }
        if (!game.is_object()) {
            out.items.push_back({{}, moreGamesLine(texts::notAnObject, number)});
            continue;
        }
        const std::string* name = textMember(game, "name");
        const std::string* url = textMember(game, "url");
        const std::string* img = textMember(game, "img");
        if (!name || !url || !img) {
            // Taking part of it would shift the three lists against each other.
            std::string missing;
            // Names every bad key at once, for example "url", "img" in quotes.
            for (auto [key, v] : {std::pair{"name", name}, {"url", url}, {"img", img}})
                if (!v) missing += std::string(missing.empty() ? "" : ", ") + "\"" + key + "\"";
            out.items.push_back({{}, moreGamesLine(texts::noText, number, missing)});
            continue;
        }
        out.items.push_back({PromotedGame{*name, *url, *img}, ""});
        ++listed;
    }
    return out;
}
