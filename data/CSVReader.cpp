/*
 * Turns a text into a table by splitting it at line feeds and then at tabs, and cleans each cell
 * afterwards. Both constructing paths end in init().
 */
#include "data/CSVReader.h"

#include "engine/base/Resources.h"

namespace {

// Splits at every `sep`; empty pieces are kept.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> pieces;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(sep, from);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(from));
            return pieces;
        }
        pieces.push_back(text.substr(from, at - from));
        from = at + 1;
    }
}

// Continues after the inserted text, so a replacement is not searched again. The searched text
// must not be empty.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

}  // namespace

CSVReader::CSVReader(const std::string& assetName) {
    if (auto text = eng::Resources::loadText(assetName)) {
        _text = std::move(*text);
        init();
    }
}

CSVReader CSVReader::fromText(std::string text) {
    CSVReader reader;
    reader._text = std::move(text);
    reader.init();
    return reader;
}

void CSVReader::init() {
    // Even an empty text gets a table, with one row of one empty cell; a final line feed likewise
    // adds such a row.
    _data.emplace();
    for (const std::string& line : split(_text, '\n')) {
        Row& row = _data->emplace_back();
        for (std::string cell : split(line, '\t')) {
            for (size_t at; (at = cell.rfind('\n')) != std::string::npos;)
                cell.resize(at);
            // Cuts at the last carriage return until none is left: "a\rb\rc" becomes "a\rb", then
            // "a".
            for (size_t at; (at = cell.rfind('\r')) != std::string::npos;)
                cell.resize(at);
            row.push_back(std::move(cell));
        }
    }
    // Escapes are replaced only after splitting, so they can't create new rows or cells.
    for (Row& row : *_data)
        for (std::string& cell : row) {
            replaceAll(cell, "\\n", "\n");
            replaceAll(cell, "\\t", "\t");
        }
}
