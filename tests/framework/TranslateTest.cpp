// The label translator: once per label, shrinking to fit, measured in the background's
// units.
#include "engine/Camera.h"
#include "engine/TextMesh.h"
#include "framework/MLabel.h"
#include "tests/support/Fixture.h"

using namespace eng;
using testing_support::WorldTest;

namespace {

// Runs the label translator on text meshes and reads back the text, the font size and the measured
// width. Each test makes its labels through one helper, sets the device language or the background
// where that matters, and calls the translator directly, without stepping frames. The translator
// is one shared instance, and its Back reference changes what measure returns.
class TranslateTest : public WorldTest {
  protected:
    MLabel* label(const std::string& text, int fontSize = 40, float magik = 0) {
        GameObject* o = world.createObject("L");
        auto* t = o->addComponent<TextMesh>();
        t->text = text;
        t->fontSize = fontSize;
        auto* l = o->addComponent<MLabel>();
        l->magikNumber = magik;
        return l;
    }
};

TEST_F(TranslateTest, TranslatesOnceInTheDeviceLanguage) {
    world.platform.language = "German";
    MLabel* l = label("SETTINGS");
    Localize::instance().Translate(std::vector<MLabel*>{l});
    EXPECT_EQ(l->text(), "Einstellungen");
    EXPECT_FALSE(l->translateThis);
    // Putting a known key back makes a second translation visible: without the translateThis check
    // the text would turn German again.
    l->text("Settings");
    Localize::instance().Translate(std::vector<MLabel*>{l});  // already translated: skipped
    EXPECT_EQ(l->text(), "Settings");
}

TEST_F(TranslateTest, UnknownLanguageAndUnknownKey) {
    world.platform.language = "Swedish";
    MLabel* a = label("New Game");
    MLabel* b = label("Bonus");
    Localize::instance().Translate(std::vector<MLabel*>{a, b});
    EXPECT_EQ(a->text(), "New Game");
    // A key without an entry comes back in lower case with the tag of the language used, here EN,
    // as Swedish falls back to English.
    EXPECT_EQ(b->text(), "bonus[EN]<(T_T)>");
}

TEST_F(TranslateTest, LineBreaksInTranslations) {
    MLabel* l = label("R # l, $ p!");
    Localize::instance().Translate(l);
    EXPECT_EQ(l->text(), "Record\n# levels,\n$ points!");
}

TEST_F(TranslateTest, ShrinksByThreeUntilItFits) {
    MLabel* l = label("Choose the level", 40, 3.0f);
    float full = Localize::instance().measure(l);
    // If the text fitted at size 40, nothing would shrink and the checks below would prove
    // nothing.
    ASSERT_GT(full, 3.0f);
    Localize::instance().Translate(l);
    int size = l->mesh()->fontSize;
    EXPECT_EQ((40 - size) % 3, 0);
    EXPECT_LE(Localize::instance().measure(l), 3.0f);
    l->mesh()->fontSize = size + 3;
    EXPECT_GT(Localize::instance().measure(l), 3.0f);  // one step less would not fit
}

TEST_F(TranslateTest, NoLimitNeverShrinksAndImpossibleLimitsStopAtOne) {
    MLabel* free = label("Choose the level", 40, 0);
    Localize::instance().Translate(free);
    EXPECT_EQ(free->mesh()->fontSize, 40);
    MLabel* negative = label("Help", 40, -1);
    Localize::instance().Translate(negative);
    // No width is below a negative limit, so the size falls to the floor: 40 - 13 * 3 = 1.
    EXPECT_EQ(negative->mesh()->fontSize, 1);
    MLabel* tiny = label("Choose the level", 40, 0.0001f);
    Localize::instance().Translate(tiny);
    EXPECT_EQ(tiny->mesh()->fontSize, 1);
}

// A 360 px tall window showing 7.2 units: one point of a text at scale 1 is half a pixel,
// so 24 points are the least that draws 12 px.
TEST_F(TranslateTest, NeverShrinksBelowTheReadableSizeButWrapsOrGrows) {
    world.createObject("camera")->addComponent<Camera>()->orthographicSize = 3.6f;
    world.screenHeight = 360;
    world.screenWidth = 640;
    MLabel* probe = label("x");
    ASSERT_EQ(Localize::leastFontSize(*probe->mesh()), 24);
    probe->gameObject()->localScale = {2, 2, 1};  // drawn twice as large: half the points
    EXPECT_EQ(Localize::leastFontSize(*probe->mesh()), 12);

    MLabel* wide = label("Choose the level you like", 40, 3.0f);
    Localize::instance().Translate(wide);
    EXPECT_EQ(wide->mesh()->fontSize, 24);
    EXPECT_NE(wide->text().find('\n'), std::string::npos) << wide->text();
    EXPECT_LE(Localize::instance().measure(wide), 3.0f);
    // A text made a little small grows to the floor; a 1-point carrier of a shared text,
    // not meant to be read, keeps its size and its one line.
    MLabel* small = label("Help", 20, 3.0f);
    Localize::instance().Translate(small);
    EXPECT_EQ(small->mesh()->fontSize, 24);
    MLabel* carrier = label("Choose the level you like", 1, 0.1f);
    Localize::instance().Translate(carrier);
    EXPECT_EQ(carrier->mesh()->fontSize, 1);
    EXPECT_EQ(carrier->text().find('\n'), std::string::npos) << carrier->text();
}

TEST_F(TranslateTest, WidthsAreMeasuredInTheBackgroundsUnits) {
    MLabel* l = label("Help", 40);
    float world_ = Localize::instance().measure(l);
    GameObject* back = world.createObject("back");
    back->localScale = {0.5f, 0.5f, 1};
    Localize::instance().Back = back;
    // The width is divided by the background's scale: w / 0.5 = 2w.
    EXPECT_NEAR(Localize::instance().measure(l), world_ * 2, 1e-4);
}

}  // namespace
