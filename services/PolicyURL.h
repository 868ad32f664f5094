// The dialog's link: the first button among its object's children (itself included)
// opens the policy document in the browser; only http and https addresses are opened.
#pragma once
#include <string>

#include "engine/Component.h"

class PolicyURL : public eng::ComponentT<PolicyURL> {
  public:
    std::string urlPolicy;

    void start() override;
    void fields(eng::FieldVisitor& v) override;
};
