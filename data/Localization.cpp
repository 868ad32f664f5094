#include "data/Localization.h"

void Localization::setDictionary(const std::optional<CSVReader::Table>& rows) {
    if (rows)
        setDictionary(*rows);
    else
        _table.clear();
}

void Localization::setDictionary(const CSVReader::Table& rows) {
    _table.clear();
    for (const CSVReader::Row& row : rows) {
        if (row.empty() || row[KEY].empty() || row[KEY] == "KEY") continue;
        _table.emplace(row[KEY], row);
    }
}

void Localization::setLanguage(int column) {
    _column = column;
}

int Localization::getLanguage() {
    return _column;
}

std::string Localization::getText(const std::string& key) {
    auto it = _table.find(key);
    if (it == _table.end() || _column < 0) return key;
    const CSVReader::Row& row = it->second;
    if (static_cast<size_t>(_column) >= row.size() || row[_column].empty()) return key;
    return row[_column];
}

size_t Localization::size() {
    return _table.size();
}
