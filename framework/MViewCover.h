// A sprite that covers the camera's whole view at any window shape: the dim blocker of
// an overlay, so no tap reaches what lies beneath and nothing beneath stays bright.
// Fitted at its start and by every layout pass (the relayout runs on each size change).
#pragma once
#include "framework/MUIComponent.h"

class MViewCover : public eng::ComponentT<MViewCover, MUIComponent> {
  public:
    // Scaled alike on both axes, to cover the view and be cut at its edges (a picture
    // that must not look stretched), instead of stretched to it.
    bool keepShape = false;

    void OnResize() override;
    void fields(eng::FieldVisitor& v) override;
};
