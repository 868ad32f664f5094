// A canvas button: a press on it and a release still over it fire onClick.
#pragma once
#include <functional>

#include "engine/Component.h"

namespace eng {

class UIButton : public ComponentT<UIButton> {
  public:
    std::function<void()> onClick;
    bool interactable = true;

    void fields(FieldVisitor& v) override;
};

}  // namespace eng
