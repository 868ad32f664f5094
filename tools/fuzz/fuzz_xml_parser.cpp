// XMLParser on any bytes; the first line is also walked as a path.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/XMLParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    XMLParser parser;
    auto root = parser.Parse(text);
    std::string path = text.substr(0, text.find('\n'));
    (void)root->GetObject(path);
    (void)root->GetNode(path);
    (void)root->GetNodeList(path);
    (void)root->GetValue(path + ">_text");
    return 0;
}
