// The string-table reader on any bytes read as XML, by position and from the top.
#include <cstddef>
#include <cstdint>

#include "data/LocalizationText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document doc;
    doc.load_buffer(data, size, pugi::parse_default | pugi::parse_declaration);
    LocalizationText::reset();
    LocalizationText::AddContent(doc.first_child().next_sibling().first_child());
    LocalizationText::AddContent(doc.first_child());
    // Only look up what was read: an empty table would rebuild from the built-in text.
    if (!LocalizationText::Content().empty()) (void)LocalizationText::GetText("Settings");
    return 0;
}
