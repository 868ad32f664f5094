// The device language, as the platform reports it to the game: an English language
// name ("English", "German", "Chinese", ...), or "Unknown". On Linux it comes from the
// locale environment: the first entry of LANGUAGE, else LC_ALL, LC_MESSAGES, LANG.
#pragma once
#include <string>

namespace eng {

// The four variables that name the language, as read from the environment.
struct LocaleEnvironment {
    std::string language;    // LANGUAGE, a colon-separated list
    std::string lcAll;       // LC_ALL
    std::string lcMessages;  // LC_MESSAGES
    std::string lang;        // LANG
};

// Takes the first non-empty of the four; "C" and "POSIX" (or nothing at all) give
// "English". Any Chinese locale gives "Chinese", and pt_BR gives "Portuguese".
std::string deviceLanguageFromLocale(const LocaleEnvironment& env);
// The same for this process's environment.
std::string deviceLanguageFromLocale();
// A language asked for by name: its English name in any case ("german"), its ISO code
// ("de") or a locale ("de_AT.UTF-8") give the English name; anything else "Unknown".
std::string languageNamed(const std::string& name);

}  // namespace eng
