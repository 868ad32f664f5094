#include "services/MoreGamesReply.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Strings.h"
#include "services/MoreGamesTexts.h"

using nlohmann::json;
namespace texts = more_games_texts;

namespace {
// The reply is a list of objects of texts: three levels. Deeper nesting is refused as
// it is reached, so a megabyte of "[[[[" costs no more than its bytes.
constexpr int kMaxDepth = 16;

// Reads the reply as it is parsed, keeping only what the panel shows: no document is
// built, so memory follows the games kept, not the reply's shape. Entries after the
// cap are still parsed (a broken reply lists nothing) but not kept.
class ReplyReader : public nlohmann::json_sax<json> {
  public:
    ReplyReader(size_t maxGames, size_t listed) : maxGames_(maxGames), listed_(listed) {}

    std::vector<MoreGamesReply::Item> items;
    bool list = false, tooDeep = false;

    bool null() override { return scalar(nullptr); }
    bool boolean(bool) override { return scalar(nullptr); }
    bool number_integer(number_integer_t) override { return scalar(nullptr); }
    bool number_unsigned(number_unsigned_t) override { return scalar(nullptr); }
    bool number_float(number_float_t, const string_t&) override { return scalar(nullptr); }
    bool string(string_t& s) override { return scalar(&s); }
    bool binary(binary_t&) override { return scalar(nullptr); }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& k) override {
        key_ = k;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    bool scalar(const std::string* text) {
        if (depth_ == 1 && list)
            entry(false);
        else if (depth_ == 2 && inEntry_)
            member(text);
        return true;
    }
    bool open(bool object) {
        if (depth_ >= kMaxDepth) {
            tooDeep = true;
            return false;
        }
        if (depth_ == 0) {
            list = !object;
        } else if (depth_ == 1 && list) {
            if (object) {
                inEntry_ = true;
                name_ = url_ = img_ = std::nullopt;
            } else {
                entry(false);
            }
        } else if (depth_ == 2 && inEntry_) {
            member(nullptr);
        }
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        if (depth_ == 1 && inEntry_) {
            inEntry_ = false;
            entry(true);
        }
        return true;
    }
    // A later member of the same name wins, as in a parsed document.
    void member(const std::string* text) {
        std::optional<std::string>* field = key_ == "name"  ? &name_
                                            : key_ == "url" ? &url_
                                            : key_ == "img" ? &img_
                                                            : nullptr;
        if (field) *field = text ? std::optional<std::string>(*text) : std::nullopt;
    }
    void entry(bool object) {
        if (done_) return;
        std::string number = std::to_string(++entries_);
        const bool complete = object && name_ && url_ && img_;
        // Skipped entries are capped like the games: each is a line on the panel.
        if (listed_ >= maxGames_ || (!complete && skipped_ >= maxGames_)) {
            items.push_back({{}, moreGamesLine(texts::onlyFirst, std::to_string(maxGames_))});
            done_ = true;
            return;
        }
        if (!complete) ++skipped_;
        if (!object) {
            items.push_back({{}, moreGamesLine(texts::notAnObject, number)});
        } else if (!complete) {
            // Taking part of it would shift the three lists against each other.
            std::string missing;
            for (auto [key, v] : {std::pair{"name", &name_}, {"url", &url_}, {"img", &img_}})
                if (!*v) missing += std::string(missing.empty() ? "" : ", ") + "\"" + key + "\"";
            items.push_back({{}, moreGamesLine(texts::noText, number, missing)});
        } else {
            items.push_back(
                {PromotedGame{std::move(*name_), std::move(*url_), std::move(*img_)}, ""});
            ++listed_;
        }
    }

    size_t maxGames_, listed_, skipped_ = 0, entries_ = 0;
    int depth_ = 0;
    bool inEntry_ = false, done_ = false;
    std::string key_;
    std::optional<std::string> name_, url_, img_;
};
}  // namespace

// "#" is filled before "$", so a "$" inside hash would be replaced as well, while a "#" inside
// dollar stays.
std::string moreGamesLine(const InterfaceText& t, const std::string& hash,
                          const std::string& dollar) {
    return "\n" + eng::replaceAll(eng::replaceAll(t.text(), "#", hash), "$", dollar);
}

MoreGamesReply MoreGamesReply::read(const std::string& reply, size_t maxGames, size_t listed) {
    MoreGamesReply out;
    ReplyReader reader(maxGames, listed);
    const bool parsed = json::sax_parse(reply, &reader);
    if (!parsed || !reader.list) {
        std::string why = !parsed ? "not JSON" : "not a list of games";
        if (reader.tooDeep) why += " (nested deeper than " + std::to_string(kMaxDepth) + ")";
        out.logLine = "Cross-promotion reply is " + why;
        out.items.push_back({{}, moreGamesLine(!parsed ? texts::notJson : texts::notAList)});
        return out;
    }
    out.items = std::move(reader.items);
    return out;
}
