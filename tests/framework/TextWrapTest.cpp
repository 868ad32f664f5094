// Wrapping by measured width (here the backend-free estimate: 0.55 em a Latin letter,
// 1 em a CJK or Hangul character).
#include <gtest/gtest.h>

#include "engine/TextMesh.h"
#include "framework/TextWrap.h"

namespace {

float widest(const std::string& text, int size) {
    return eng::TextMesh::estimate(text, size).x * float(size) / 100;
}

TEST(TextWrapTest, LinesStayWithinTheWidthInEachScript) {
    struct Case {
        const char* code;
        std::string text;
        float width;
        std::string want;
    } cases[] = {
        {"EN", "Tap two equal tiles to join them", 1.0f, "Tap two\nequal\ntiles to\njoin them"},
        // Korean breaks at its spaces, however few characters fit.
        {"KO", "같은 타일 두 개를 누르세요", 0.8f, "같은\n타일 두\n개를\n누르세요"},
        // Chinese and Japanese break anywhere but before closing punctuation, and the
        // table's spaces between their words go.
        {"CH", "点击 两块 相同的图块。然后", 0.8f, "点击两块\n相同的图\n块。然后"},
        {"EN", "Supercalifragilistic word", 0.5f, "Supercalifragilistic\nword"},
        {"EN", "Kept\nbreaks stay", 2.0f, "Kept\nbreaks stay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wrapToWidth(c.text, c.code, 20, c.width), c.want);
    }
}

TEST(TextWrapTest, NoWrappedLineIsWiderThanAskedUnlessOneWordIs) {
    std::string t = "Le niveau 1 donne 300 secondes, chaque suivant 5 de moins.";
    std::string w = wrapToWidth(t, "FR", 24, 2.0f);
    size_t start = 0;
    while (start <= w.size()) {
        size_t nl = w.find('\n', start);
        std::string line =
            w.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        EXPECT_LE(widest(line, 24), 2.0f) << line;
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
}

}  // namespace

// Chinese and Japanese break between characters, but never inside a number or a Latin
// word: a price stays whole.
TEST(TextWrapTest, NumbersStayWholeInTextsBrokenByCharacter) {
    const std::string text = "コインが足りず、ボム（2000）もシャッフル（3000）も買えません";
    for (float width : {1.0f, 1.5f, 2.0f, 3.2f}) {
        std::string wrapped = wrapToWidth(text, "JP", 26, width);
        EXPECT_EQ(wrapped.find("20\n00"), std::string::npos) << width;
        EXPECT_EQ(wrapped.find("2\n000"), std::string::npos) << width;
        EXPECT_EQ(wrapped.find("200\n0"), std::string::npos) << width;
        EXPECT_EQ(wrapped.find("30\n00"), std::string::npos) << width;
        EXPECT_EQ(wrapped.find("（\n"), std::string::npos) << width;  // nor an opening mark
        EXPECT_NE(wrapped.find('\n'), std::string::npos) << width;
    }
}
