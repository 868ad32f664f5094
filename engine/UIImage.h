// A canvas image: a sprite (or a plain rectangle without one) tinted by colour.
#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Sprite.h"

namespace eng {

class UIImage : public ComponentT<UIImage> {
  public:
    std::shared_ptr<const Sprite> sprite;
    Color color = Color::white();
    bool raycastTarget = true;  // takes taps

    void fields(FieldVisitor& v) override;
};

}  // namespace eng
