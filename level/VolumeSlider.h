// A volume as a slider from 0 to 100 %: a press or a drag anywhere along the bar sets the
// volume under the pointer (in steps of 1 %), applied and saved at once; the bar fills to
// it, the knob sits on it and the label says it. It sits on the bar's frame, whose
// collider takes the presses. The release clicks at the new sound
// volume, so the player hears what was chosen.
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "level/VolumeSwitch.h"

class VolumeSlider : public eng::ComponentT<VolumeSlider> {
  public:
    VolumeKind kind = VolumeKind::Sound;
    float width = 2.4f;               // the bar's length, local units
    float fillScale = 1;              // the fill's x scale at 100 %
    eng::Ref<eng::GameObject> track;  // unscaled, at the bar's middle: its local x spans it
    eng::Ref<eng::GameObject> fill;   // pivots at its left end; scaled in x to the value
    eng::Ref<eng::GameObject> knob;
    eng::Ref<eng::GameObject> percent;  // a label
    eng::Ref<eng::GameObject> button;   // the mute switch beside it, dimmed at 0

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void fields(eng::FieldVisitor& v) override;

    // Shows the current volume.
    void show();
    // The volume for a pointer at world x: 0 at the bar's left end, 1 at its right.
    float valueAt(float worldX) const;

  private:
    void setFromPointer();
};
