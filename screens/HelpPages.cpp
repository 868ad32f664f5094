#include "screens/HelpPages.h"

#include <cmath>
#include <vector>

#include "data/LocalizationText.h"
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
    if (wrapWidth <= 0) return t;
    auto* mesh = gameObject()->getComponent<TextMesh>();
    return wrapToWidth(t, code, mesh ? mesh->fontSize : 40, wrapWidth);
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
