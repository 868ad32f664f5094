// The privacy-policy consent dialog. Until "policy_accept" is stored it puts a copy of
// the dialog template over the screen and freezes the game (time scale 0); the confirm
// button shows only while the check box is ticked, and confirming stores the key,
// restores the time scale that was in force and takes the dialog away for good.
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/UIButton.h"
#include "engine/UIToggle.h"

class PolicyAccept : public eng::ComponentT<PolicyAccept> {
  public:
    eng::Ref<eng::GameObject> path;  // parent of the dialog; unset: this object
    eng::Ref<eng::GameObject> policyPrefab;
    eng::Ref<eng::UIButton> yesBtn;
    eng::Ref<eng::UIToggle> toggleAccept;
    float timeScaleTemp = 1;

    void start() override;
    void fields(eng::FieldVisitor& v) override;

  private:
    eng::Ref<eng::GameObject> dialog_;
};
