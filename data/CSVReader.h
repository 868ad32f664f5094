// Reads a packaged tab-separated text into rows of cells. There is no quoting: a tab
// always separates cells, a line feed always ends a row, a cell ends before its first
// carriage return, and "\n" / "\t" written as two characters become a line feed / tab.
#pragma once
#include <optional>
#include <string>
#include <vector>

class CSVReader {
  public:
    using Row = std::vector<std::string>;
    using Table = std::vector<Row>;

    // Loads the text resource `assetName`; a missing resource leaves data() empty.
    explicit CSVReader(const std::string& assetName);
    // Reads `text` as if it were the content of a resource.
    static CSVReader fromText(std::string text);

    // The table; nullopt (no table at all) when the resource was missing.
    const std::optional<Table>& data() const { return _data; }

  private:
    CSVReader() = default;
    void init();

    std::string _text;
    std::optional<Table> _data;
};
