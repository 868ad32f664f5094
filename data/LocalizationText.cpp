/*
 * Turns XML string tables into maps from lower-cased key to text, for one language at a time.
 * GetText lowers the key, looks in the built-in table, then in the additions, and otherwise
 * returns a visibly marked key. Both maps are filled by addTo and depend on _language.
 * CreateContent, which runs on a language change or when a lookup finds the table empty, therefore
 * drops the additions too, and the next lookup that gets past the built-in table reads them again.
 */
#include "data/LocalizationText.h"

#include <array>
#include <utility>

#include "engine/base/Log.h"

namespace {

// There is no four-byte form, so `c` must be below 0x10000.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // 0xE4 (ä) gives 0xC0 | 3 = 0xC3, then 0x80 | 0x24 = 0xA4.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Lower case for ASCII, Latin-1 and Cyrillic capitals, which is what labels are written
// in; every other byte is kept as it is, so text that is not UTF-8 passes through.
std::string lowerCase(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out += (b >= 'A' && b <= 'Z') ? static_cast<char>(b + 32) : static_cast<char>(b);
            continue;
        }
        // Only a complete two-byte sequence is decoded. The bytes of longer sequences fail this
        // test and are copied one at a time below.
        if ((b & 0xE0) == 0xC0 && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            // П is D0 9F: 0x10 << 6 | 0x1F = 0x41F, lowered to 0x43F, bytes D0 BF. Р (0x420)
            // becomes 0x440, bytes D1 80: the lead byte can change as well, so both are written
            // anew.
            char32_t c = ((b & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            // 0xD7 is the multiplication sign, which has no lower case; adding 0x20 would turn it
            // into the division sign.
            if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
                c += 0x20;
            else if (c >= 0x410 && c <= 0x42F)
                c += 0x20;
            else if (c >= 0x400 && c <= 0x40F)
                c += 0x50;
            if (c >= 0x80) {  // an overlong form is not touched
                appendUtf8(out, c);
                ++i;
                continue;
            }
        }
        out += static_cast<char>(b);
    }
    return out;
}

// Drops a namespace prefix: "x:TextKey" gives "TextKey".
std::string localName(const pugi::xml_node& node) {
    std::string name = node.name();
    size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// All character data below `node`, in document order; walked without recursion.
std::string innerText(const pugi::xml_node& node) {
    std::string text;
    pugi::xml_node at = node.first_child();
    while (at) {
        if (at.type() == pugi::node_pcdata || at.type() == pugi::node_cdata) text += at.value();
        if (at.first_child()) {
            at = at.first_child();
            continue;
        }
        // Climbs to the nearest node with a next sibling, but no higher than `node`: beyond it the
        // walk would collect the texts of the other languages too.
        while (at && at != node && !at.next_sibling())
            at = at.parent();
        if (!at || at == node) break;
        at = at.next_sibling();
    }
    return text;
}

}  // namespace

void LocalizationText::Language(const std::string& value) {
    if (value == _language) return;
    _language = value;
    CreateContent();
}

const std::unordered_map<std::string, std::string>& LocalizationText::Content() {
    if (_content.empty()) CreateContent();
    return _content;
}

std::string LocalizationText::GetText(const std::string& key) {
    std::string lowered = lowerCase(key);
    const auto& content = Content();
    auto it = content.find(lowered);
    if (it != content.end() && !it->second.empty()) return it->second;
    // Fetched after Content(), which may rebuild the table and empties the additions when it does.
    const auto& more = Additions();
    if (auto m = more.find(lowered); m != more.end() && !m->second.empty()) return m->second;
    return lowered + "[" + _language + "]<(T_T)>";
}

void LocalizationText::CreateContent() {
    _additions.clear();  // read again for the language in use
    Ltext = builtInText();
    pugi::xml_document doc;
    // The declaration has to stay in the tree as a node, because the root is reached below as its
    // next sibling. Without parse_declaration that step would find nothing and the table would
    // stay empty.
    auto result = doc.load_string(Ltext.c_str(), pugi::parse_default | pugi::parse_declaration);
    _content.clear();
    if (!result) {
        eng::Log::line(std::string("LocalizationText: the string table is not readable XML (") +
                       result.description() + " at offset " + std::to_string(result.offset) + ")");
        return;
    }
    AddContent(doc.first_child().next_sibling().first_child());
}

void LocalizationText::AddContent(const pugi::xml_node& xNode) {
    addTo(_content, xNode);
}

const std::unordered_map<std::string, std::string>& LocalizationText::Additions() {
    if (_additions.empty()) {
        // The nine texts share one map, so a key used in two of them counts as a duplicate.
        for (const char* text :
             {additionsText(), playText(), modesText(), announceText(), leaderText(), waysText(),
              accessText(), recordsText(), dailyJourneyText()}) {
            pugi::xml_document doc;
            if (doc.load_string(text))
                addTo(_additions, doc.child("Localization").child("Section"));
            else
                eng::Log::line("LocalizationText: the additions are not readable XML");
        }
    }
    return _additions;
}

void LocalizationText::addTo(std::unordered_map<std::string, std::string>& into,
                             const pugi::xml_node& xNode) {
    for (const pugi::xml_node& entry : xNode.children()) {
        if (entry.type() != pugi::node_element || localName(entry) != "TextKey") continue;
        std::string key = lowerCase(entry.attribute("name").value());
        for (const pugi::xml_node& text : entry.children()) {
            if (text.type() != pugi::node_element || localName(text) != _language) continue;
            std::string value = innerText(text);
            // erase() returns 1 for a key already present, so a second or later entry replaces the
            // text with the message, which GetText then returns like any other text.
            if (into.erase(key))
                into[key] = key + " has been found multiple times in the XML allowed only once!";
            else
                into[key] = value.empty() ? "No Text for " + key + " found" : value;
            // Without this, a second child of the same language in one entry would count as a
            // duplicate key.
            break;
        }
    }
}

std::string LocalizationText::codeForDeviceLanguage(const std::string& deviceLanguage) {
    static const std::array<std::pair<const char*, const char*>, 11> codes{{
        {"English", "EN"},
        {"German", "DE"},
        {"Russian", "RU"},
        {"French", "FR"},
        {"Chinese", "CH"},
        {"Japanese", "JP"},
        {"Polish", "PL"},
        {"Korean", "KO"},
        {"Spanish", "ES"},
        {"Portuguese", "PT"},
        {"Italian", "IT"},
    }};
    for (const auto& [name, code] : codes)
        if (deviceLanguage == name) return code;
    return "EN";
}

void LocalizationText::reset() {
    // Assigned directly, since Language() would build the table at once when the code differs.
    _language = "EN";
    _content.clear();
    _additions.clear();
    Ltext.clear();
}
