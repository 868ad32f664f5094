// The tab-separated string table "xml/localisation": one row per key, column 0 the
// key, then one column per language in the order of the constants below. The app
// loads it once at start-up; the labels themselves are translated by LocalizationText.
#pragma once
#include <optional>
#include <string>
#include <unordered_map>

#include "data/CSVReader.h"

class Localization {
  public:
    static constexpr int KEY = 0, RU = 1, EN = 2, IT = 3, ES = 4, PO = 5, JP = 6, CN = 7, DE = 8,
                         FR = 9, KR = 10, BR = 11, PL = 12, TW = 13;

    // Replaces the table with `rows`. Rows with an empty key and the column legend (a
    // row whose key is "KEY") are skipped; of two rows with one key the first is kept.
    // No rows (a missing resource) leaves the table empty.
    static void setDictionary(const std::optional<CSVReader::Table>& rows);
    static void setDictionary(const CSVReader::Table& rows);

    // The language column used by getText; EN until set.
    static void setLanguage(int column);
    static int getLanguage();

    // The text of `key` (exact case) in the current column; the key itself when the key
    // is not in the table or its cell in that column is missing or empty.
    static std::string getText(const std::string& key);
    static size_t size();

  private:
    static inline std::unordered_map<std::string, CSVReader::Row> _table;
    static inline int _column = EN;
};
