// Breaks a text into lines no wider than a width, measured in the font it is drawn with
// (TextMesh::measure). Chinese and Japanese break between any two characters (the spaces
// the string table puts between their words dropped, closing punctuation kept on its
// line); every other language, Korean included, breaks at spaces. A word wider than the
// width stands alone on its line. Line breaks already in the text are kept.
#pragma once
#include <string>

std::string wrapToWidth(const std::string& text, const std::string& languageCode, int fontSize,
                        float width);
