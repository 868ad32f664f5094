// Opens a pause object when a full-screen advert comes on screen; wired to the ad
// events by the scene data.
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "framework/NativeCallback.h"

class OnFullScreenBannerShowHandler : public eng::ComponentT<OnFullScreenBannerShowHandler> {
  public:
    eng::Ref<eng::GameObject> PauseObj;

    void awake() override;
    NATIVE_CALLBACK void onFullScreenBanner();
    void fields(eng::FieldVisitor& v) override;

  private:
    bool warnIfUnset() const;
};
