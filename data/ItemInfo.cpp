/*
 * Reads an item's five whole numbers from XML attributes, starting from a named asset or a given
 * node.
 */
#include "data/ItemInfo.h"

ItemInfo::ItemInfo(const std::string& assetName) {
    loadAsset(assetName);
}

ItemInfo::ItemInfo(const pugi::xml_node& xml) {
    loadNode(xml);
}

void ItemInfo::Parse(const pugi::xml_node& xml) {
    _x = ParseInt(xml.attribute("x"));
    _y = ParseInt(xml.attribute("y"));
    _level = ParseInt(xml.attribute("level"));
    _rows = ParseInt(xml.attribute("rows"));
    _cols = ParseInt(xml.attribute("cols"));
}
