// What a leaderboard takes as a player's nickname: one rule for the device that sends it
// and the server that stores it.
#pragma once
#include <cstddef>
#include <string_view>

namespace model {

// Valid UTF-8 of `least` to `most` characters, none a control, a line break, a direction
// override or isolate, or an invisible mark.
bool printableText(std::string_view text, std::size_t least, std::size_t most);
// 2 to 16 such characters.
bool validNickname(std::string_view name);

}  // namespace model
