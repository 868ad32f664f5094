/*
 * Stores an element's values by key and resolves paths through nested elements. GetObject does the
 * walking, alternating between a key looked up in a node and an index into the list found there;
 * the typed getters call it and keep the result only if it has their kind. Nodes and lists are
 * held by shared pointers, so what a getter returns stays alive after the tree is gone.
 */
#include "data/XMLNode.h"

#include <charconv>
#include <vector>

#include "data/XMLNodeList.h"

namespace {

// Empty parts are kept and the result has at least one part: "a>0" gives "a" and "0", and an empty
// path gives one empty key.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        size_t at = path.find('>', from);
        if (at == std::string::npos) {
            parts.push_back(path.substr(from));
            return parts;
        }
        parts.push_back(path.substr(from, at - from));
        from = at + 1;
    }
}

// A list index written in decimal, blanks around it allowed; nullopt for anything else.
std::optional<size_t> parseIndex(const std::string& part) {
    size_t first = part.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    size_t last = part.find_last_not_of(" \t");
    const char* begin = part.data() + first;
    const char* end = part.data() + last + 1;
    // One leading plus is accepted, so " +2 " gives 2. The test for an empty rest must come before
    // the next character is read.
    if (*begin == '+') ++begin;
    if (begin == end || *begin == '-') return std::nullopt;
    size_t value = 0;
    auto [stop, ec] = std::from_chars(begin, end, value);
    // Rejects numbers too large for size_t, and trailing characters as in "1a".
    if (ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

// Child lists are moved into a work list instead of being freed in place. Emptied this way, a node
// has no lists left when its own destructor runs, so destructor calls do not nest with the depth
// of the tree.
XMLNode::~XMLNode() {
    std::vector<std::shared_ptr<XMLNodeList>> pending;
    auto takeLists = [&pending](XMLNode& node) {
        for (auto& [key, value] : node._entries)
            if (auto* list = std::get_if<std::shared_ptr<XMLNodeList>>(&value))
                if (*list) pending.push_back(std::move(*list));
    };
    takeLists(*this);
    while (!pending.empty()) {
        auto list = std::move(pending.back());
        pending.pop_back();
        // A list or node still held elsewhere is taken apart when its last holder lets go.
        if (list.use_count() != 1) continue;
        // A node dies at the end of its turn in this loop, so its lists must be taken out before
        // that.
        while (auto node = list->Pop())
            if (node.use_count() == 1) takeLists(*node);
    }
}

const XMLValue* XMLNode::find(const std::string& key) const {
    auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second;
}

XMLValue* XMLNode::find(const std::string& key) {
    auto it = _entries.find(key);
    return it == _entries.end() ? nullptr : &it->second;
}

void XMLNode::set(const std::string& key, XMLValue value) {
    _entries[key] = std::move(value);
}

XMLObject XMLNode::GetObject(const std::string& path) const {
    const XMLNode* node = this;
    std::shared_ptr<XMLNode> reached;
    std::shared_ptr<XMLNodeList> list;
    bool expectIndex = false;
    // For "a>0>@x", "a" finds a list, "0" picks its first element, and "@x" is looked up in that
    // element and returned.
    for (const std::string& part : splitPath(path)) {
        if (!expectIndex) {
            const XMLValue* value = node->find(part);
            if (!value) return std::monostate{};
            if (auto* l = std::get_if<std::shared_ptr<XMLNodeList>>(value)) {
                if (!*l) return std::monostate{};
                list = *l;
                expectIndex = true;
                continue;
            }
            if (auto* s = std::get_if<std::string>(value)) return *s;
            return std::get<bool>(*value);
        }
        auto index = parseIndex(part);
        if (!index) return std::monostate{};
        // Holding the element in a shared pointer keeps the raw node pointer valid for the next
        // key.
        reached = list->at(*index);
        if (!reached) return std::monostate{};
        node = reached.get();
        expectIndex = false;
    }
    if (expectIndex) return list;
    // Reached only when the last part was an index that found an element, so the result is not
    // null.
    return reached;
}

std::shared_ptr<XMLNode> XMLNode::GetNode(const std::string& path) const {
    auto found = GetObject(path);
    auto* node = std::get_if<std::shared_ptr<XMLNode>>(&found);
    return node ? *node : nullptr;
}

std::shared_ptr<XMLNodeList> XMLNode::GetNodeList(const std::string& path) const {
    auto found = GetObject(path);
    auto* list = std::get_if<std::shared_ptr<XMLNodeList>>(&found);
    return list ? *list : nullptr;
}

std::optional<std::string> XMLNode::GetValue(const std::string& path) const {
    auto found = GetObject(path);
    auto* text = std::get_if<std::string>(&found);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}
