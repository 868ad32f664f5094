/*
 * Keeps nodes in a vector under shared ownership: Pop hands over the list's share, while at()
 * returns a further one.
 */
#include "data/XMLNodeList.h"

size_t XMLNodeList::Push(std::shared_ptr<XMLNode> item) {
    _items.push_back(std::move(item));
    return _items.size();
}

std::shared_ptr<XMLNode> XMLNodeList::Pop() {
    if (_items.empty()) return nullptr;
    auto last = std::move(_items.back());
    _items.pop_back();
    return last;
}

std::shared_ptr<XMLNode> XMLNodeList::at(size_t index) const {
    return index < _items.size() ? _items[index] : nullptr;
}
