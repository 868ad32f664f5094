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

namespace {
bool cjk(const std::string& code) {
    return code == "CH" || code == "JP";
}

// Code points of a UTF-8 text, each kept as its bytes.
std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        out.push_back(s.substr(i, len));
        i += len;
    }
    return out;
}

bool closing(const std::string& ch) {
    static const char* marks[] = {"。", "，", "、", "！", "？", "：", "；", "）", "」",
                                  "…",  "!",  "?",  ".",  ",",  ":",  ";",  ")"};
    for (const char* m : marks)
        if (ch == m) return true;
    return false;
}
}  // namespace

std::string wrapHelp(const std::string& text, const std::string& code, int width) {
    if (!cjk(code)) return Menu::createQuestionString(text, width);
    std::string out;
    int count = 0;
    for (const std::string& ch : characters(text)) {
        if (ch == " ") continue;
        if (ch == "\n") {
            out += ch;
            count = 0;
            continue;
        }
        // A full line breaks before the next character, unless that one closes a clause.
        if (count >= width && !closing(ch)) {
            out += "\n";
            count = 0;
        }
        out += ch;
        ++count;
    }
    return out;
}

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
