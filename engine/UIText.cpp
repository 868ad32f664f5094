/*
 * Works out the size a text is drawn at and lists its fields for a visitor.
 */
#include "engine/UIText.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TextMesh.h"

namespace eng {

int UIText::shownFontSize() const {
    if (!bestFit) return fontSize;
    auto* rt = gameObject()->getComponent<RectTransform>();
    if (!rt) return bestFitMax;
    Rect r = rt->screenRect();
    // Going down from the top, the first fit is the largest. measure answers in ems, so 3 em at
    // size 20 need a width of 60. bestFitMin is returned unmeasured, even if the text overflows at
    // it.
    for (int size = bestFitMax; size > bestFitMin; --size) {
        Vec2 em = TextMesh::measure(text, size);
        if (em.x * size <= r.width && em.y * size <= r.height) return size;
    }
    return bestFitMin;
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
