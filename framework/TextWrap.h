// Breaks a text into lines no wider than a width, measured in the font it is drawn with
// (TextMesh::measure). Chinese and Japanese break between any two characters (the spaces
// the string table puts between their words dropped, closing punctuation kept on its
// line); every other language, Korean included, breaks at spaces. A word wider than the
// width stands alone on its line. Line breaks already in the text are kept.
#pragma once
#include <string>

class MLabel;
namespace eng {
class TextMesh;
}

std::string wrapToWidth(const std::string& text, const std::string& languageCode, int fontSize,
                        float width);

// Puts `text` on the label within `width`, at the label's first font size (or the least
// readable size where it stands, if larger), smaller only where the words cannot fit in
// `lines` lines; at the least readable size it takes more lines rather than shrink.
void wrapInLines(MLabel* l, const std::string& text, float width, int lines);

// Moves `lower` down, from where it stands, as far as it must to clear `upper` by `gap`
// world units where the two share columns; returns how far it moved (world units).
float keepBelow(const eng::TextMesh& upper, eng::TextMesh& lower, float gap);
