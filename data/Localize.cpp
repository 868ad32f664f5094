#include "data/Localize.h"

#include "data/LocalizationText.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "framework/MLabel.h"

using namespace eng;

std::unique_ptr<Localize>& Localize::slot() {
    static std::unique_ptr<Localize> s;
    return s;
}

Localize& Localize::instance() {
    auto& s = slot();
    if (!s) {
        s.reset(new Localize());
        s->SetLanguage();
    }
    return *s;
}

void Localize::reset() {
    slot().reset();
}

void Localize::SetLanguage() {
    LocalizationText::SetLanguage(
        LocalizationText::codeForDeviceLanguage(World::current().platform.language));
}

float Localize::measure(MLabel* l) const {
    float w = l->mesh()->bounds().width();
    if (GameObject* b = Back.get()) return b->inverseTransformPoint({w, 0, 0}).x;
    return w;
}

void Localize::Translate(MLabel* l) {
    std::string t = LocalizationText::GetText(l->text());
    for (size_t at = 0; (at = t.find("\\n", at)) != std::string::npos;)
        t.replace(at, 2, "\n");
    l->text(t);
    TextMesh* m = l->mesh();
    if (l->magikNumber != 0 && l->translateThis) {
        // A label that cannot fit, or a negative limit, stops at size 1.
        while (measure(l) > l->magikNumber && m->fontSize > 1)
            m->fontSize = std::max(1, m->fontSize - 3);
    }
    l->translateThis = false;
}

void Localize::Translate(const std::vector<MLabel*>& Labels) {
    for (auto* l : Labels)
        // A hidden label that never woke may have no text yet: it waits for a later pass.
        if (l && l->translateThis && l->gameObject()->getComponent<TextMesh>()) Translate(l);
}
