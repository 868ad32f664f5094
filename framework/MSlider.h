// A horizontal bar with a value from 0 to 1 shown by cutting its fill image from the
// left; dragging on it sets the value.
#pragma once
#include <functional>

#include "framework/MUIComponent.h"

class MSlider : public eng::ComponentT<MSlider, MUIComponent> {
  public:
    using Func = std::function<void(MSlider*)>;
    Func onUpdate;
    float DefaultValue = -1;
    eng::Ref<eng::SpriteRenderer> fill;
    float fillWidth = 0, fillHeight = 0;  // texture pixels of the full fill image
    float _value = 0;

    void OnInit() override;
    float value() const { return _value; }
    void value(float v);
    void onPointerDrag() override;
    void fields(eng::FieldVisitor& v) override;

  private:
    void showWidth(float visible, float pivotX);
    std::shared_ptr<const eng::ImageInfo> fillTexture_;
    eng::Rect fillRect_{};
    float fillPpu_ = 100;
};
