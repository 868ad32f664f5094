/*
 * Keeps the rows of the string table in a map by key and answers lookups from the current language
 * column. Loading replaces the whole map and gathers faulty rows into a single log line; a lookup
 * that finds no text hands back its key. Table and column are static, so one dictionary and one
 * language serve the whole program.
 */
#include "data/Localization.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace {
// The columns a full row has: TW is the last index, 13, so 14 with the key column.
constexpr size_t kColumns = Localization::TW + 1;

// A key fit for the log: bytes that are not UTF-8 become "?".
std::string sanitized(const std::string& key) {
    // Once a key fails the check, all its bytes from 0x80 up are replaced, including those of
    // well-formed characters.
    if (eng::validUtf8(key)) return key;
    std::string out;
    for (char c : key)
        out += static_cast<unsigned char>(c) < 0x80 ? c : '?';
    return out;
}
}  // namespace

void Localization::setDictionary(const std::optional<CSVReader::Table>& rows) {
    if (rows)
        setDictionary(*rows);
    else
        _table.clear();
}

void Localization::setDictionary(const CSVReader::Table& rows) {
    _table.clear();
    // Rows that are short or not UTF-8 are still used; the log says which they are.
    std::string first;
    // Counts faulty rows, not faults: a row gets one problem at most, and being short goes before
    // bad UTF-8.
    int problems = 0;
    for (size_t n = 0; n < rows.size(); ++n) {
        const CSVReader::Row& row = rows[n];
        // The test for an empty row has to come first, since the others read its key cell.
        if (row.empty() || row[KEY].empty() || row[KEY] == "KEY") continue;
        // emplace does nothing when the key is already there, which keeps the first row. The later
        // row is still checked below.
        _table.emplace(row[KEY], row);
        std::string problem;
        if (row.size() < kColumns)
            problem = "has " + std::to_string(row.size()) + " of " + std::to_string(kColumns) +
                      " columns";
        for (const std::string& cell : row)
            if (problem.empty() && !eng::validUtf8(cell)) problem = "is not valid UTF-8";
        if (problem.empty()) continue;
        if (problems++ == 0)
            first =
                "line " + std::to_string(n + 1) + " (\"" + sanitized(row[KEY]) + "\") " + problem;
    }
    // One line for the whole load: with 3 faulty rows it describes the first and adds "and 2 more
    // lines".
    if (problems > 0)
        eng::Log::line(
            "Localization: \"xml/localisation\" " + first +
            (problems > 1 ? " (and " + std::to_string(problems - 1) + " more lines)" : ""));
}

void Localization::setLanguage(int column) {
    _column = column;
}

int Localization::getLanguage() {
    return _column;
}

std::string Localization::getText(const std::string& key) {
    auto it = _table.find(key);
    // A negative column must be caught here, before the cast below would turn it into a huge
    // index.
    if (it == _table.end() || _column < 0) return key;
    const CSVReader::Row& row = it->second;
    // A short row is legal: with 5 cells and column 7 the key is returned instead of reading past
    // the end.
    if (static_cast<size_t>(_column) >= row.size() || row[_column].empty()) return key;
    return row[_column];
}

size_t Localization::size() {
    return _table.size();
}
