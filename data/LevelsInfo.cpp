/*
 * Turns the level list document into level records, walking down by position and building one
 * record from each element node.
 */
#include "data/LevelsInfo.h"

LevelsInfo::LevelsInfo(const std::string& assetName) {
    loadAsset(assetName);
}

LevelsInfo::LevelsInfo(const pugi::xml_node& xml) {
    loadNode(xml);
}

void LevelsInfo::Parse(const pugi::xml_node& xml) {
    levels.emplace();
    // pugixml lets a null node pass along this chain, so a missing step ends in an empty loop.
    pugi::xml_node container = xml.first_child().next_sibling().first_child();
    for (const pugi::xml_node& level : container.children())
        if (level.type() == pugi::node_element) levels->emplace_back(level);
}
