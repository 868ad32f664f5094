// CSVReader on any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/CSVReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto reader = CSVReader::fromText(std::string(reinterpret_cast<const char*>(data), size));
    if (!reader.data() || reader.data()->empty()) __builtin_trap();  // text always gives rows
    return 0;
}
