// The second XML string table, read with the game's own XMLParser when it is made:
// the strings from the text resource "loc", the language from "defaultlanguage". No
// screen uses it; the labels are translated from the built-in table.
//
// "loc" has the built-in table's shape, any number of Sections:
//   <Localization><Section>
//     <TextKey name="Settings"><DE>Einstellungen</DE><RU>Настройки</RU></TextKey>
//   </Section></Localization>
// "defaultlanguage" holds one language code ("DE"); white space and letter case do not
// matter. A missing resource leaves the table empty or the language "EN".
#pragma once
#include <string>
#include <unordered_map>

class Localizator {
  public:
    Localizator();

    // The language read from "defaultlanguage".
    const std::string& defaultLanguage() const { return _defaultLanguage; }
    // The language GetText answers in; the default language until set.
    const std::string& language() const { return _language; }
    void setLanguage(const std::string& code) { _language = code; }

    // The text of `key` (exact case) in the current language, else in the default
    // language, else the key itself. "\n" written as two characters is a line break;
    // the five XML entities are decoded.
    std::string GetText(const std::string& key) const;
    // Keys read from "loc".
    size_t size() const { return _texts.size(); }

  private:
    // Key to language code to text.
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> _texts;
    std::string _defaultLanguage = "EN";
    std::string _language = "EN";
};
