// An interface (canvas) text in the player's language. The text written on the object
// is the English one; each field holds the text for one other language, "[enter]"
// standing for a line break. When the object is first active its text becomes the one
// for the language the labels are translated into; an empty field keeps the English.
#pragma once
#include <string>

#include "engine/Component.h"

// One interface text in every language, for texts that code puts together.
struct InterfaceText {
    std::string EN, CH, DE, ES, FR, IT, JP, KO, PL, PT, RU;
    // The text for a language code; English for "EN", an unknown code or an empty text.
    const std::string& in(const std::string& code) const;
    // The same in the current language, "[enter]" turned into line breaks.
    std::string text() const;
};

class LocalizeText : public eng::ComponentT<LocalizeText> {
  public:
    std::string text_ch, text_de, text_es, text_fr, text_it, text_jp, text_ko, text_pl, text_pt,
        text_ru;

    void awake() override;
    void fields(eng::FieldVisitor& v) override;

    // Takes every language but English from `t` (English is the object's own text).
    void set(const InterfaceText& t);

    // The code of the language labels are translated into ("EN", "DE", ...).
    static std::string language();
    // Every "[enter]" of `text` as a line break.
    static std::string lines(std::string text);
};
