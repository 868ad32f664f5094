/*
 * Fits best-fitting canvas texts to their rectangles. Each pass of fit() asks CanvasTextsSeen
 * whether anything changed, raises the least sizes, lets wrapToPlace choose the line breaks, then
 * records the result. The record must follow the wrapping: stale() takes a text that differs from
 * the recorded one as newly given, so unrecorded wrapped lines would become the next source.
 */
#include "framework/CanvasTextFit.h"

#include <algorithm>
#include <cmath>

#include "data/LocalizationText.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TextMesh.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "engine/base/Strings.h"
#include "framework/TextWrap.h"

using namespace eng;

bool wrapToPlace(UIText& t, const std::string& source) {
    auto* rt = t.gameObject()->getComponent<RectTransform>();
    // Without a rectangle or a source there is nothing to fit: the text stays as it is and counts
    // as fitting.
    if (!rt || source.empty()) return true;
    const Rect r = rt->screenRect();
    const std::string one = replaceAll(source, "\n", " ");
    const std::string& code = LocalizationText::GetLanguage();
    // Sizes are compared at the player's text scale: 12 at a scale of 1.5 is tried as 18.
    auto scaled = [](int size) { return int(std::lround(float(size) * TextMesh::textScale)); };
    const int top = scaled(t.bestFitMax), low = scaled(t.bestFitMin);
    auto fits = [&](const std::string& lines, int size) {
        Vec2 em = TextMesh::measure(lines, size);
        return em.x * float(size) <= r.width && em.y * float(size) <= r.height;
    };
    if (fits(source, low)) {
        t.text = source;
        return true;
    }
    // The first size that fits from the top down is the largest. The caller must keep bestFitMax
    // at or above bestFitMin, or the loop never runs and the text is not set.
    for (int size = top; size >= low; --size) {
        // wrapToWidth measures a line as its width in ems times a hundredth of the size.
        std::string lines = wrapToWidth(one, code, size, r.width / 100.0f);
        if (fits(lines, size) || size == low) t.text = lines;
        if (fits(lines, size)) return true;
    }
    return false;
}

bool CanvasTextsSeen::stale(const World& w, const std::vector<UIText*>& texts) {
    const float ratio = w.input.pixelRatio();
    // A differing count sets `changed` at once, which also keeps the loop from indexing past
    // shown_.
    bool changed = texts.size() != shown_.size();
    for (size_t i = 0; !changed && i < texts.size(); ++i)
        changed = texts[i]->text != shown_[i];
    if (seen_ && !changed && w.screenWidth == width_ && w.screenHeight == height_ &&
        ratio == ratio_ && TextMesh::textScale == scale_)
        return false;
    seen_ = true;
    width_ = w.screenWidth;
    height_ = w.screenHeight;
    ratio_ = ratio;
    scale_ = TextMesh::textScale;
    newSet_ = texts.size() != given_.size();
    if (newSet_) {
        // With both lists emptied, the loop below takes each non-empty text as given.
        given_.assign(texts.size(), "");
        shown_.assign(texts.size(), "");
    }
    // A text other than the one last put here is a new one (its language came, say).
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i]->text != shown_[i]) given_[i] = texts[i]->text;
    return true;
}

void CanvasTextsSeen::fitted(const std::vector<UIText*>& texts) {
    for (size_t i = 0; i < texts.size() && i < shown_.size(); ++i)
        shown_[i] = texts[i]->text;
}

void CanvasTextFit::fit() {
    World& w = world();
    const float ratio = w.input.pixelRatio();
    auto texts = gameObject()->getComponentsInChildren<UIText>(true);
    if (!seen_.stale(w, texts)) return;
    if (seen_.newSet()) {
        baseMin_.clear();
        for (UIText* t : texts)
            baseMin_.push_back(t->bestFitMin);
    }
    // Canvas sizes are in the window's pixels: 12 logical px are more of them on a dense
    // display.
    const int least = std::max(1, int(std::ceil(kLeastPixels * ratio - 0.01f)));
    for (size_t i = 0; i < texts.size(); ++i) {
        UIText& t = *texts[i];
        if (t.bestFit) {
            // Starts from the size as made, not the one raised last time, so the minimum can fall
            // again when the ratio drops from 2 to 1.
            t.bestFitMin = std::max(baseMin_[i], least);
            t.bestFitMax = std::max(t.bestFitMax, t.bestFitMin);
            wrapToPlace(t, seen_.given(i));
        }
    }
    seen_.fitted(texts);
}
