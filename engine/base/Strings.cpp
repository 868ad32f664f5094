/*
 * Builds the result from the pieces between matches, in one pass, so replaced text is not searched
 * again.
 */
#include "engine/base/Strings.h"

namespace eng {

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern would match without moving `start` on, and the loop would never end.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t at; (at = text.find(from, start)) != std::string_view::npos;
         start = at + from.size()) {
        out.append(text.substr(start, at - start));
        out.append(to);
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace eng
