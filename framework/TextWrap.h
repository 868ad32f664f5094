// Breaks a text into lines no wider than a width, measured in the font it is drawn with
// (TextMesh::measure). Chinese and Japanese break between any two characters (the spaces
// the string table puts between their words dropped, closing punctuation kept on its
// line); every other language, Korean included, breaks at spaces. A word wider than the
// width stands alone on its line. Line breaks already in the text are kept.
#pragma once
#include <string>

class MLabel;

std::string wrapToWidth(const std::string& text, const std::string& languageCode, int fontSize,
                        float width);

// Puts `text` on the label in at most `lines` lines within `width`, at the label's first
// font size, smaller only where the words cannot fit so many lines (not below 8).
void wrapInLines(MLabel* l, const std::string& text, float width, int lines);
