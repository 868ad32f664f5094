// A canvas check box: a click flips isOn, shows or hides its check mark and reports the
// new value.
#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace eng {

class UIToggle : public ComponentT<UIToggle> {
  public:
    bool interactable = true;
    Ref<GameObject> graphic;  // the check mark
    std::function<void(bool)> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void onEnable() override;
    void start() override { onEnable(); }  // the mark may be set after it woke
    void fields(FieldVisitor& v) override;

  private:
    bool isOn_ = false;
};

}  // namespace eng
