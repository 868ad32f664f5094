/*
 * Checks wording that depends on a count. The tests build on each other: first the category a
 * language gives a number, then the shape of the stored texts, then finished sentences, and last
 * input that holds nothing to choose. In a stored text "#" and "$" stand for two separate numbers,
 * and braces hold the forms to choose from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Plural.h"

namespace {

// The languages whose stored texts are checked. SV has its rules tested below but is not part of
// this list.
const std::vector<std::string> kCodes = {"CH", "DE", "EN", "ES", "FR", "IT",
                                         "JP", "KO", "PL", "PT", "RU"};

char letter(PluralCategory c) {
    switch (c) {
        case PluralCategory::One:
            return 'o';
        case PluralCategory::Few:
            return 'f';
        case PluralCategory::Many:
            return 'm';
        case PluralCategory::Other:
            return 't';
    }
    // No expected string contains '?', so a category outside the enum shows up as a mismatch.
    return '?';
}

}  // namespace

// o one, f few, m many, t other, for the counts below.
TEST(PluralCategory, CardinalRulesOfEveryLanguage) {
    // Letter i of each string below belongs to counts[i]. The numbers sit where rules part: in
    // Russian 21 and 101 are One but 11 and 111 are Many, while in Polish only 1 is One and 21 is
    // Many. One million is Many in Spanish, Italian, French and Portuguese.
    const long long counts[] = {0, 1, 2, 3, 5, 11, 21, 22, 25, 101, 111, 1000000};
    const std::pair<const char*, const char*> table[] = {
        {"EN",
         "tottttttttt"
         "t"},
        {"DE",
         "tottttttttt"
         "t"},
        {"ES",
         "tottttttttt"
         "m"},
        {"IT",
         "tottttttttt"
         "m"},
        {"FR",
         "oottttttttt"
         "m"},
        {"PT",
         "oottttttttt"
         "m"},
        {"RU",
         "moffmmofmom"
         "m"},
        {"PL",
         "moffmmmfmmm"
         "m"},
        {"JP",
         "ttttttttttt"
         "t"},
        {"KO",
         "ttttttttttt"
         "t"},
        {"CH",
         "ttttttttttt"
         "t"},
        {"SV",
         "tottttttttt"
         "t"},
    };
    for (auto [code, want] : table) {
        std::string got;
        for (long long n : counts)
            got += letter(pluralCategory(code, n));
        EXPECT_EQ(got, want) << code;
    }
}

// Each counted text, in each language, is a real translation whose choices list exactly
// the forms its language tells apart, and it fills in without a mark left over.
TEST(PluralText, EveryLanguageHasItsForms) {
    ASSERT_EQ(pluralKeys().size(), 2u);
    for (const std::string& key : pluralKeys()) {
        const InterfaceText* t = pluralText(key);
        ASSERT_NE(t, nullptr) << key;
        for (const std::string& code : kCodes) {
            SCOPED_TRACE(key + " " + code);
            const std::string& text = t->in(code);
            ASSERT_FALSE(text.empty());
            // A text equal to the English one would mean that a translation is absent or was
            // merely copied.
            if (code != "EN") {
                EXPECT_NE(text, t->EN);
            }
            EXPECT_NE(text.find('#'), std::string::npos);
            // The key itself tells whether the text takes a second number.
            if (key.find('$') != std::string::npos) {
                EXPECT_NE(text.find('$'), std::string::npos);
            }
            for (size_t at = 0; (at = text.find('{', at)) != std::string::npos; ++at) {
                size_t close = text.find('}', at);
                ASSERT_NE(close, std::string::npos);
                // Skips the brace, the mark and the colon: "{#:level|levels}" leaves
                // "level|levels".
                std::string forms = text.substr(at + 3, close - at - 3);
                size_t bars = 0;
                for (char c : forms)
                    bars += c == '|';
                // Bars stand between forms, so one bar means two forms. A missing or extra form
                // would make the choice disagree with the categories of the language.
                EXPECT_EQ(bars + 1, pluralForms(code).size()) << forms;
            }
            // These counts reach the different categories: 0, 1 and 2 are Many, One and Few in
            // Russian, and 1000000 is Many in French. A leftover brace, bar or mark means a choice
            // or number was not filled in.
            for (long long n : {0, 1, 2, 5, 21, 1000000}) {
                std::string filled = fillCounted(text, code, n, n);
                EXPECT_EQ(filled.find_first_of("{}|#$"), std::string::npos) << filled;
            }
        }
    }
}

TEST(PluralText, CountsPickTheirWords) {
    struct Case {
        const char* key;
        const char* code;
        // hash goes in for "#" and dollar for "$"; the keys without "$" pass 0, which leaves no
        // trace in the result.
        long long hash, dollar;
        const char* want;
    };
    // Each choice follows its own number: in Russian, 21 takes the One form of the level while 3
    // takes the Few form of the coin. Words before the number can change too, as in "Пройден 1"
    // and "Пройдено 22".
    const Case cases[] = {
        {"# levels completed", "EN", 1, 0, "1 level completed"},
        {"# levels completed", "EN", 0, 0, "0 levels completed"},
        {"# levels completed", "FR", 0, 0, "0 niveau terminé"},
        {"# levels completed", "FR", 2, 0, "2 niveaux terminés"},
        {"# levels completed", "RU", 1, 0, "Пройден 1 уровень"},
        {"# levels completed", "RU", 22, 0, "Пройдено 22 уровня"},
        {"# levels completed", "RU", 11, 0, "Пройдено 11 уровней"},
        {"# levels completed", "PL", 22, 0, "Ukończono 22 poziomy"},
        {"# levels completed", "PL", 25, 0, "Ukończono 25 poziomów"},
        {"R # l, $ p!", "EN", 1, 1, "Record\n1 level,\n1 coin!"},
        {"R # l, $ p!", "EN", 3, 250, "Record\n3 levels,\n250 coins!"},
        {"R # l, $ p!", "DE", 1, 1, "Rekord:\n1 Level,\n1 Münze!"},
        {"R # l, $ p!", "RU", 21, 3, "Рекорд\n21 уровень,\n3 монеты!"},
        {"R # l, $ p!", "ES", 1, 1000000, "¡Récord:\n1 nivel,\n1000000 de monedas!"},
        {"R # l, $ p!", "JP", 4, 900, "記録：4 ステージ\n900 コイン"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fillCounted(pluralText(c.key)->in(c.code), c.code, c.hash, c.dollar), c.want)
            << c.key << " " << c.code << " " << c.hash;
}

// Braces that are not a choice, and "$" without a number, stay as they are.
TEST(PluralText, PlainTextPassesThrough) {
    EXPECT_EQ(fillCounted("a {b} # $", "EN", 7), "a {b} 7 $");
    // The last argument is left out, so "$" has no number and its choice stays whole, while "#" in
    // the same text is still filled.
    EXPECT_EQ(fillCounted("{$:x|y} #", "EN", 2), "{$:x|y} 2");
}
