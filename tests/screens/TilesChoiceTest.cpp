// The tile sets: every set has its twenty pictures, each the size of the animals'; the
// settings' Tiles row steps through the sets, stores the choice for the next launch, and
// the menu's own tiles follow it at once.
#include "data/PlayerChoices.h"
#include "framework/ButtonFocus.h"
#include "screens/Menu.h"
#include "screens/TilesChoice.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;

namespace {

class TilesChoiceTest : public GameScreenTest {
  protected:
    TilesChoiceTest() {
        Menu::isSettings = false;
        Menu::isHelp = false;
    }
    void openSettings() {
        openMenu(1);
        tap("B_setting");
        frames(15);
    }
    // The menu's first title tile shows the set's picture (kind 2).
    bool titleShows(const std::string& set) {
        auto* r = require(world.find("title_tile0"), "title_tile0")->getComponent<SpriteRenderer>();
        auto want = Sprite::load(choices::tileImage(set, 2));
        return r->sprite && want && r->sprite->texture == want->texture;
    }
};

TEST_F(TilesChoiceTest, EverySetHasItsTwentyPictures) {
    auto first = Sprite::load(choices::tileImage("animals", 1));
    ASSERT_TRUE(first);
    for (const char* set : choices::kTilesets)
        for (int n = 1; n <= 20; ++n) {
            std::string image = choices::tileImage(set, n);
            auto s = Sprite::load(image);
            ASSERT_TRUE(s) << image;
            EXPECT_EQ(s->rect.width, first->rect.width) << image;
            EXPECT_EQ(s->rect.height, first->rect.height) << image;
        }
    EXPECT_FALSE(Sprite::load("icons_fruit/icon_21"));  // a picture that is not there is not
}

TEST_F(TilesChoiceTest, TheRowStepsThroughTheSetsAndIsRememberedAfterARelaunch) {
    openSettings();
    EXPECT_EQ(text("B_tiles_value"), "Animals");
    EXPECT_EQ(text("L_tiles"), "Tiles");
    EXPECT_TRUE(titleShows("animals"));
    tap("B_tiles");
    frames(15);
    // The menu was built again with the settings open and the new set on show.
    EXPECT_EQ(choices::chosenTileset(store()), "fruit");
    EXPECT_TRUE(shown("settingsLayer"));
    EXPECT_EQ(text("B_tiles_value"), "Fruit");
    EXPECT_TRUE(titleShows("fruit"));
    EXPECT_EQ(world.findAll<ButtonFocus>().at(0)->focused->name, "B_tiles");

    world.store().commit();
    testing_support::resetRun();
    Menu::isSettings = false;
    openSettings();
    EXPECT_EQ(text("B_tiles_value"), "Fruit");
    tap("B_tiles");
    frames(15);
    EXPECT_EQ(text("B_tiles_value"), "Sea");
    EXPECT_TRUE(titleShows("sea"));
    tap("B_tiles");
    frames(15);
    EXPECT_EQ(choices::chosenTileset(store()), "animals");
    EXPECT_EQ(text("B_tiles_value"), "Animals");
}

// The row is under the text size row on the desktop and where the window cannot fill
// the screen (the rows above move up there), and the keyboard reaches it.
TEST_F(TilesChoiceTest, TheRowFollowsTheTextSizeRowAndTheFocusRingReachesIt) {
    for (bool canFull : {true, false}) {
        SCOPED_TRACE(canFull ? "desktop" : "no full screen");
        world.platform.canFullscreen = canFull;
        openSettings();
        float text = world.find("L_textsize")->localPosition.y;
        float tiles = world.find("L_tiles")->localPosition.y;
        EXPECT_NEAR(text - tiles, 0.57f, 1e-4f);
        EXPECT_NEAR(world.find("B_tiles")->localPosition.y, tiles, 1e-4f);
        auto* focus = world.findAll<ButtonFocus>().at(0);
        for (int i = 0; i < 20 && !(focus->focused && focus->focused->name == "B_tiles"); ++i) {
            world.input.queueKey(Key::Tab);
            frames(1);
        }
        ASSERT_TRUE(focus->focused);
        EXPECT_EQ(focus->focused->name, "B_tiles");
        escape();
        frames(15);
    }
}

TEST_F(TilesChoiceTest, TheSetNamesAreTranslated) {
    world.platform.language = "Japanese";
    openSettings();
    EXPECT_EQ(text("B_tiles_value"), "どうぶつ");
    EXPECT_EQ(TilesChoice::shownName("sea"), "うみ");
    EXPECT_EQ(text("L_tiles"), "タイル");
}

}  // namespace
