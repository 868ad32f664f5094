/*
 * Turns packaged XML into record values. A text is parsed and checked for depth in loadDocument,
 * and only a document that passes reaches the virtual Parse, where a record picks its attributes
 * through the static readers. Those readers share the small text helpers at the top, which give 0
 * or an empty list for input they cannot use, so a bad value does not stop a load.
 */
#include "data/XmlInfo.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"

namespace {

const char* skipBlanks(const char* s) {
    // The cast matters: isspace is undefined for a negative char, which bytes outside ASCII can
    // be.
    while (*s && std::isspace(static_cast<unsigned char>(*s)))
        ++s;
    return s;
}

int leadingInt(const char* s) {
    s = skipBlanks(s);
    bool negative = *s == '-';
    if (*s == '-' || *s == '+') ++s;
    int64_t value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*s)); ++s) {
        value = value * 10 + (*s - '0');
        // Stopping here keeps the 64-bit sum from overflowing however many digits follow. The
        // limit is one above INT32_MAX so that "-2147483648" still gets through; without the minus
        // the same digits are turned to 0 by the range check at the end.
        if (value > int64_t(INT32_MAX) + 1) return 0;
    }
    if (negative) value = -value;
    return value < INT32_MIN || value > INT32_MAX ? 0 : static_cast<int>(value);
}

float leadingFloat(const char* s) {
    s = skipBlanks(s);
    if (*s == '+') ++s;
    // Decimal only, as from_chars reads it: "0x10" is the 0 before the x.
    const char* digits = *s == '-' ? s + 1 : s;
    // strtof would itself take another plus or skip blanks after the one removed above, and read
    // "++5" or "+ 5" as 5; both read 0 here.
    if (*digits == '+' || std::isspace(static_cast<unsigned char>(*digits))) return 0.0f;
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) return 0.0f;
    // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
    // spoil a good number.
    errno = 0;
    char* stop = nullptr;
    float value = std::strtof(s, &stop);
    return stop == s || errno == ERANGE ? 0.0f : value;
}

std::vector<std::string> entries(const pugi::xml_attribute& attr, const std::string& separators) {
    std::vector<std::string> out;
    if (!attr) return out;
    std::string value = attr.value();
    size_t from = 0;
    while (from <= value.size()) {
        size_t at = value.find_first_of(separators, from);
        if (at == std::string::npos) at = value.size();
        // Drops empty entries: "1,,2" split at "," gives "1" and "2", and "1, 2" split at ", "
        // gives no blank entry between them.
        if (at > from) out.push_back(value.substr(from, at - from));
        from = at + 1;
    }
    return out;
}

std::vector<float> components(const pugi::xml_attribute& attr, size_t count) {
    // Sized up front so that callers can index up to count whatever the text holds. Entries fill
    // it from the front and extra ones are ignored.
    std::vector<float> out(count, 0.0f);
    auto parts = entries(attr, ", ");
    for (size_t i = 0; i < count && i < parts.size(); ++i)
        out[i] = leadingFloat(parts[i].c_str());
    return out;
}

// Far more than any record needs; a document nested deeper is not one of ours.
constexpr int kMaxDepth = 64;

// Nesting depth of the tree, walked without recursion.
int depth(const pugi::xml_node& root) {
    int deepest = 0, at = 0;
    pugi::xml_node node = root.first_child();
    while (node) {
        // `at` is the level of the current node, 1 for a child of root. Text counts as a node, so
        // <a>hi</a> has depth 2.
        deepest = std::max(deepest, ++at);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        // Climbs from a finished branch to the nearest ancestor with a sibling left; arriving at
        // root ends the walk.
        while (node && node != root && !node.next_sibling()) {
            node = node.parent();
            --at;
        }
        if (!node || node == root) break;
        node = node.next_sibling();
        // The sibling is on the same level, and the top of the loop adds one again.
        --at;
    }
    return deepest;
}

}  // namespace

XmlInfo::XmlInfo(const std::string& assetName) {
    loadAsset(assetName);
}

XmlInfo::XmlInfo(const pugi::xml_node& xml) {
    loadNode(xml);
}

void XmlInfo::loadAsset(const std::string& assetName) {
    if (assetName.empty()) return;
    auto text = eng::Resources::loadText(assetName);
    if (!text) return;
    // The document dies with this call, so Parse must copy out what it needs and keep no node
    // handles.
    pugi::xml_document doc;
    if (loadDocument(*text, doc, assetName)) Parse(doc);
}

void XmlInfo::loadNode(const pugi::xml_node& xml) {
    if (xml) Parse(xml);
}

bool XmlInfo::loadDocument(const std::string& text, pugi::xml_document& doc,
                           const std::string& what) {
    auto result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration);
    if (result && depth(doc) > kMaxDepth) {
        eng::Log::line("XmlInfo: \"" + what + "\" nests elements deeper than " +
                       std::to_string(kMaxDepth) + " levels; it is left empty");
        // The text did parse, so the tree has to be dropped for the caller to find doc empty.
        doc.reset();
        return false;
    }
    if (result) return true;
    eng::Log::line("XmlInfo: \"" + what + "\" is not readable XML (" + result.description() +
                   " at offset " + std::to_string(result.offset) + "); it is left empty");
    return false;
}

int XmlInfo::ParseInt(const pugi::xml_attribute& attr) {
    return attr ? leadingInt(attr.value()) : 0;
}

std::string XmlInfo::ParseString(const pugi::xml_attribute& attr) {
    return attr ? attr.value() : "";
}

std::vector<int> XmlInfo::ParseListInt(const pugi::xml_attribute& attr,
                                       const std::string& separators) {
    std::vector<int> out;
    // An entry without a number still adds a 0, so "3,x,5" gives 3, 0, 5 and later entries keep
    // their places.
    for (const std::string& entry : entries(attr, separators))
        out.push_back(leadingInt(entry.c_str()));
    return out;
}

float XmlInfo::ParseFloat(const pugi::xml_attribute& attr) {
    return attr ? leadingFloat(attr.value()) : 0.0f;
}

bool XmlInfo::ParseBool(const pugi::xml_attribute& attr) {
    if (!attr) return false;
    std::string word;
    for (const char* s = skipBlanks(attr.value()); *s; ++s)
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(*s)));
    while (!word.empty() && std::isspace(static_cast<unsigned char>(word.back())))
        word.pop_back();
    // Nothing but this word counts, so "1" and "yes" read false.
    return word == "true";
}

eng::Vec2 XmlInfo::ParseVector2(const pugi::xml_attribute& attr) {
    auto c = components(attr, 2);
    return {c[0], c[1]};
}

eng::Vec3 XmlInfo::ParseVector3(const pugi::xml_attribute& attr) {
    // "1 2" gives {1, 2, 0}.
    auto c = components(attr, 3);
    return {c[0], c[1], c[2]};
}

eng::Rect XmlInfo::ParseRect(const pugi::xml_attribute& attr) {
    auto c = components(attr, 4);
    return {c[0], c[1], c[2], c[3]};
}
