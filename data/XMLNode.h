// One element of a tree read by XMLParser: a hash table from keys to values.
// "_name" holds the tag, "_text" the character data, "@attr" an attribute's value
// (a string, or true for a bare attribute in a tag closed by "/>"), and a child tag
// name the list of children of that name. Paths like "a>0>b>0>@x" walk the tree.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

class XMLNode;
class XMLNodeList;

// A value kept under a key of a node.
using XMLValue = std::variant<std::string, bool, std::shared_ptr<XMLNodeList>>;
// What a path walk reaches: nothing, a string, true, an element, or a list of elements.
using XMLObject = std::variant<std::monostate, std::string, bool, std::shared_ptr<XMLNode>,
                               std::shared_ptr<XMLNodeList>>;

class XMLNode {
  public:
    XMLNode() = default;
    XMLNode(const XMLNode&) = default;
    XMLNode& operator=(const XMLNode&) = default;
    // Takes deep trees apart without recursion, so any nesting depth is safe.
    ~XMLNode();

    // The value under `key`, or null when there is none.
    const XMLValue* find(const std::string& key) const;
    XMLValue* find(const std::string& key);
    void set(const std::string& key, XMLValue value);
    bool contains(const std::string& key) const { return _entries.count(key) != 0; }
    size_t size() const { return _entries.size(); }
    const std::unordered_map<std::string, XMLValue>& entries() const { return _entries; }

    // Walks `path` (parts separated by ">"): a key, and after a key holding a list, an
    // index into that list. A key holding anything else ends the walk at once with that
    // value, even when parts remain. Ends on the list when the path stops before its
    // index. Gives nothing (std::monostate) for a missing key and for an index that is
    // not a decimal number or not inside the list; it never throws.
    XMLObject GetObject(const std::string& path) const;
    // GetObject narrowed to an element, a list or a string; null / nullopt otherwise.
    std::shared_ptr<XMLNode> GetNode(const std::string& path) const;
    std::shared_ptr<XMLNodeList> GetNodeList(const std::string& path) const;
    std::optional<std::string> GetValue(const std::string& path) const;

  private:
    std::unordered_map<std::string, XMLValue> _entries;
};
