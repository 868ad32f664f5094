/*
 * Picks one language's text by its code, falling back to English.
 */
#include "data/InterfaceText.h"

#include <utility>

#include "data/LocalizeText.h"

// The result refers to a member, so it must not outlive this object.
const std::string& InterfaceText::in(const std::string& code) const {
    const std::pair<const char*, const std::string*> all[] = {
        {"CH", &CH}, {"DE", &DE}, {"ES", &ES}, {"FR", &FR}, {"IT", &IT},
        {"JP", &JP}, {"KO", &KO}, {"PL", &PL}, {"PT", &PT}, {"RU", &RU},
    };
    for (const auto& [c, t] : all)
        if (code == c && !t->empty()) return *t;
    return EN;
}

std::string InterfaceText::text() const {
    return LocalizeText::lines(in(LocalizeText::language()));
}
