// The level list reader on any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/LevelsInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document doc;
    // Bytes the loader refuses are a normal outcome, not a finding, so the run just ends.
    if (!XmlInfo::loadDocument(std::string(reinterpret_cast<const char*>(data), size), doc, "fuzz"))
        return 0;
    LevelsInfo info(doc);
    for (const LevelInfo& level : *info.levels) {
        // Items and tiles may each be null, so both are checked before the walk that touches every
        // entry.
        if (level.items())
            for (const ItemInfo& item : *level.items())
                (void)item.cols();
        if (level.tiles())
            for (const auto& row : *level.tiles())
                (void)row.size();
    }
    return 0;
}
