// One level element of the level list. Its type says what else it carries: "items"
// levels hold an item container as their first child, "tiles" levels hold one row
// element per board row whose "data" lists the row's numbers. Other content is not read.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/ItemInfo.h"
#include "data/XmlInfo.h"

class LevelInfo : public XmlInfo {
  public:
    static constexpr const char* TYPE_SIMPLE = "simple";
    static constexpr const char* TYPE_ITEMS = "items";
    static constexpr const char* TYPE_TILES = "tiles";

    // A new record is "simple" until parsed.
    LevelInfo() = default;
    explicit LevelInfo(const std::string& assetName);
    explicit LevelInfo(const pugi::xml_node& xml);

    // Reads the attributes; a missing "type" reads "", with neither items nor tiles.
    void Parse(const pugi::xml_node& xml) override;

    int id() const { return _id; }
    const std::string& type() const { return _type; }
    int types() const { return _types; }
    int repeats() const { return _repeats; }
    int width() const { return _width; }
    int height() const { return _height; }
    // Present only for an "items" level (possibly empty).
    const std::optional<std::vector<ItemInfo>>& items() const { return _items; }
    // Present only for a "tiles" level: one list per row element.
    const std::optional<std::vector<std::vector<int>>>& tiles() const { return _tiles; }

  private:
    void parseItems(const pugi::xml_node& xml);
    void parseTiles(const pugi::xml_node& xml);

    int _id = 0;
    std::string _type = TYPE_SIMPLE;
    int _types = 0, _repeats = 0, _width = 0, _height = 0;
    std::optional<std::vector<ItemInfo>> _items;
    std::optional<std::vector<std::vector<int>>> _tiles;
};
