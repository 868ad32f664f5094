/*
 * Decodes each sequence to its code point and stops at the first malformed one; empty text is
 * valid.
 */
#include "engine/base/Utf8.h"

namespace eng {

bool validUtf8(std::string_view text) {
    auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned c = *p++;
        if (c < 0x80) continue;
        int more;
        unsigned cp, min;
        // `min` is the lowest code point that needs this many bytes: C0 80 decodes to 0, below
        // 0x80, and is refused.
        if ((c & 0xe0) == 0xc0) {
            more = 1, cp = c & 0x1f, min = 0x80;
        } else if ((c & 0xf0) == 0xe0) {
            more = 2, cp = c & 0x0f, min = 0x800;
        } else if ((c & 0xf8) == 0xf0) {
            more = 3, cp = c & 0x07, min = 0x10000;
        } else {
            return false;
        }
        // Checked before the continuation bytes are read, so a character cut off at the end fails.
        if (end - p < more) return false;
        for (int i = 0; i < more; ++i, ++p) {
            if ((*p & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (*p & 0x3f);
        }
        if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
    }
    return true;
}

}  // namespace eng
