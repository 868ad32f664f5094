// A button that fires only if the finger is still on it when lifted: a press marks it,
// leaving unmarks it, coming back marks it again. No colour change on press. While the
// pointer is over it after a press, `onOver` is called on every frame; leaving calls
// `onExit`.
#pragma once
#include "framework/MButton.h"

class But_click : public eng::ComponentT<But_click, MButton> {
  public:
    bool on_click = false;
    bool on_over = false;

    void update() override;
    void onPointerDown() override;
    void onPointerEnter() override;
    void onPointerExit() override;
    void onPointerUp() override;
    void onDisable() override;
    void fields(eng::FieldVisitor& v) override;

  private:
    bool pointerOver_ = false;
};
