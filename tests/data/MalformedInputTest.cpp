// Truncated and randomly damaged documents through every reader: none may crash, hang
// or trip the sanitizers. Seeded, so a failure repeats.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/CSVReader.h"
#include "data/LevelsInfo.h"
#include "data/LocalizationText.h"
#include "data/XMLParser.h"

namespace {

// Both quote styles, an empty number between commas, a comment and a CDATA section are here so
// that cuts and edits land inside each of them.
const std::string kLevels = R"(<?xml version="1.0" encoding="utf-8"?>
<game><levels>
<level id="1" type="items" types="9"><items><item x="1" y="2" level="3" rows="4" cols="5"/></items></level>
<level id="2" type="tiles"><row data="1, 2,,3"/><row data='4 5'/></level>
<!-- a note --><level id="3" type="simple"/><![CDATA[x]]></levels></game>)";

// The Chinese and Russian texts take several bytes per character, so many of the cuts split a
// character.
const std::string kTable = R"(<?xml version="1.0" encoding="utf-8"?>
<Localization><Section>
<TextKey name="Settings"><CH>设置</CH><EN>Settings</EN><RU>Настройки</RU></TextKey>
<TextKey name="settings"><EN>Again</EN></TextKey>
<TextKey name="R # l, $ p!"><EN>Record\n# levels,\n$ points!</EN></TextKey>
</Section></Localization>)";

// A failed ASSERT leaves only this helper, so the test goes on with the next damaged text.
void readEverywhere(const std::string& text) {
    XMLParser parser;
    auto root = parser.Parse(text);
    ASSERT_TRUE(root);
    (void)root->GetObject("game>0>levels>0>level>1>@id");
    (void)root->GetObject("Localization>0>Section>0>TextKey>0>EN>0>_text");

    (void)CSVReader::fromText(text).data();

    pugi::xml_document doc;
    // A refusal is a fine outcome, but once a document is accepted LevelsInfo must have a level
    // list, even an empty one.
    if (XmlInfo::loadDocument(text, doc, "damaged")) {
        LevelsInfo levels(doc);
        ASSERT_TRUE(levels.levels);
    }

    pugi::xml_document table;
    // The result is ignored on purpose: pugixml keeps what it parsed before an error, and walking
    // from a null node just gives null nodes. In the whole kTable the declaration comes first,
    // then Localization, whose first child is the Section.
    table.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration);
    LocalizationText::AddContent(table.first_child().next_sibling().first_child());
    LocalizationText::AddContent(table.first_child());
    (void)LocalizationText::GetText("Settings");
}

std::string damage(std::string text, std::mt19937& rng) {
    static const char kSpecial[] = "<>/\"!?-]='\n\t";
    // The array ends in a terminating zero, so the last usable index is its size minus 2: 12
    // characters, 13 bytes, indices 0 to 11.
    std::uniform_int_distribution<int> edits(1, 4), kind(0, 2), special(0, sizeof kSpecial - 2),
        byte(0, 255);
    for (int n = edits(rng); n > 0; --n) {
        // The position may equal the size. That is valid for an insertion, which then appends,
        // while the other two edits skip it.
        size_t at = std::uniform_int_distribution<size_t>(0, text.size())(rng);
        switch (kind(rng)) {
            case 0:
                text.insert(at, 1, kSpecial[special(rng)]);
                break;
            case 1:
                if (at < text.size()) text[at] = static_cast<char>(byte(rng));
                break;
            default:
                if (at < text.size()) text.erase(at, 1);
        }
    }
    return text;
}

TEST(MalformedInput, TruncatedAndDamagedDocumentsAreSurvived) {
    std::mt19937 rng(20240611);
    // AddContent fills a table shared by the whole program, so it is emptied before and after.
    LocalizationText::reset();
    for (const std::string* source : {&kLevels, &kTable}) {
        // Both ends count: the first cut is the empty text and the last is the undamaged document.
        for (size_t end = 0; end <= source->size(); ++end)
            readEverywhere(source->substr(0, end));
        for (int i = 0; i < 1500; ++i)
            readEverywhere(damage(*source, rng));
    }
    LocalizationText::reset();
}

}  // namespace
