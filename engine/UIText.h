// A canvas text. With best fit the size is the largest from bestFitMin to bestFitMax
// at which the text fits its rectangle.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/TextMesh.h"

namespace eng {

class UIText : public ComponentT<UIText> {
  public:
    std::string text;
    std::string font = "default";
    int fontSize = 14;
    bool bestFit = false;
    int bestFitMin = 10, bestFitMax = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool alignByGeometry = false;
    Color color{0, 0, 0, 1};
    bool raycastTarget = true;

    // The size the text is drawn at.
    int shownFontSize() const;
    void fields(FieldVisitor& v) override;
};

}  // namespace eng
