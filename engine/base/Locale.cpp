/*
 * Turns locale strings into English language names. Both public lookups, by environment and by
 * name, end in languageOf, which cuts the string down to its language code and searches the table;
 * they differ in what an empty input means.
 */
#include "engine/base/Locale.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace eng {

namespace {

// ISO 639 codes to the platform's English names (Serbian, Croatian and Bosnian share one).
constexpr std::pair<const char*, const char*> kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},  {"ca", "Catalan"},       {"zh", "Chinese"},       {"cs", "Czech"},
    {"da", "Danish"},     {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},
    {"fo", "Faroese"},    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},      {"he", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"}, {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},
    {"lv", "Latvian"},    {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
    {"ru", "Russian"},    {"sk", "Slovak"},        {"sl", "Slovenian"},     {"es", "Spanish"},
    {"sv", "Swedish"},    {"th", "Thai"},          {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"},
};

std::string lower(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Skips empty entries: "::de:en" gives "de". A list of nothing but colons gives "", so the caller
// moves on to the next variable.
std::string firstEntry(const std::string& list) {
    size_t from = 0;
    while (from <= list.size()) {
        size_t at = list.find(':', from);
        if (at == std::string::npos) at = list.size();
        if (at > from) return list.substr(from, at - from);
        from = at + 1;
    }
    return "";
}

std::string languageOf(const std::string& locale) {
    // "de_AT.UTF-8@euro" -> "de"; also "de-AT".
    std::string code = lower(locale.substr(0, locale.find_first_of("_-.@")));
    if (code.empty() || code == "c" || code == "posix") return "English";
    // Matches the code or the full name, both in lower case, so "de", "German" and "GERMAN" all
    // give "German".
    for (const auto& [iso, name] : kLanguages)
        if (code == iso || code == lower(name)) return name;
    return "Unknown";
}

std::string envOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    // A std::string must not be built from the null that getenv returns for an unset variable.
    return value ? value : "";
}

}  // namespace

std::string deviceLanguageFromLocale(const LocaleEnvironment& env) {
    // The first non-empty value decides even when its language is not in the table: the result is
    // then "Unknown", and later variables are not tried.
    for (const std::string& value : {firstEntry(env.language), env.lcAll, env.lcMessages, env.lang})
        if (!value.empty()) return languageOf(value);
    return "English";
}

std::string languageNamed(const std::string& name) {
    // Empty is caught here because languageOf would take it for the default locale and answer
    // "English".
    return name.empty() ? "Unknown" : languageOf(name);
}

std::string deviceLanguageFromLocale() {
    return deviceLanguageFromLocale({envOrEmpty("LANGUAGE"), envOrEmpty("LC_ALL"),
                                     envOrEmpty("LC_MESSAGES"), envOrEmpty("LANG")});
}

}  // namespace eng
