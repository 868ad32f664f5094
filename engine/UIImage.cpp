/*
 * Hands the image's sprite, tint and tap flag to a visitor.
 */
#include "engine/UIImage.h"

namespace eng {

void UIImage::fields(FieldVisitor& v) {
    v.field("sprite", sprite);
    v.field("color", color);
    v.field("raycastTarget", raycastTarget);
}

}  // namespace eng
