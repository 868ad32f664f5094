/*
 * Loads a table of translated texts once, in the constructor, and answers lookups from memory
 * afterwards. The language code is read first, so it is set even when the table text is missing.
 * The parsed tree is then walked level by level, and the child elements of an entry become
 * language-to-text pairs under its name.
 */
#include "data/Localizator.h"

#include <cctype>

#include "data/XMLNodeList.h"
#include "data/XMLParser.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"

namespace {

// XMLParser keeps entities as written; a text table must not show "&amp;".
std::string decoded(std::string text) {
    for (auto [entity, c] : {std::pair{"&lt;", "<"},
                             {"&gt;", ">"},
                             {"&quot;", "\""},
                             {"&apos;", "'"},
                             {"&amp;", "&"}})  // last, so "&amp;lt;" stays "&lt;"
        text = eng::replaceAll(text, entity, c);
    return text;
}

// White space anywhere is dropped and letters are upper-cased, so " de\n" gives "DE". The unsigned
// char matters: isspace and toupper are undefined for negative values.
std::string languageCode(const std::string& text) {
    std::string code;
    for (unsigned char c : text)
        if (!std::isspace(c)) code += static_cast<char>(std::toupper(c));
    return code;
}

}  // namespace

Localizator::Localizator() {
    if (auto lang = eng::Resources::loadText("defaultlanguage")) {
        std::string code = languageCode(*lang);
        if (!code.empty()) _defaultLanguage = code;
    }
    _language = _defaultLanguage;

    auto text = eng::Resources::loadText("loc");
    if (!text) return;
    XMLParser parser;
    auto root = parser.Parse(*text);
    auto tables = root->GetNodeList("Localization");
    if (!tables) {
        eng::Log::line("Localizator: \"loc\" has no Localization element");
        return;
    }
    for (const auto& table : *tables) {
        auto sections = table->GetNodeList("Section");
        if (!sections) continue;
        for (const auto& section : *sections) {
            auto entries = section->GetNodeList("TextKey");
            if (!entries) continue;
            for (const auto& entry : *entries) {
                auto key = entry->GetValue("@name");
                if (!key) continue;
                // The key is entered even when no text follows, so it still counts in size(). A
                // name repeated in another entry or Section adds to the same map.
                auto& texts = _texts[decoded(*key)];
                for (const auto& [name, value] : entry->entries()) {
                    // Attributes and "_name" are not lists, so only child elements pass as
                    // languages.
                    auto* list = std::get_if<std::shared_ptr<XMLNodeList>>(&value);
                    if (!list || !*list || (*list)->empty()) continue;
                    // Of two texts for one language the first is kept.
                    if (auto t = (*list)->at(0)->GetValue("_text")) {
                        std::string text = decoded(*t);
                        text = eng::replaceAll(text, "\\n", "\n");
                        texts.emplace(name, text);
                    }
                }
            }
        }
    }
}

std::string Localizator::GetText(const std::string& key) const {
    auto entry = _texts.find(key);
    if (entry == _texts.end()) return key;
    // An empty text counts as missing, so a blank translation falls through to the default
    // language and then to the key.
    for (const std::string* code : {&_language, &_defaultLanguage}) {
        auto t = entry->second.find(*code);
        if (t != entry->second.end() && !t->second.empty()) return t->second;
    }
    return key;
}
