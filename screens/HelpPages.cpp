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
    if (baseSize_ == 0) baseSize_ = mesh->fontSize;
    mesh->fontSize = baseSize_;
    const int least = Localize::leastFontSize(*mesh);
    if (wrapWidth <= 0) {
        mesh->fontSize = std::max(baseSize_, least);
        return t;
    }
    // A one-line caption too small to read grows to the least readable size, on two
    // lines at most (a row holds two); a longer one keeps its size, as the page's rows
    // have no room for more lines or taller ones.
    auto lines = [](const std::string& s) { return std::count(s.begin(), s.end(), '\n'); };
    std::string at = wrapToWidth(t, code, baseSize_, wrapWidth);
    if (least > baseSize_) {
        std::string grown = wrapToWidth(t, code, least, wrapWidth);
        if (lines(at) == 0 && lines(grown) <= 1) {
            mesh->fontSize = least;
            return grown;
        }
    }
    return at;
}

void HelpSwipe::onPointerDown() {
    downX_ = world().input.pointer().x;
    down_ = true;
}

void HelpSwipe::onPointerUp() {
    if (!down_) return;
    down_ = false;
    float dx = world().input.pointer().x - downX_;
    float scale = std::max(1.0f, float(world().screenHeight) / 720.0f);
    if (std::fabs(dx) >= minPixels * scale && onSwipe) onSwipe(dx < 0 ? -1 : 1);
}
