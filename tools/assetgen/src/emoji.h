// Colour emoji from the Noto Color Emoji font, turned into our float images.
#pragma once
#include <string>

#include "raster.h"

namespace ag {

// Renders one emoji at the font's only bitmap strike (109 pt, about 136 x 128 px).
Image renderEmoji(const std::string& utf8);
// Trims the emoji to its visible pixels and scales it so its larger side is `size` px.
Image fitEmoji(const Image& emoji, int size);
void closeEmojiFont();

}  // namespace ag
