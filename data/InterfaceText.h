// One interface text in every language, for texts that code puts together.
#pragma once
#include <string>

struct InterfaceText {
    std::string EN, CH, DE, ES, FR, IT, JP, KO, PL, PT, RU;
    // The text for a language code; English for "EN", an unknown code or an empty text.
    const std::string& in(const std::string& code) const;
    // The same in the current language, "[enter]" turned into line breaks.
    std::string text() const;
};
