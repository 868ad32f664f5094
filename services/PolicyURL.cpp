/*
 * Gives the first button under this object a click handler that works out the policy address
 * afresh on each tap, preferring a page on disk to the configured address.
 */
#include "services/PolicyURL.h"

#include <filesystem>
#include "engine/GameObject.h"
#include "engine/UIButton.h"
#include "engine/World.h"

#include "engine/Platform.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"

using namespace eng;

void PolicyURL::start() {
    auto buttons = gameObject()->getComponentsInChildren<UIButton>(true);
    if (buttons.empty()) {
        Log::line("PolicyURL: no button to open the policy with");
        return;
    }
    // The handler reaches the component through a Ref and does nothing when get() gives null,
    // instead of relying on a bare this pointer.
    Ref<PolicyURL> self(this);
    buttons.front()->onClick = [self] {
        if (PolicyURL* p = self.get()) p->world().platform.openURL(p->address());
    };
}

std::string PolicyURL::address() const {
    // Only a plain name: the configuration cannot point the link anywhere else on disk.
    if (filePolicy.empty() || !isPageName(filePolicy)) return urlPolicy;
    const std::filesystem::path& root = Resources::root();
    for (const std::filesystem::path& at : {root / filePolicy, root / ".." / "docs" / filePolicy}) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(at, ec)) continue;
        // Resolves the "..", so /game/assets/../docs/p.html becomes /game/docs/p.html; an error
        // here moves on to the next candidate, then to urlPolicy.
        std::filesystem::path full =
            std::filesystem::weakly_canonical(std::filesystem::absolute(at, ec), ec);
        if (!ec) return fileAddress(full.string());
    }
    return urlPolicy;
}

void PolicyURL::fields(FieldVisitor& v) {
    v.field("urlPolicy", urlPolicy);
    v.field("filePolicy", filePolicy);
}
