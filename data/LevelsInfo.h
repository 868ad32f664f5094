// The level list "xml/levels", read once when the app starts. By position: the
// document's second child node is the root element (the first is the declaration),
// the root's first child is the level container, and each element in it is a level.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/LevelInfo.h"
#include "data/XmlInfo.h"

class LevelsInfo : public XmlInfo {
  public:
    LevelsInfo() = default;
    explicit LevelsInfo(const std::string& assetName);
    explicit LevelsInfo(const pugi::xml_node& xml);

    // Reads the levels of the document `xml`; an empty list when the root or the level
    // container is not where it should be.
    void Parse(const pugi::xml_node& xml) override;

    // In file order; nullopt when the resource is missing or not XML.
    std::optional<std::vector<LevelInfo>> levels;
};
