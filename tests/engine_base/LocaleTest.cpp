/*
 * Checks how locale settings and requested names become a language name. The first two tests run
 * tables of plain values through deviceLanguageFromLocale and languageNamed. The last lets the
 * lookup read the process's real variables, so it saves them, sets its own and puts the old ones
 * back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "engine/base/Locale.h"

namespace {

TEST(Locale, NamesTheLanguageOfTheFirstVariableSet) {
    struct Case {
        eng::LocaleEnvironment env;
        const char* language;
    };
    // Columns run from strongest to weakest and the first that is not empty decides: ja_JP.UTF-8
    // beats ko_KR and de. C counts as set and means English, so it hides a weaker de_DE. An
    // unrecognised code is Unknown, yet nothing set at all is English.
    const Case cases[] = {
        {{"", "", "", "de_DE.UTF-8"}, "German"},
        {{"fr_FR:en_GB", "de_DE", "de_DE", "de_DE"}, "French"},
        {{":ru", "", "", "de"}, "Russian"},
        {{"", "ja_JP.UTF-8", "ko_KR", "de"}, "Japanese"},
        {{"", "", "ko_KR.UTF-8", "de"}, "Korean"},
        {{"", "", "", "zh_CN.UTF-8"}, "Chinese"},
        {{"", "", "", "zh_TW.UTF-8"}, "Chinese"},
        {{"zh_HK", "", "", ""}, "Chinese"},
        {{"", "", "", "zh"}, "Chinese"},
        {{"", "", "", "pt_BR.UTF-8"}, "Portuguese"},
        {{"", "", "", "pt_PT"}, "Portuguese"},
        {{"", "", "", "es-ES"}, "Spanish"},
        {{"", "", "", "it_IT@euro"}, "Italian"},
        {{"", "", "", "pl_PL.ISO-8859-2"}, "Polish"},
        {{"", "", "", "en_GB.UTF-8"}, "English"},
        {{"", "", "", "sv_SE.UTF-8"}, "Swedish"},
        {{"", "", "", "nl_NL"}, "Dutch"},
        {{"", "", "", "tr_TR"}, "Turkish"},
        {{"", "", "", "nb_NO"}, "Norwegian"},
        {{"", "", "", "German"}, "German"},
        {{"", "C", "", "de_DE"}, "English"},
        {{"", "", "POSIX", ""}, "English"},
        {{"", "", "", "C.UTF-8"}, "English"},
        {{"", "", "", ""}, "English"},
        {{"", "", "", "xx_YY"}, "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env.language + "|" + c.env.lcAll + "|" + c.env.lcMessages + "|" +
                     c.env.lang);
        EXPECT_EQ(eng::deviceLanguageFromLocale(c.env), c.language);
    }
}

// What --lang takes: a name in any case, a code or a locale.
TEST(Locale, NamesALanguageAskedForByNameOrCode) {
    // An empty request is Unknown, whereas an empty environment above is English.
    const std::pair<const char*, const char*> cases[] = {
        {"German", "German"},
        {"german", "German"},
        {"de", "German"},
        {"DE", "German"},
        {"ja_JP.UTF-8", "Japanese"},
        {"pt-BR", "Portuguese"},
        {"zh", "Chinese"},
        {"SerboCroatian", "SerboCroatian"},
        {"en", "English"},
        {"Klingon", "Unknown"},
        {"xx", "Unknown"},
        {"", "Unknown"},
    };
    for (auto [asked, language] : cases)
        EXPECT_EQ(eng::languageNamed(asked), language) << asked;
}

TEST(Locale, ReadsTheProcessEnvironment) {
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved[4];
    // Tells an unset variable from one set to an empty string, since saved is empty for both.
    bool had[4];
    for (int i = 0; i < 4; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        saved[i] = v ? v : "";
    }
    // Blanks the two stronger variables so the machine's own values cannot win over LC_MESSAGES.
    setenv("LANGUAGE", "", 1);
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "ru_RU.UTF-8", 1);
    setenv("LANG", "en_US.UTF-8", 1);
    // EXPECT rather than ASSERT, so a failure still reaches the restore loop.
    EXPECT_EQ(eng::deviceLanguageFromLocale(), "Russian");
    for (int i = 0; i < 4; ++i) {
        if (had[i])
            setenv(names[i], saved[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

}  // namespace
