// The second XML string table: read from "loc" and "defaultlanguage" when it is made.
#include <gtest/gtest.h>

#include "data/Localizator.h"
#include "engine/base/Log.h"
#include "tests/support/TempAssets.h"

namespace {

// In a raw string "\n" stays a backslash and an n, so the line break expected below is the
// reader's work. "Record" lacks RU and "English only" has nothing but EN, which lets the tests
// tell the fallback steps apart.
const char* kLoc = R"(<?xml version="1.0" encoding="utf-8"?>
<!-- two sections, entities, a line break, a language missing here and there -->
<Localization>
  <Section>
    <TextKey name="Settings"><EN>Settings</EN><DE>Einstellungen</DE><RU>Настройки</RU></TextKey>
    <TextKey name="Record"><EN>Record\n# levels</EN><DE>Rekord\n# Level</DE></TextKey>
    <TextKey name="Tom &amp; Jerry"><EN>Tom &amp; Jerry &lt;3</EN><DE>Tom &amp; Jerry</DE></TextKey>
  </Section>
  <Section>
    <TextKey name="English only"><EN>Just English</EN></TextKey>
    <TextKey name="Settings"><DE>Ignored: the first entry counts</DE></TextKey>
  </Section>
</Localization>
)";

TEST(LocalizatorTest, ReadsItsStringsAndItsLanguageWhenMade) {
    testing_support::TempAssets assets;
    assets.write("loc.xml", kLoc);
    // Spaces, the line feed and lower case are deliberate: the code has to be trimmed and put in
    // capitals to become "DE".
    assets.write("defaultlanguage.txt", " de\n");
    Localizator loc;
    assets.write("defaultlanguage.txt", "RU");  // read once, when made
    EXPECT_EQ(loc.defaultLanguage(), "DE");
    EXPECT_EQ(loc.language(), "DE");
    // Three entries from the first section and one from the second; the repeated "Settings" adds
    // none.
    EXPECT_EQ(loc.size(), 4u);
    EXPECT_EQ(loc.GetText("Settings"), "Einstellungen");
    EXPECT_EQ(loc.GetText("Record"), "Rekord\n# Level");
    // Entities in the name are decoded on loading, so the lookup key is the plain text and not the
    // "&amp;" form.
    EXPECT_EQ(loc.GetText("Tom & Jerry"), "Tom & Jerry");
    EXPECT_EQ(loc.GetText("settings"), "settings");  // keys are exact

    // A lookup tries the current language, then the default read from the file, then returns the
    // key. With RU set, "Record" therefore comes out in German although an English text exists.
    loc.setLanguage("RU");
    EXPECT_EQ(loc.GetText("Settings"), "Настройки");
    EXPECT_EQ(loc.GetText("Record"), "Rekord\n# Level");     // no Russian: the default language
    EXPECT_EQ(loc.GetText("English only"), "English only");  // neither: the key
    loc.setLanguage("EN");
    EXPECT_EQ(loc.GetText("Tom & Jerry"), "Tom & Jerry <3");
    EXPECT_EQ(loc.GetText("English only"), "Just English");
}

TEST(LocalizatorTest, MissingOrUnreadableResourcesLeaveAnEmptyEnglishTable) {
    for (const char* loc : {"", "not xml at all", "<Other><Section/></Other>"}) {
        SCOPED_TRACE(loc);
        testing_support::TempAssets assets;
        // An empty text means that no file is written, which covers the missing resource. No pass
        // writes defaultlanguage.txt, so "EN" is what remains without it.
        if (*loc) assets.write("loc.xml", loc);
        Localizator l;
        EXPECT_EQ(l.defaultLanguage(), "EN");
        EXPECT_EQ(l.size(), 0u);
        EXPECT_EQ(l.GetText("Settings"), "Settings");
    }
    // Keeps lines logged by these failed loads from reaching later tests.
    eng::Log::clear();
}

}  // namespace
