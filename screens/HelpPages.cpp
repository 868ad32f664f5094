/*
 * Prepares the help pages' captions and reads the swipe that turns them. compose() picks the text,
 * settles the font size and only then wraps, since the line breaks depend on that size.
 * spaceCaptions() works on the lines as they stand, so it belongs after the captions have their
 * composed text.
 */
#include "screens/HelpPages.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "engine/TextMesh.h"
#include "engine/World.h"
#include "engine/base/Strings.h"
#include "framework/TextWrap.h"
#include "screens/Menu.h"

using namespace eng;

std::string HelpText::compose(const std::string& code) const {
    std::string t = text ? text->in(code) : LocalizationText::GetText(key);
    t = replaceAll(t, "\\n", "\n");
    t = replaceAll(t, "#", std::to_string(count));
    auto* mesh = gameObject()->getComponent<TextMesh>();
    if (!mesh) return wrapWidth > 0 ? wrapToWidth(t, code, 40, wrapWidth) : t;
    // The first size seen is kept, and later calls start from it, so composing again in another
    // language never builds on an already raised size.
    if (baseSize_ == 0) baseSize_ = mesh->fontSize;
    mesh->fontSize = baseSize_;
    const int least = Localize::leastFontSize(*mesh);
    if (wrapWidth <= 0) {
        mesh->fontSize = std::max(baseSize_, least);
        return t;
    }
    // Never smaller than can be read: a caption drawn too small grows to the least
    // readable size and takes the lines it needs (the page's rows make room).
    mesh->fontSize = std::max(baseSize_, least);
    return wrapToWidth(t, code, mesh->fontSize, wrapWidth);
}

void spaceCaptions(GameObject* page) {
    std::vector<TextMesh*> captions;
    for (HelpText* t : page->getComponentsInChildren<HelpText>(true))
        if (t->wrapWidth > 0)
            if (auto* m = t->gameObject()->getComponent<TextMesh>()) captions.push_back(m);
    // Sorted from the top down, so each caption is in its final place before the one below is
    // measured against it.
    std::sort(captions.begin(), captions.end(), [](TextMesh* a, TextMesh* b) {
        return a->gameObject()->localPosition.y > b->gameObject()->localPosition.y;
    });
    constexpr float kGap = 0.04f;  // world units between two captions
    for (size_t k = 1; k < captions.size(); ++k)
        keepBelow(*captions[k - 1], *captions[k], kGap);
}

void HelpSwipe::onPointerDown() {
    downX_ = world().input.pointer().x;
    down_ = true;
}

void HelpSwipe::onPointerUp() {
    if (!down_) return;
    down_ = false;
    float dx = world().input.pointer().x - downX_;
    // The distance grows with screens taller than 720: at a height of 1440 the scale is 2 and 60
    // pixels become 120. Lower screens keep 60.
    float scale = std::max(1.0f, float(world().screenHeight) / 720.0f);
    if (std::fabs(dx) >= minPixels * scale && onSwipe) onSwipe(dx < 0 ? -1 : 1);
}
