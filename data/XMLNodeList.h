// An ordered list of XML element nodes: the children of one name under a parent, or
// the parser's stack of open elements. Reading past the end gives null, never a fault.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

class XMLNode;

class XMLNodeList {
  public:
    // Appends a node and returns the new count.
    size_t Push(std::shared_ptr<XMLNode> item);
    // Removes the last node and returns it; null when the list is empty.
    std::shared_ptr<XMLNode> Pop();

    // The node at `index`; null when the index is past the end.
    std::shared_ptr<XMLNode> at(size_t index) const;
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

  private:
    std::vector<std::shared_ptr<XMLNode>> _items;
};
