#include "data/Localize.h"

#include "data/LocalizationText.h"
#include "data/Plural.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "engine/base/Strings.h"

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
    languageGiven = false;
}

void Localize::SetLanguage() {
    LocalizationText::SetLanguage(
        LocalizationText::codeForDeviceLanguage(World::current().platform.language));
}

float Localize::measure(const Translatable* l) const {
    float w = l->mesh()->bounds().width();
    if (GameObject* b = Back.get()) return b->inverseTransformPoint({w, 0, 0}).x;
    return w;
}

void Localize::Translate(Translatable* l) {
    TextMesh* m = l->mesh();
    m->text = replaceAll(LocalizationText::GetText(m->text), "\\n", "\n");
    shrink(l);
}

void Localize::TranslateCounted(Translatable* l, const std::string& key, long long hash,
                                std::optional<long long> dollar) {
    const std::string& code = LocalizationText::GetLanguage();
    const InterfaceText* counted = pluralText(key);
    std::string text = counted ? counted->in(code) : LocalizationText::GetText(key);
    l->mesh()->text = fillCounted(replaceAll(text, "\\n", "\n"), code, hash, dollar);
    shrink(l);
}

void Localize::Fit(Translatable* l, const std::string& text) {
    TextMesh* m = l->mesh();
    if (l->firstSize == 0) l->firstSize = m->fontSize;
    m->fontSize = l->firstSize;
    m->text = text;
    l->translateThis = true;
    shrink(l);
}

void Localize::shrink(Translatable* l) {
    TextMesh* m = l->mesh();
    if (l->magikNumber != 0 && l->translateThis) {
        // A label that cannot fit, or a negative limit, stops at size 1.
        while (measure(l) > l->magikNumber && m->fontSize > 1)
            m->fontSize = std::max(1, m->fontSize - 3);
    }
    l->translateThis = false;
}
