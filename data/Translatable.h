// What the label translator works on: a text, the widest its translation may be, and
// the translate-once mark. MLabel is one; the translator needs nothing else of the
// framework, which stands above it.
#pragma once
#include <string>

#include "engine/TextMesh.h"

class Translatable {
  public:
    float magikNumber = 0;  // widest the translated text may be; 0 for no limit
    bool translateThis = true;
    int firstSize = 0;  // the font size before the first fit; 0 until then
    // Breaks onto more lines where its text, shrunk to the least readable size, is still
    // wider than magikNumber (wrapped by wrap below).
    bool mayWrap = true;

    // The text; a null-reference error while there is none.
    virtual eng::TextMesh* mesh() const = 0;
    // False while the object has no text yet (a hidden label that never woke).
    virtual bool hasText() const = 0;
    // The text broken into lines no wider than `width` (the mesh's local units) at the
    // font size; unchanged where the label cannot wrap.
    virtual std::string wrap(const std::string& text, int fontSize, float width) const {
        (void)fontSize;
        (void)width;
        return text;
    }

  protected:
    ~Translatable() = default;
};
