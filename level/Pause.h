// The pause overlay of the game screen: while it is shown the time scale is 0. Its
// buttons switch sound and music, resume, go to the menu (the game saved when the
// overlay opened is continued later) or start a new game; Escape resumes.
#pragma once
#include "framework/MScene.h"

class Pause : public eng::ComponentT<Pause, MScene> {
  public:
    eng::Ref<eng::GameObject> pauselayer;

    void onEnable() override;
    void onDisable() override;
    void InitGui() override;
    void update() override;
    bool ticksOnDemand() const override { return true; }  // the back key only
    void fields(eng::FieldVisitor& v) override;
};
