// The label translator, made on first use for the whole run. The language is chosen
// once from the device language. A label is translated once (its own text is the key)
// and shrunk in steps of 3 points while wider than its `magikNumber`.
#pragma once
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"

class MLabel;

class Localize {
  public:
    static Localize& instance();
    static void reset();

    // The current scene's background; widths are measured in its local units (in world
    // units while there is none).
    eng::Ref<eng::GameObject> Back;

    void SetLanguage();
    void Translate(MLabel* mLabel);
    void Translate(const std::vector<MLabel*>& Labels);
    // Width of the label's text as Translate measures it.
    float measure(MLabel* mLabel) const;

  private:
    Localize() = default;
    static std::unique_ptr<Localize>& slot();
};
