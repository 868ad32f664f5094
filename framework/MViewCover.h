// A sprite that covers the camera's whole view at any window shape: the dim blocker of
// an overlay, so no tap reaches what lies beneath and nothing beneath stays bright.
// Fitted at its start, by every layout pass, and again when the screen or the camera
// changes.
#pragma once
#include "framework/MUIComponent.h"

class MViewCover : public eng::ComponentT<MViewCover, MUIComponent> {
  public:
    // Scaled alike on both axes, to cover the view and be cut at its edges (a picture
    // that must not look stretched), instead of stretched to it.
    bool keepShape = false;

    void OnResize() override;
    void fields(eng::FieldVisitor& v) override;
    void update() override;

  private:
    int fittedWidth_ = 0, fittedHeight_ = 0;
    float fittedSize_ = 0;  // the camera's orthographic size
};
