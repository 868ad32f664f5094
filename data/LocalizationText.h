// The built-in string table that labels are translated with: 50 keys in 11 languages,
// kept as XML text (Ltext) and read by position (declaration, root, Section, then one
// TextKey per entry with one child per language code). Only the current language's
// texts are held, under lower-cased keys; the table is built on first lookup and again
// whenever the language changes. Main thread only.
#pragma once
#include <string>
#include <unordered_map>

#include <pugixml.hpp>

class LocalizationText {
  public:
    // The XML text the table was last built from.
    static inline std::string Ltext;

    // The current language code ("EN", "DE", ...). Setting a different code rebuilds
    // the table at once; setting the same one does nothing.
    static const std::string& Language() { return _language; }
    static void Language(const std::string& value);
    static const std::string& GetLanguage() { return _language; }
    static void SetLanguage(const std::string& language) { Language(language); }

    // Lower-cased key to text, built first when it is empty.
    static const std::unordered_map<std::string, std::string>& Content();
    static const std::unordered_map<std::string, std::string>& GetContent() { return Content(); }

    // The text of `key` in any letter case (the built-in table first, then the game's
    // additions); for a key with no text, the lower-cased key
    // followed by "[", the language code and "]<(T_T)>", e.g. "bonus[EN]<(T_T)>".
    static std::string GetText(const std::string& key);

    // Rebuilds the table from the built-in text for the current language.
    static void CreateContent();
    // Adds the TextKey children of `xNode`: a key with no child for the current language
    // adds nothing; a key seen twice (in any case) holds a message saying so.
    static void AddContent(const pugi::xml_node& xNode);

    // The code for a device language as the platform names it ("German" -> "DE");
    // "EN" for any name not among the eleven, including "ChineseSimplified".
    static std::string codeForDeviceLanguage(const std::string& deviceLanguage);

    // The built-in XML text (its own source file, being long).
    static const char* builtInText();
    // The game's texts beyond the built-in keys, in the same shape.
    static const char* additionsText();
    static const char* playText();
    static const char* modesText();
    // What a screen reader is told (data/LocalizationAnnounce).
    static const char* announceText();
    static const char* leaderText();
    static const char* waysText();
    static const char* accessText();
    static const char* recordsText();
    static const char* dailyJourneyText();
    // The additions for the current language, by lower-cased key.
    static const std::unordered_map<std::string, std::string>& Additions();

    // Back to the first-use state: English, empty table. For tests and tools.
    static void reset();

  private:
    static void addTo(std::unordered_map<std::string, std::string>& into,
                      const pugi::xml_node& xNode);
    static inline std::unordered_map<std::string, std::string> _content;
    static inline std::unordered_map<std::string, std::string> _additions;
    static inline std::string _language = "EN";
};
