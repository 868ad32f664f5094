/*
 * Works out the size a canvas text is drawn at, from its font size or, with best fit, from its
 * rectangle, and hands its settings to a field visitor.
 */
#include "engine/UIText.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TextMesh.h"

namespace eng {

int UIText::shownFontSize() const {
    auto scaled = [](int size) { return int(std::lround(float(size) * TextMesh::textScale)); };
    if (!bestFit) return scaled(fontSize);
    auto* rt = gameObject()->getComponent<RectTransform>();
    int top = scaled(bestFitMax), least = scaled(bestFitMin);
    if (!rt) return top;
    Rect r = rt->screenRect();
    // Measures come in ems, so 10 ems at size 20 need 200 pixels. The least size is returned
    // unmeasured, even if the text overflows.
    for (int size = top; size > least; --size) {
        Vec2 em = TextMesh::measure(text, size);
        if (em.x * size <= r.width && em.y * size <= r.height) return size;
    }
    return least;
}

void UIText::fields(FieldVisitor& v) {
    v.field("text", text);
    v.field("font", font);
    v.field("fontSize", fontSize);
    v.field("bestFit", bestFit);
    v.field("bestFitMin", bestFitMin);
    v.field("bestFitMax", bestFitMax);
    v.field("alignment", alignment);
    v.field("color", color);
    v.field("raycastTarget", raycastTarget);
}

}  // namespace eng
