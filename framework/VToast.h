// A short message at the bottom of the screen for 2 seconds of real time, in a panel
// built at run time on its own overlay canvas. At most one toast exists; a new one
// replaces the old at once. Taps pass through it.
#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

class VToast : public eng::ComponentT<VToast> {
  public:
    static constexpr float showTime = 2.0f;
    static inline bool isShow = false;
    static inline eng::Ref<eng::GameObject> staticObj;

    // messageRu when the device language is Russian, messageEn otherwise.
    static void Show(const std::string& messageEn, const std::string& messageRu);
    static void ShowToast(const std::string& messageTxt);
};
