// The label translator, made on first use for the whole run. The language is chosen
// from the device language, or the player's choice (data/PlayerChoices). A label is translated once
// (its own text is the key) and shrunk in steps of 3 points while wider than its `magikNumber`,
// but never below the least readable size: a text still too wide there is wrapped instead.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Translatable.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class Localize {
  public:
    static Localize& instance();
    // Also forgets languageGiven (for tests).
    static void reset();

    // The current scene's background; widths are measured in its local units (in world
    // units while there is none).
    eng::Ref<eng::GameObject> Back;

    // The language named on the command line or by the driver: the player's stored
    // choice does not replace it.
    static inline bool languageGiven = false;

    void SetLanguage();
    void Translate(Translatable* mLabel);
    // Each label in order whose translateThis is set. A hidden label that never woke may
    // have no text yet: it waits for a later pass.
    template <class Label>
    void Translate(const std::vector<Label*>& Labels) {
        for (Translatable* l : Labels)
            if (l && l->translateThis && l->hasText()) Translate(l);
    }
    // Translates `key` onto the label with its counts: the counted variant of the key
    // where there is one (plural forms chosen for the numbers), "#" and "$" filled in,
    // then shrunk like Translate.
    void TranslateCounted(Translatable* mLabel, const std::string& key, long long hash,
                          std::optional<long long> dollar = std::nullopt);
    // Puts a text that code made onto the label, shrunk like Translate (from the label's
    // first size, so a longer text after a shorter one fits as well).
    void Fit(Translatable* mLabel, const std::string& text);
    // The least font size at which the text is drawn 12 logical px high where it stands
    // now (its scale, the camera, the display's pixel ratio); 0 with no camera yet.
    static int leastFontSize(const eng::TextMesh& mesh);
    // Width of the label's text as Translate measures it.
    float measure(const Translatable* mLabel) const;

  private:
    Localize() = default;
    void shrink(Translatable* mLabel);
    static std::unique_ptr<Localize>& slot();
};
