// Whether bytes from outside (a script line, a string table, a stored string) are UTF-8:
// no stray continuation bytes, overlong forms, surrogates or code points past U+10FFFF.
#pragma once
#include <string_view>

namespace eng {

bool validUtf8(std::string_view text);

}  // namespace eng
