// Writes the trigger contacts of its object to the log, one line per enter and exit.
#pragma once
#include "engine/Component.h"

class OnColliz : public eng::ComponentT<OnColliz> {
  public:
    void onTriggerEnter(eng::BoxCollider2D* other) override;
    void onTriggerExit(eng::BoxCollider2D* other) override;
};
