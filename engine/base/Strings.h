// Small text helpers shared by the readers and the labels.
#pragma once
#include <string>
#include <string_view>

namespace eng {

// `text` with every `from` (left to right, not overlapping) replaced by `to`. Builds a
// new string: GCC 12 misreads replace() in a loop as an overlapping copy.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace eng
