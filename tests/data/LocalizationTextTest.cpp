/*
 * Checks LocalizationText, a static table that holds the texts of one language at a time, filled
 * from XML built into the program. A test chooses a language by code, looks texts up by key and
 * compares them with the lists kept here; kEnglish also fixes the order and number of the built-in
 * keys. Lookups do not fail on a bad key but return a marked text, so many checks search for those
 * marks. The table outlives a test, and the fixture resets it on both sides of each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/LocalizationText.h"
#include "engine/base/Locale.h"
#include "tests/support/LostCharacters.h"

namespace {

// The order is that of the children in each built-in entry: the table test compares whole
// sequences, so a language in the wrong place fails as much as a missing one.
const std::vector<std::string> kCodes = {"CH", "DE", "EN", "ES", "FR", "IT",
                                         "JP", "KO", "PL", "PT", "RU"};

// Every key in table order with its English text.
const std::vector<std::pair<std::string, std::string>> kEnglish = {
    {"Settings", "Settings"},
    {"Pause", "Pause"},
    {"Help", "Help"},
    {"Levels", "Levels"},
    {"Choose the level", "Choose the level"},
    {"Best Time", "Best Time"},
    {"Timer", "Timer"},
    {"Best Score", "Best Score"},
    {"New Game", "New Game"},
    {"Best Result", "Best Result"},
    {"New Record!", "New Record!"},
    {"Record", "Record"},
    {"Time", "Time"},
    {"Time:$", "Time: $"},
    {"Question", "Question"},
    {"Score", "Score"},
    {"Score:$", "Score: $"},
    {"Your score", "Your score"},
    {"You Lose!", "You Lose!"},
    {"Try again!", "Try again!"},
    {"You win!", "You win!"},
    {"Game Over", "Game Over"},
    {"Correct!", "Correct!"},
    {"False!", "False!"},
    {"Correct answer", "Correct answer"},
    {"More info", "More info"},
    {"Rules", "Rules"},
    {"Level", "Level"},
    {"Level $", "Level $"},
    {"Mistakes:$", "Mistakes:$"},
    {"Mistakes", "Mistakes"},
    {"Complete", "Complete"},
    {"Fails", "Fails"},
    {"Moves", "Moves"},
    {"Select Level", "Select Level"},
    {"Choose your mode", "Choose your mode"},
    {"Easy", "Easy"},
    {"Medium", "Medium"},
    {"Hard", "Hard"},
    {"Newcomer", "Newcomer"},
    {"Master", "Master"},
    {"No records!", "No records!"},
    {"Hint", "Hint"},
    {"Level # completed!", "Level # completed!"},
    {"# levels completed", "# levels completed"},
    {"text help", "Match pictures. Clear the whole board before time runs out!"},
    {"R # l, $ p!", "Record\\n# levels,\\n$ points!"},
    {"Combo \u0445#", "Combo \u0445#"},
    {"Congratulations!", "Congratulations!"},
    {"No possible moves!", "No possible moves!"},
};

class LocalizationTextTest : public ::testing::Test {
  protected:
    // A reset afterwards alone would not do: LanguageChangeRebuildsAtOnce expects an empty table
    // at its start, whatever ran before it.
    void SetUp() override { LocalizationText::reset(); }
    void TearDown() override { LocalizationText::reset(); }
};

// Counts bytes, which is exact for '#' and '$' even in UTF-8 text, since bytes below 0x80 do not
// occur inside longer characters.
size_t countOf(const std::string& text, char c) {
    return std::count(text.begin(), text.end(), c);
}

// Splits at a written backslash and n, not at a real line break. The rest after the last separator
// is added even when empty, so two separators give three lines and an empty text gives one empty
// line.
std::vector<std::string> splitEscapedLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    // The step of 2 is the length of the separator. When the search fails, from still marks the
    // start of the last line.
    for (size_t at; (at = text.find("\\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

TEST_F(LocalizationTextTest, BuiltInTableHasEveryKeyInEveryLanguageInOrder) {
    pugi::xml_document doc;
    // By default pugixml drops the declaration. Without the extra flag the first child would be
    // the Localization element, and the step to its next sibling below would find nothing.
    ASSERT_TRUE(doc.load_string(LocalizationText::builtInText(),
                                pugi::parse_default | pugi::parse_declaration));
    EXPECT_EQ(doc.first_child().type(), pugi::node_declaration);
    pugi::xml_node section = doc.first_child().next_sibling().first_child();
    EXPECT_STREQ(doc.first_child().next_sibling().name(), "Localization");
    EXPECT_STREQ(section.name(), "Section");

    size_t n = 0;
    for (pugi::xml_node entry : section.children()) {
        // Stops before a surplus entry would index past kEnglish. Too few entries are caught by
        // the count after the loop.
        ASSERT_LT(n, kEnglish.size());
        EXPECT_STREQ(entry.name(), "TextKey");
        EXPECT_EQ(entry.attribute("name").value(), kEnglish[n].first);
        std::vector<std::string> codes;
        for (pugi::xml_node text : entry.children()) {
            codes.push_back(text.name());
            EXPECT_STRNE(text.text().get(), "") << kEnglish[n].first << " " << text.name();
        }
        EXPECT_EQ(codes, kCodes) << kEnglish[n].first;
        ++n;
    }
    EXPECT_EQ(n, kEnglish.size());
}

// The game's texts beyond the fixed keys read in every language, without joining the
// built-in table.
TEST_F(LocalizationTextTest, AdditionsReadInEveryLanguageBesideTheTable) {
    for (const char* code : {"EN", "CH", "DE", "ES", "FR", "IT", "JP", "KO", "PL", "PT", "RU"}) {
        LocalizationText::Language(code);
        for (const char* key :
             {"Only boards that can be cleared", "This board can no longer be cleared"}) {
            // A key without a text comes back with the mark <(T_T)>, so finding no mark shows that
            // the text exists.
            std::string text = LocalizationText::GetText(key);
            EXPECT_EQ(text.find("<(T_T)>"), std::string::npos) << code << " " << key;
            EXPECT_FALSE(text.empty());
            // An English text may equal its key; in another language that would mean it was left
            // untranslated.
            if (std::string(code) != "EN") {
                EXPECT_NE(text, key) << code;
            }
        }
        // Checked after both lookups, so it also shows that looking an addition up does not insert
        // it into Content().
        EXPECT_EQ(LocalizationText::Content().size(), kEnglish.size()) << code;
    }
}

TEST_F(LocalizationTextTest, EnglishTexts) {
    for (const auto& [key, text] : kEnglish)
        EXPECT_EQ(LocalizationText::GetText(key), text);
    // GetText leaves the escapes as they are written; turning them into lines is up to the caller.
    auto lines = splitEscapedLines(LocalizationText::GetText("R # l, $ p!"));
    EXPECT_EQ(lines, (std::vector<std::string>{"Record", "# levels,", "$ points!"}));
}

TEST_F(LocalizationTextTest, EveryLanguageHasEveryTextWithItsPlaceholders) {
    for (const std::string& code : kCodes) {
        LocalizationText::SetLanguage(code);
        EXPECT_EQ(LocalizationText::Content().size(), kEnglish.size()) << code;
        for (const auto& [key, english] : kEnglish) {
            std::string text = LocalizationText::GetText(key);
            SCOPED_TRACE(code + " " + key + ": " + text);
            EXPECT_EQ(text.find("<(T_T)>"), std::string::npos);
            // These words belong to the message that a key found twice gives in place of its text.
            EXPECT_EQ(text.find("multiple times"), std::string::npos);
            EXPECT_EQ(countOf(text, '#'), countOf(english, '#'));
            EXPECT_EQ(countOf(text, '$'), countOf(english, '$'));
        }
    }
}

TEST_F(LocalizationTextTest, RecordLineInEveryLanguage) {
    // The number of lines depends on the language: Portuguese has one escaped break, the others
    // two. In Japanese the # ends the first line instead of starting the second.
    const std::pair<const char*, const char*> expected[] = {
        {"EN", "Record\\n# levels,\\n$ points!"},
        {"DE", "Der Rekord ist\\n# Ebenen,\\n$ Punkte"},
        {"FR", "Record\\n# niveaux,\\n$ points!"},
        {"IT", "Record\\n# livelli,\\n$ punti!"},
        {"PL", "Rekord\\n# poziomu,\\n$ punktów!"},
        {"PT", "# níveis record,\\n$ pontos!"},
        {"RU", "Текущий рекорд\\n# уровней,\\n$ очков!"},
        {"KO", "기록은\\n# 수준,\\n$ 포인트!"},
        {"CH", "纪录:\\n#级别，\\n$分！"},
        {"JP", "記録：#\\nのステージ、\\n点数：$！"},
        {"ES", "¡Récord es\\n# niveles,\\n$ puntos!"},
    };
    for (const auto& [code, text] : expected) {
        LocalizationText::SetLanguage(code);
        // The key is asked for with a small r although the table writes a capital one, so this
        // also relies on lookups ignoring case.
        EXPECT_EQ(LocalizationText::GetText("r # l, $ p!"), text) << code;
    }
}

TEST_F(LocalizationTextTest, NoLetterIsLostInAnyLanguage) {
    for (const std::string& code : kCodes) {
        LocalizationText::SetLanguage(code);
        for (const auto& [key, english] : kEnglish) {
            std::string text = LocalizationText::GetText(key);
            // An empty result means that nothing was lost; the text is printed as well, because
            // the code alone would not show which one failed.
            EXPECT_EQ(testing_support::lostCharacter(text, code), "") << code << " " << text;
        }
    }
}

TEST_F(LocalizationTextTest, LostCharactersAreFound) {
    const struct {
        const char* text;
        const char* code;
        bool lost;
    } cases[] = {
        {"?Record es\\n# niveles", "ES", true},
        {"R?cord", "FR", true},
        {"Record\\n$ puntos!", "ES", true},  // the opening mark is missing
        {"Qu\u00e9 tal?", "ES", true},
        {"caf\xE9", "FR", true},
        {"\uFFFDxito", "ES", true},
        {"What now?", "EN", false},
        {"Ready?\\nGo!", "EN", false},
        {"\u00bfListo?", "ES", false},
        {"\u00a1R\u00e9cord es\\n# niveles,\\n$ puntos!", "ES", false},
    };
    // Compares only whether something was found, not which character is reported.
    for (const auto& c : cases)
        EXPECT_EQ(testing_support::lostCharacter(c.text, c.code) != "", c.lost) << c.text;
}

TEST_F(LocalizationTextTest, ChineseAndJapaneseHelpIsSpacedForWrapping) {
    for (const char* code : {"CH", "JP"}) {
        LocalizationText::SetLanguage(code);
        std::string help = LocalizationText::GetText("text help");
        SCOPED_TRACE(code + (": " + help));
        // Characters and single spaces alternate: c, ' ', c, ' ', ..., c.
        std::vector<std::string> pieces;
        size_t from = 0;
        for (size_t at; (at = help.find(' ', from)) != std::string::npos; from = at + 1)
            pieces.push_back(help.substr(from, at - from));
        pieces.push_back(help.substr(from));
        // A help text without spaces would be a single piece, so this fails early if the spacing
        // is gone altogether.
        EXPECT_GT(pieces.size(), 10u);
        for (const std::string& p : pieces) {
            // An empty piece would come from two spaces in a row or from a space at either end.
            ASSERT_FALSE(p.empty());
            unsigned char lead = static_cast<unsigned char>(p[0]);
            // The first byte of a UTF-8 character gives its length: an ideograph starting with
            // 0xE4 is below 0xF0 and takes three bytes. A longer piece holds at least two
            // characters with no space to wrap at.
            size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            EXPECT_EQ(p.size(), length) << p;
        }
    }
}

TEST_F(LocalizationTextTest, DeviceLanguageChoosesTheTable) {
    LocalizationText::SetLanguage(LocalizationText::codeForDeviceLanguage("German"));
    for (const char* key : {"Settings", "settings", "SETTINGS", "sEtTiNgS"})
        EXPECT_EQ(LocalizationText::GetText(key), "Einstellungen") << key;
    EXPECT_EQ(LocalizationText::GetText("New Game"), "Neues Spiel");
    // A missing key comes back in lower case, followed by the current code in brackets and the
    // mark.
    EXPECT_EQ(LocalizationText::GetText("Bonus"), "bonus[DE]<(T_T)>");

    // Swedish is not among the eleven, so everything is English.
    eng::LocaleEnvironment swedish;
    // The other settings stay empty, so this one decides: it gives "Swedish", which
    // codeForDeviceLanguage then maps to "EN".
    swedish.lang = "sv_SE.UTF-8";
    LocalizationText::SetLanguage(
        LocalizationText::codeForDeviceLanguage(eng::deviceLanguageFromLocale(swedish)));
    EXPECT_EQ(LocalizationText::GetLanguage(), "EN");
    for (const auto& [key, text] : kEnglish)
        EXPECT_EQ(LocalizationText::GetText(key), text);
    EXPECT_EQ(LocalizationText::GetText("Bonus"), "bonus[EN]<(T_T)>");
    // Keys are matched in any case, Cyrillic letters too.
    EXPECT_EQ(LocalizationText::GetText("COMBO \u0425#"), "Combo \u0445#");
}

TEST_F(LocalizationTextTest, DeviceLanguageNames) {
    // Names are matched exactly, case included, so "german" falls back to EN like a language that
    // has no table. Keys, in contrast, ignore case.
    const std::pair<const char*, const char*> cases[] = {
        {"English", "EN"},
        {"German", "DE"},
        {"Russian", "RU"},
        {"French", "FR"},
        {"Chinese", "CH"},
        {"Japanese", "JP"},
        {"Polish", "PL"},
        {"Korean", "KO"},
        {"Spanish", "ES"},
        {"Portuguese", "PT"},
        {"Italian", "IT"},
        {"ChineseSimplified", "EN"},
        {"ChineseTraditional", "EN"},
        {"Swedish", "EN"},
        {"german", "EN"},
        {"Unknown", "EN"},
        {"", "EN"},
    };
    for (const auto& [name, code] : cases)
        EXPECT_EQ(LocalizationText::codeForDeviceLanguage(name), code) << name;
}

TEST_F(LocalizationTextTest, EntriesAreReadOnlyForTheCurrentLanguage) {
    pugi::xml_document doc;
    // With English current, the entries cover a key repeated in another case, a text only in
    // German, an empty text, prefixed element names and an element that is not a TextKey.
    ASSERT_TRUE(doc.load_string(R"(<Section>
        <TextKey name="Play"><DE>Spielen</DE><EN>Play</EN></TextKey>
        <TextKey name="PLAY"><EN>Go</EN></TextKey>
        <TextKey name="German only"><DE>Nur Deutsch</DE></TextKey>
        <TextKey name="Blank"><EN></EN></TextKey>
        <loc:TextKey name="Prefixed"><loc:EN>With <b>a</b> prefix</loc:EN></loc:TextKey>
        <Other name="Skipped"><EN>No</EN></Other>
      </Section>)"));
    LocalizationText::AddContent(doc.first_child());

    // "Play" and "PLAY" fall on the same lower-case key, and the lookup then gives this message
    // instead of either text.
    EXPECT_EQ(LocalizationText::GetText("Play"),
              "play has been found multiple times in the XML allowed only once!");
    EXPECT_EQ(LocalizationText::GetText("German only"), "german only[EN]<(T_T)>");
    // An empty text has its own message, distinct from the mark for a text that the current
    // language lacks.
    EXPECT_EQ(LocalizationText::GetText("Blank"), "No Text for blank found");
    // The prefix is ignored on both elements, and the text inside nested tags is joined: "With ",
    // "a" and " prefix".
    EXPECT_EQ(LocalizationText::GetText("Prefixed"), "With a prefix");
    EXPECT_EQ(LocalizationText::GetText("Skipped"), "skipped[EN]<(T_T)>");
}

TEST_F(LocalizationTextTest, LanguageChangeRebuildsAtOnce) {
    EXPECT_TRUE(LocalizationText::Ltext.empty());  // English waits for the first lookup
    LocalizationText::Language("RU");
    // Looks at the table directly, because a GetText call here could fill it and hide whether
    // Language() had done so.
    EXPECT_FALSE(LocalizationText::Ltext.empty());
    // Content() is keyed in lower case, so at() needs "pause" where GetText would take either
    // form.
    EXPECT_EQ(LocalizationText::Content().at("pause"), "Пауза");
    // An unknown code is kept, not replaced by EN: no entry has a text for it, so the lookup
    // returns the marked key. The fallback to English is made in codeForDeviceLanguage.
    LocalizationText::Language("Klingon");
    EXPECT_EQ(LocalizationText::GetText("Pause"), "pause[Klingon]<(T_T)>");
}

}  // namespace
