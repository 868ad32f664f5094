// The language and text size chosen in the settings: in force at once on the screen in
// view, as a fresh start in that language or size shows it, remembered for the next
// launch, and reached by the keyboard's focus ring.
#include <map>

#include "data/Localize.h"
#include "data/PlayerChoices.h"
#include "engine/UIText.h"
#include "framework/ButtonFocus.h"
#include "screens/Menu.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;
using testing_support::kStuck;

namespace {

using Texts = std::map<std::string, std::string>;

class PlayerChoicesTest : public GameScreenTest {
  protected:
    PlayerChoicesTest() {
        Menu::isSettings = false;
        Menu::isHelp = false;
        savedGame(kStuck, 3, 500);
    }
    // A new run of the game: nothing kept but the store, the system's language English.
    void relaunch(const std::string& system = "English") {
        world.store().commit();
        testing_support::resetRun();
        Menu::isSettings = false;
        world.platform.language = system;
    }
    void openSettings() {
        world.loadSceneNow("Menu");
        frames(1);
        tap("B_setting");
        frames(15);
    }
    // Every label of the scene, hidden ones included, by name.
    Texts labels() {
        Texts out;
        for (MLabel* l : world.findAll<MLabel>(true))
            if (l->hasText()) out[l->gameObject()->name] = l->text();
        return out;
    }
    // The menu with its settings open, then the pause panel.
    Texts menuAndPause() {
        openSettings();
        Texts out = labels();
        world.loadSceneNow("Game");
        frames(1);
        tap("B_pause");
        frames(15);
        for (auto& [name, text] : labels())
            if (isUnder(name, "pauselayer")) out["pause/" + name] = text;
        return out;
    }
    bool isUnder(const std::string& name, const std::string& layer) {
        for (GameObject* o = world.find(name); o; o = o->parent())
            if (o->name == layer) return true;
        return false;
    }
    void pressLanguageUntil(const std::string& own) {
        for (int i = 0; i < 11 && text("B_language_value") != own; ++i) {
            tap("B_language");
            frames(15);
        }
        ASSERT_EQ(text("B_language_value"), own);
    }
    float height(const std::string& name) {
        return require(world.find(name), name)->getComponent<TextMesh>()->bounds().height();
    }
};

TEST_F(PlayerChoicesTest, TheChosenLanguageRelabelsAtOnceAndSurvivesARelaunch) {
    // What a start in Russian shows.
    relaunch("Russian");
    const Texts russian = menuAndPause();
    ASSERT_EQ(russian.at("L_settings"), "Настройки");
    ASSERT_EQ(russian.at("B_language_value"), "Русский");

    relaunch("English");
    openSettings();
    EXPECT_EQ(text("L_settings"), "Settings");
    EXPECT_EQ(text("B_language_value"), "English");
    EXPECT_FALSE(store().hasKey(Keys::language));  // the system's language until chosen
    pressLanguageUntil("Русский");
    EXPECT_TRUE(shown("settingsLayer"));  // still open after the screen was built again
    Texts live = labels();
    for (const auto& [name, want] : russian)
        if (name.rfind("pause/", 0) != 0) {
            EXPECT_EQ(live[name], want) << name;
        }
    {
        SettingsStore kept(dir.path());
        EXPECT_EQ(kept.getString(Keys::language), "Russian");
    }

    relaunch("English");
    EXPECT_EQ(menuAndPause(), russian);
}

TEST_F(PlayerChoicesTest, TheCommandLineLanguageWinsOverTheChoice) {
    store().setString(Keys::language, "Russian");
    relaunch("German");
    Localize::languageGiven = true;  // --lang German
    openSettings();
    EXPECT_EQ(text("L_settings"), "Einstellungen");
    relaunch("German");
    openSettings();
    EXPECT_EQ(text("L_settings"), "Настройки");
    store().setString(Keys::language, "Klingon");  // not one of the eleven: the system's
    relaunch("German");
    openSettings();
    EXPECT_EQ(text("L_settings"), "Einstellungen");
}

TEST_F(PlayerChoicesTest, TheTextSizeGrowsEveryTextAndIsRemembered) {
    openSettings();
    EXPECT_EQ(text("B_textsize_value"), "100 %");
    const float record = height("L_record"), title = height("L_settings");
    // A canvas text of the screen in view (it goes with the screen).
    auto canvas = [&] {
        auto* t = world.createObject("canvas_text")->addComponent<UIText>();
        t->fontSize = 20;
        return t;
    };
    EXPECT_EQ(canvas()->shownFontSize(), 20);

    tap("B_textsize");
    frames(15);
    EXPECT_EQ(text("B_textsize_value"), "125 %");
    EXPECT_EQ(store().getInt(Keys::textSize), 125);
    EXPECT_NEAR(height("L_record") / record, 1.25f, 0.01f);   // a text of the menu itself
    EXPECT_NEAR(height("L_settings") / title, 1.25f, 0.01f);  // a panel's, the panel grown
    EXPECT_EQ(canvas()->shownFontSize(), 25);

    tap("B_textsize");
    frames(15);
    EXPECT_EQ(text("B_textsize_value"), "150 %");
    relaunch();
    openSettings();
    EXPECT_EQ(text("B_textsize_value"), "150 %");
    EXPECT_NEAR(height("L_record") / record, 1.5f, 0.01f);
    EXPECT_EQ(canvas()->shownFontSize(), 30);

    tap("B_textsize");
    frames(15);
    EXPECT_EQ(text("B_textsize_value"), "100 %");
    EXPECT_NEAR(height("L_record") / record, 1.0f, 0.01f);
}

TEST_F(PlayerChoicesTest, TheFocusRingReachesBothChoicesAndStaysOnThem) {
    openSettings();
    auto* focus = world.findAll<ButtonFocus>().at(0);
    auto focusedName = [&] { return focus->focused ? focus->focused->name : std::string(); };
    bool language = false;
    for (int i = 0; i < 20 && focusedName() != "B_language"; ++i) {
        world.input.queueKey(Key::Tab);
        frames(1);
    }
    language = focusedName() == "B_language";
    ASSERT_TRUE(language);
    world.input.queueKey(Key::Enter);
    frames(15);
    EXPECT_EQ(text("B_language_value"), "Español");
    focus = world.findAll<ButtonFocus>().at(0);
    EXPECT_EQ(focusedName(), "B_language");  // on the new screen, where it was
    world.input.queueKey(Key::Tab);
    frames(1);
    EXPECT_EQ(focusedName(), "B_textsize");
    world.input.queueKey(Key::Enter);
    frames(15);
    EXPECT_EQ(text("B_textsize_value"), "125 %");
    EXPECT_TRUE(shown("settingsLayer"));
}

}  // namespace

namespace {

// The stored ways to play read back as chosen; anything stored that is not one of them
// reads as the default, and Classic has no size of its own.
TEST_F(PlayerChoicesTest, ModeSizeAndTileSetAreStoredByNameWithSafeDefaults) {
    using choices::BoardSize;
    using choices::Mode;
    SettingsStore& st = world.store();
    EXPECT_EQ(choices::chosenMode(st), Mode::Classic);
    EXPECT_EQ(choices::chosenSize(st, Mode::Journey), (BoardSize{10, 7}));
    EXPECT_EQ(choices::chosenTileset(st), "animals");

    choices::chooseMode(world, Mode::Journey);
    choices::chooseSize(world, Mode::Journey, {14, 8});
    choices::chooseSize(world, Mode::Relaxed, {18, 10});
    choices::chooseSize(world, Mode::Classic, {8, 5});
    choices::chooseSize(world, Mode::Relaxed, {9, 9});  // not offered: kept as it was
    choices::chooseTileset(world, "sea");
    choices::chooseTileset(world, "../etc");
    relaunch();
    EXPECT_EQ(choices::chosenMode(st), Mode::Journey);
    EXPECT_EQ(choices::chosenSize(st, Mode::Journey), (BoardSize{14, 8}));
    EXPECT_EQ(choices::chosenSize(st, Mode::Relaxed), (BoardSize{18, 10}));
    EXPECT_EQ(choices::chosenSize(st, Mode::Classic), (BoardSize{10, 7}));
    EXPECT_EQ(choices::chosenTileset(st), "sea");

    st.setString(Keys::mode, "gravity");
    st.setString(Keys::journeySize, "14x9");
    st.setString(Keys::tileset, "../etc");
    EXPECT_EQ(choices::chosenMode(st), Mode::Classic);
    EXPECT_EQ(choices::chosenSize(st, Mode::Journey), (BoardSize{10, 7}));
    EXPECT_EQ(choices::chosenTileset(st), "animals");

    EXPECT_EQ(choices::tileImage("animals", 7), "icons/icon_07");
    EXPECT_EQ(choices::tileImage("fruit", 20), "icons_fruit/icon_20");
    EXPECT_EQ(choices::tileImage("../etc", 1), "icons/icon_01");
}

}  // namespace
