// The game's contact with advertising: a banner for the whole run and an interstitial
// at screen transitions out of the level-end and pause overlays, at most once per
// cool-down. Screens only call SceneLoading().
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

class AdmobController : public eng::ComponentT<AdmobController> {
  public:
    static inline eng::Ref<AdmobController> instance;
    bool timeout = true;

    // A screen transition: shows an interstitial when the cool-down allows. Without a
    // controller in the run there is nothing to show.
    static void SceneLoading();
    virtual void Show() {}
};
