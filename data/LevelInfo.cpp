/*
 * Fills one level record from XML. Both constructors hand their source to a loader of the base
 * class, and Parse reads the shared attributes first, then lets the type pick at most one of the
 * two content readers.
 */
#include "data/LevelInfo.h"

LevelInfo::LevelInfo(const std::string& assetName) {
    loadAsset(assetName);
}

LevelInfo::LevelInfo(const pugi::xml_node& xml) {
    loadNode(xml);
}

void LevelInfo::Parse(const pugi::xml_node& xml) {
    _id = ParseInt(xml.attribute("id"));
    _types = ParseInt(xml.attribute("types"));
    _repeats = ParseInt(xml.attribute("repeats"));
    _width = ParseInt(xml.attribute("width"));
    _height = ParseInt(xml.attribute("height"));
    _type = ParseString(xml.attribute("type"));
    if (_type == TYPE_ITEMS)
        parseItems(xml);
    else if (_type == TYPE_TILES)
        parseTiles(xml);
}

// Text between elements is not an item or a row.
void LevelInfo::parseItems(const pugi::xml_node& xml) {
    // A fresh list each time, so parsing again does not append. A level without a child ends up
    // with an empty list, because pugixml gives a null node no children.
    _items.emplace();
    for (const pugi::xml_node& item : xml.first_child().children())
        if (item.type() == pugi::node_element) _items->emplace_back(item);
}

void LevelInfo::parseTiles(const pugi::xml_node& xml) {
    // Rows are stored as they come; their number and length are not compared with the width and
    // height attributes.
    _tiles.emplace();
    for (const pugi::xml_node& row : xml.children())
        if (row.type() == pugi::node_element)
            _tiles->push_back(ParseListInt(row.attribute("data")));
}
