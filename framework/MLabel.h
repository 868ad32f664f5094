// A text control. The text lives in the object's world-space text (added when missing);
// the label carries what the translator needs (`translateThis`, `magikNumber`) and can
// make a shadow copy of itself at its start.
#pragma once
#include <string>

#include "data/Translatable.h"
#include "engine/TextMesh.h"
#include "framework/MUIComponent.h"

class MLabel : public eng::ComponentT<MLabel, MUIComponent>, public Translatable {
  public:
    std::string L_name;  // sorting layer; empty means "Default"
    int L_order = 0;
    bool shadow = false;
    eng::Vec3 position{0, 0, 0};   // shadow offset, world units
    eng::Color color{0, 0, 0, 0};  // shadow colour
    eng::Ref<eng::GameObject> ob_shadow;
    // magikNumber and translateThis come from Translatable.

    void awake() override;
    void start() override;

    std::string text() const;
    void text(const std::string& t);
    float textSize() const;
    void textSize(float size);
    eng::Color textColor() const;
    void textColor(eng::Color c);
    std::string lname() const;
    void lname(const std::string& layer);
    int layer() const;
    void layer(int order);
    // Copies this label's text into its shadow object (found by name).
    void upText();

    eng::TextMesh* mesh() const override;
    bool hasText() const override;
    // Breaks at spaces, or between characters in Chinese and Japanese.
    std::string wrap(const std::string& text, int fontSize, float width) const override;
    void fields(eng::FieldVisitor& v) override;
};
