/*
 * Checks the tab-separated string table behind Localization, where the key selects the row and the
 * current language selects the column. One test uses a small table with deliberate gaps; the other
 * compares the shipped table, row by row, with the XML text built into LocalizationText. The
 * dictionary and the language are static, so they outlive a test and the fixture has to reset
 * them.
 */
#include <gtest/gtest.h>

#include "data/Localization.h"
#include "data/LocalizationText.h"
#include "engine/base/Strings.h"
#include "tests/support/LostCharacters.h"
#include "tests/support/TempAssets.h"

namespace {

class LocalizationTest : public ::testing::Test {
  protected:
    // The first test ends with language -1 and the second with TW and the full table. Without this
    // reset the check for EN at the start of the first test would depend on the order of the
    // tests.
    void TearDown() override {
        Localization::setDictionary(CSVReader::Table{});
        Localization::setLanguage(Localization::EN);
        LocalizationText::reset();
    }
};

TEST_F(LocalizationTest, LooksUpTheCurrentColumnAndFallsBackToTheKey) {
    auto reader = CSVReader::fromText(
        "KEY\tRU\tEN\tIT\tES\tPO\tJP\tCN\tDE\n"
        "Pause\tПауза\tPause\tPausa\tPausa\tPausa\tポーズ\t暂停\tPause\n"
        "Hint\tПодсказка\tHint\n"
        "Help\t\tHelp\n"
        "Pause\tignored\tignored\n"
        "\n");
    Localization::setDictionary(reader.data());
    // Six lines give three entries: the legend, the repeated "Pause" and the blank line do not
    // count.
    EXPECT_EQ(Localization::size(), 3u);
    EXPECT_EQ(Localization::getLanguage(), Localization::EN);
    EXPECT_EQ(Localization::getText("Pause"), "Pause");
    EXPECT_EQ(Localization::getText("KEY"), "KEY");  // the legend row is not an entry

    Localization::setLanguage(Localization::RU);
    // Also shows that the first of two equal keys wins, since the later row has "ignored" in this
    // column.
    EXPECT_EQ(Localization::getText("Pause"), "Пауза");
    EXPECT_EQ(Localization::getText("Help"), "Help");    // empty cell
    EXPECT_EQ(Localization::getText("pause"), "pause");  // keys are exact
    Localization::setLanguage(Localization::DE);
    EXPECT_EQ(Localization::getText("Hint"), "Hint");  // short row
    // An index that names no column must lead to the key, not to a read in front of the row.
    Localization::setLanguage(-1);
    EXPECT_EQ(Localization::getText("Pause"), "Pause");

    Localization::setDictionary(std::nullopt);
    EXPECT_EQ(Localization::size(), 0u);
}

// The column of the shipped table that holds each language of the built-in one.
const std::pair<int, const char*> kSameTexts[] = {
    {Localization::RU, "RU"}, {Localization::EN, "EN"}, {Localization::IT, "IT"},
    {Localization::ES, "ES"}, {Localization::PO, "PT"}, {Localization::JP, "JP"},
    {Localization::CN, "CH"}, {Localization::DE, "DE"}, {Localization::FR, "FR"},
    {Localization::KR, "KO"}, {Localization::BR, "PT"}, {Localization::PL, "PL"},
};

TEST_F(LocalizationTest, ShippedTableMatchesTheBuiltInOne) {
    eng::Resources::setRoot(testing_support::shippedAssets());
    CSVReader reader("xml/localisation");
    ASSERT_TRUE(reader.data());
    CSVReader::Table rows = *reader.data();
    // Reading keeps the text after the final line feed as a row with one empty cell. It has to go
    // before the count of 51, which is the legend plus 50 texts.
    if (rows.back() == CSVReader::Row{""}) rows.pop_back();  // the file's last line feed
    ASSERT_EQ(rows.size(), 51u);
    EXPECT_EQ(rows[0], (CSVReader::Row{"KEY", "RU", "EN", "IT", "ES", "PO", "JP", "CN", "DE", "FR",
                                       "KR", "BR", "PL", "TW"}));

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(LocalizationText::builtInText()));
    // The built-in entries are walked in step with the rows, row 1 beside the first entry, so both
    // tables must keep the same order. A text added to only one of them makes the names disagree
    // from that row on.
    pugi::xml_node entry = doc.child("Localization").child("Section").first_child();
    for (size_t r = 1; r < rows.size(); ++r, entry = entry.next_sibling()) {
        const CSVReader::Row& row = rows[r];
        // Stops the test on a short row, because the checks below index up to the last column.
        ASSERT_EQ(row.size(), 14u) << r;
        SCOPED_TRACE(row[0]);
        for (const std::string& cell : row)
            EXPECT_FALSE(cell.empty());
        for (size_t c = 1; c < row.size(); ++c)
            EXPECT_EQ(testing_support::lostCharacter(row[c], c == Localization::ES ? "ES" : ""), "")
                << rows[0][c];
        EXPECT_EQ(row[0], entry.attribute("name").value());
        for (const auto& [column, code] : kSameTexts) {
            // The reader turns a written "\n" into a line break; the built-in text keeps it.
            std::string text = eng::replaceAll(entry.child(code).text().get(), "\\n", "\n");
            EXPECT_EQ(row[column], text) << code;
        }
        // TW has no partner in kSameTexts, so its column is checked by looking for simplified
        // characters that should not be in it.
        for (const char* simplified :
             {"设", "关", "选", "时", "计", "戏", "绩", "纪", "问", "输", "试", "赢",
              "结", "确", "错", "规", "败", "数", "择", "简", "难", "师", "暂", "级",
              "连", "击", "没", "对", "图", "间", "个", "盘", "录", "游"})
            EXPECT_EQ(row[Localization::TW].find(simplified), std::string::npos) << simplified;
    }

    Localization::setDictionary(reader.data());
    // Equal keys count once, so 50 also proves that no key in the shipped table is repeated.
    EXPECT_EQ(Localization::size(), 50u);
    Localization::setLanguage(Localization::TW);
    EXPECT_EQ(Localization::getText("New Game"), "新遊戲");
}

}  // namespace
