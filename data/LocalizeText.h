// An interface (canvas) text in the player's language. The text written on the object
// is the English one; each field holds the text for one other language, "[enter]"
// standing for a line break. When the object is first active its text becomes the one
// for the language the labels are translated into; an empty field keeps the English.
#pragma once
#include <string>

#include "data/InterfaceText.h"
#include "engine/Component.h"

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
