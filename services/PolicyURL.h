// The dialog's link: the first button among its object's children (itself included)
// opens the policy document in the browser: the page shipped with the game's data when
// it is there (`filePolicy`, a name looked up in the data folder, then in the docs
// folder beside it, as in a source tree), else `urlPolicy`.
#pragma once
#include <string>

#include "engine/Component.h"

class PolicyURL : public eng::ComponentT<PolicyURL> {
  public:
    std::string urlPolicy;
    std::string filePolicy;

    // The address the link opens.
    std::string address() const;

    void start() override;
    void fields(eng::FieldVisitor& v) override;
};
