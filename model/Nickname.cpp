/*
 * Checks a text by decoding it one code point at a time, refusing unwanted ones and counting the
 * rest against the limits. The count is of code points, not bytes.
 */
#include "model/Nickname.h"

#include <cstdint>

#include "engine/base/Utf8.h"

namespace model {

namespace {

// The code point at `k` of valid UTF-8, advancing `k`.
std::uint32_t next(std::string_view s, std::size_t& k) {
    unsigned char c = static_cast<unsigned char>(s[k]);
    int n = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    // The lead byte keeps its payload bits and each following byte adds six: C3 A9 gives 3, then 3
    // * 64 + 41 = 233.
    std::uint32_t cp = n == 0 ? c : n == 1 ? c & 0x1F : n == 2 ? c & 0x0F : c & 0x07;
    for (int i = 0; i < n; ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(s[++k]) & 0x3F);
    ++k;
    return cp;
}

bool printable(std::uint32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return false;  // controls
    if (cp >= 0x2028 && cp <= 0x202E) return false;             // line breaks, direction overrides
    if (cp >= 0x2066 && cp <= 0x2069) return false;             // direction isolates
    if (cp == 0xFEFF || (cp >= 0x200B && cp <= 0x200F)) return false;  // invisible marks
    return true;
}

}  // namespace

bool printableText(std::string_view t, std::size_t least, std::size_t most) {
    // Validity comes first because next() reads the following bytes without a bounds check. No
    // code point takes over four bytes, so 16 characters fit in 64.
    if (t.size() > most * 4 || !eng::validUtf8(t)) return false;
    std::size_t n = 0;
    for (std::size_t k = 0; k < t.size(); ++n)
        if (!printable(next(t, k))) return false;
    return n >= least && n <= most;
}

bool validNickname(std::string_view name) {
    return printableText(name, 2, 16);
}

}  // namespace model
