/*
 * Hooks the first button it finds to the platform's openURL. The address is read at the press, so
 * a urlPolicy changed after start() still counts.
 */
#include "services/PolicyURL.h"

#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "engine/base/Log.h"

using namespace eng;

void PolicyURL::start() {
    auto buttons = gameObject()->getComponentsInChildren<UIButton>(true);
    if (buttons.empty()) {
        Log::line("PolicyURL: no button to open the policy with");
        return;
    }
    Ref<PolicyURL> self(this);
    buttons.front()->onClick = [self] {
        if (PolicyURL* p = self.get()) p->world().platform.openURL(p->urlPolicy);
    };
}

void PolicyURL::fields(FieldVisitor& v) {
    v.field("urlPolicy", urlPolicy);
}
