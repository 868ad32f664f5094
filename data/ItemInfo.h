// One item element of an "items" level: where it stands and what it holds.
#pragma once
#include "data/XmlInfo.h"

class ItemInfo : public XmlInfo {
  public:
    ItemInfo() = default;
    explicit ItemInfo(const std::string& assetName);
    explicit ItemInfo(const pugi::xml_node& xml);

    // Reads the attributes "x", "y", "level", "rows" and "cols".
    void Parse(const pugi::xml_node& xml) override;

    int x() const { return _x; }
    int y() const { return _y; }
    int level() const { return _level; }
    int rows() const { return _rows; }
    int cols() const { return _cols; }

  private:
    int _x = 0, _y = 0, _level = 0, _rows = 0, _cols = 0;
};
