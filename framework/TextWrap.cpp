/*
 * Cuts a text into pieces that must stay whole, then fills lines with them until the next piece
 * would pass the width. The label fit repeats that wrap at falling font sizes until the line count
 * suits, and a separate helper pushes one text down clear of another. Lines are joined by newlines
 * in one string, so counting newlines counts lines.
 */
#include "framework/TextWrap.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "engine/GameObject.h"
#include "engine/TextMesh.h"
#include "framework/MLabel.h"

namespace {
bool byCharacter(const std::string& code) {
    return code == "CH" || code == "JP";
}

std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives a UTF-8 character's length: あ starts with 0xE3 and takes three
        // bytes. A stray continuation byte counts as one, so the loop still moves on.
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

// Opening punctuation never ends a line: what follows joins it.
bool opensAtEnd(const std::string& piece) {
    for (const char* m : {"（", "「", "("}) {
        const std::string mark = m;
        if (piece.size() >= mark.size() &&
            piece.compare(piece.size() - mark.size(), mark.size(), mark) == 0)
            return true;
    }
    return false;
}

// The pieces a line may break between, each with the separator that goes before it
// when it does not start a line.
struct Piece {
    std::string text;
    std::string before;
};

std::vector<Piece> pieces(const std::string& paragraph, bool perCharacter) {
    std::vector<Piece> out;
    if (perCharacter) {
        for (const std::string& ch : characters(paragraph)) {
            if (ch == " ") continue;
            // Closing punctuation never starts a line: it joins the piece before it; nor
            // does a number or a Latin word break inside.
            const bool alnum = ch.size() == 1 && std::isalnum(static_cast<unsigned char>(ch[0]));
            // The last byte is enough, as ASCII letters and digits are single bytes: 第10关 gives
            // the pieces 第, 10 and 关.
            const bool afterAlnum =
                !out.empty() && std::isalnum(static_cast<unsigned char>(out.back().text.back()));
            if (!out.empty() &&
                (closing(ch) || (alnum && afterAlnum) || opensAtEnd(out.back().text)))
                out.back().text += ch;
            else
                out.push_back({ch, ""});
        }
        return out;
    }
    size_t start = 0;
    while (start <= paragraph.size()) {
        size_t at = paragraph.find(' ', start);
        std::string word =
            paragraph.substr(start, at == std::string::npos ? std::string::npos : at - start);
        // Empty words from double, leading or trailing spaces are dropped, so a run of spaces
        // shrinks to one.
        if (!word.empty()) out.push_back({word, " "});
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}
}  // namespace

std::string wrapToWidth(const std::string& text, const std::string& code, int fontSize,
                        float width) {
    // At the text size of 100 %: a panel grows with the text size, its widths alike.
    float em = float(fontSize) / 100.0f;
    // A line that measures 8 at font size 50 counts as 8 * 0.5 = 4, which fits a width of 4.6.
    auto fits = [&](const std::string& line) {
        return eng::TextMesh::measure(line, fontSize).x * em <= width;
    };
    std::string out;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string paragraph =
            text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        std::string line;
        for (const Piece& p : pieces(paragraph, byCharacter(code))) {
            // The first piece is taken unmeasured: breaking before it would only leave a blank
            // line.
            if (line.empty()) {
                line = p.text;
                continue;
            }
            std::string longer = line + p.before + p.text;
            if (fits(longer)) {
                line = std::move(longer);
            } else {
                out += line + "\n";
                line = p.text;
            }
        }
        // Added even when empty, so a blank line in the text stays and so does a newline at its
        // end.
        out += line;
        if (nl == std::string::npos) break;
        out += "\n";
        start = nl + 1;
    }
    return out;
}

void wrapInLines(MLabel* l, const std::string& text, float width, int lines) {
    eng::TextMesh* m = l->mesh();
    l->translateThis = false;
    // Remembered once, so a later call starts from this size and not from one an earlier call
    // shrank to.
    if (l->firstSize == 0) l->firstSize = m->fontSize;
    const std::string& code = LocalizationText::GetLanguage();
    // Never smaller than can be read where it stands: at that size more lines instead.
    const int least = std::max(8, Localize::leastFontSize(*m));
    // With a first size of 20 and a least of 15 the sizes tried are 20, 18 and 16; 16 is taken
    // whatever its line count, since 14 would be below the least.
    for (int size = std::max(l->firstSize, least);; size -= 2) {
        std::string wrapped = wrapToWidth(text, code, size, width);
        int count = 1 + int(std::count(wrapped.begin(), wrapped.end(), '\n'));
        if (count <= lines || size - 2 < least) {
            m->fontSize = size;
            m->text = wrapped;
            return;
        }
    }
}

float keepBelow(const eng::TextMesh& upper, eng::TextMesh& lower, float gap) {
    if (upper.text.empty() || lower.text.empty()) return 0;
    const eng::Bounds above = upper.bounds(), b = lower.bounds();
    const bool side = b.max.x <= above.min.x || above.max.x <= b.min.x;
    // With the upper text's bottom at 1.0, the lower one's top at 1.2 and a gap of 0.1, the
    // overlap is 0.3. Zero or less means it is clear already; it is not pulled up.
    const float overlap = b.max.y + gap - above.min.y;
    if (side || overlap <= 0) return 0;
    eng::GameObject* o = lower.gameObject();
    const float perUnit = o->parent() ? std::abs(o->parent()->lossyScale().y) : 1.0f;
    if (perUnit <= 0) return 0;
    // World distance in the parent's units: 0.3 under a parent scaled by 0.5 is 0.6 here.
    o->localPosition.y -= overlap / perUnit;
    return overlap;
}
