// Finds the marks a text leaves when it went through an encoding that lacks some of its
// letters: a '?' or U+FFFD in place of the letter, or bytes that are not UTF-8. Spanish
// texts must also open every '!' and '?' with their inverted marks.
#pragma once
#include <string>

namespace testing_support {

// What looks lost in `text` of the language `code` ("ES", ...); "" when nothing does.
inline std::string lostCharacter(const std::string& text, const std::string& code) {
    int openBang = 0, openQuestion = 0;
    for (size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > text.size()) return "not UTF-8 at byte " + std::to_string(i);
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return "not UTF-8 at byte " + std::to_string(i);
        std::string c = text.substr(i, n);
        if (c == "\uFFFD") return "a replacement character at byte " + std::to_string(i);
        if (c == "?") {
            // A question mark ends a sentence: after a letter, before a space or the end.
            bool afterText = i > 0 && text[i - 1] != ' ' && text[i - 1] != '\n';
            std::string next = text.substr(i + 1, 2);
            bool ends = next.empty() || next[0] == ' ' || next[0] == '\n' || next == "\\n";
            if (!afterText || !ends) return "a '?' inside a word at byte " + std::to_string(i);
        }
        if (code == "ES") {
            if (c == "\u00A1") ++openBang;
            if (c == "\u00BF") ++openQuestion;
            if (c == "!" && openBang-- == 0) return "a '!' with no opening mark";
            if (c == "?" && openQuestion-- == 0) return "a '?' with no opening mark";
        }
        i += n;
    }
    return "";
}

}  // namespace testing_support
