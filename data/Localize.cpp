#include "data/Localize.h"

#include <algorithm>
#include <cmath>

#include "data/LocalizationText.h"
#include "data/Plural.h"
#include "engine/Camera.h"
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

// The label's own text is the key, so a second call would look up the translation itself. The list
// overload prevents that by testing translateThis first.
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

int Localize::leastFontSize(const TextMesh& m) {
    constexpr float kLeastPixels = 12;
    if (!World::exists()) return 0;
    World& w = World::current();
    Camera* cam = Camera::main();
    if (!cam || cam->orthographicSize <= 0 || w.screenHeight <= 0) return 0;
    // Logical pixels of one font size point.
    float perPoint = m.characterSize / 100.0f * TextMesh::textScale *
                     std::abs(m.gameObject()->lossyScale().y) * float(w.screenHeight) /
                     (2 * cam->orthographicSize) / w.input.pixelRatio();
    if (perPoint <= 0) return 0;
    return int(std::ceil(kLeastPixels / perPoint - 0.01f));
}

void Localize::shrink(Translatable* l) {
    TextMesh* m = l->mesh();
    // Nothing meant to be read is drawn smaller than can be read, whatever size it was made
    // at; a text made far smaller than that (a 1-point carrier of a shared text) is not
    // meant to be read.
    if (l->translateThis) {
        const int floor = leastFontSize(*m);
        if (m->fontSize < floor && 2 * m->fontSize >= floor) m->fontSize = floor;
    }
    if (l->magikNumber != 0 && l->translateThis) {
        // A label that cannot fit, or a negative limit, stops at the least readable size
        // (size 1 where nothing draws it yet); one made smaller keeps its size.
        const int least = std::max(1, leastFontSize(*m));
        while (measure(l) > l->magikNumber && m->fontSize > least)
            m->fontSize = std::max(least, m->fontSize - 3);
        // Held at the floor and still too wide: more lines instead.
        const bool held = least > 1 && m->fontSize == least;
        if (held && l->mayWrap && l->magikNumber > 0 && measure(l) > l->magikNumber) {
            // The same share of the text's own width, in the units wrapping measures in.
            float em = float(m->fontSize) / 100.0f;
            float own = TextMesh::measure(m->text, m->fontSize).x * em;
            m->text = l->wrap(m->text, m->fontSize, own * l->magikNumber / measure(l));
        }
    }
    l->translateThis = false;
}
