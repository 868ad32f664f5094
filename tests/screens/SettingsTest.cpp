// The settings overlay: a slider from 0 to 100 % for each volume, the check boxes ticked
// by their labels too, and full screen where the window can have it.
#include "audio/MMusic.h"
#include "level/VolumeSlider.h"
#include "screens/Menu.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;

namespace {

class SettingsTest : public GameScreenTest {
  protected:
    SettingsTest() {
        Menu::isSettings = false;
        Menu::isHelp = false;
        MMusic::musics.reset();
        MMusic::_volume = 1;
    }
    void open(bool windowed = false) {
        world.platform.canFullscreen = windowed;
        store().setInt(Keys::policy_accept, 1);
        store().setString(Keys::one, "yes");
        world.loadSceneNow("Menu");
        frames(1);
        tap("B_setting");
        frames(15);  // the panel has grown to its size
    }
    // A press at a share of the bar's length (0 its left end, 1 its right), dragged to
    // another, then released.
    void slide(const std::string& name, float from, float to) {
        GameObject* s = require(world.find(name + "_slider"), name);
        float w = s->getComponentsInChildren<VolumeSlider>().at(0)->width;
        auto at = [&](float k) {
            Vec3 p = s->position() + Vec3{(k - 0.5f) * w, 0, 0};
            Vec3 q = Camera::main()->worldToScreen(p);
            return Vec2{q.x, q.y};
        };
        world.input.queuePointer(PointerEventType::Down, at(from));
        frames(1);
        world.input.queuePointer(PointerEventType::Move, at(to));
        frames(1);
        world.input.queuePointer(PointerEventType::Up, at(to));
        frames(1);
    }
};

TEST_F(SettingsTest, TheSlidersSetTheVolumesFromNoneToFull) {
    open();
    EXPECT_EQ(text("B_sound_pct"), "100 %");
    slide("B_sound", 0.9f, 0.25f);
    EXPECT_NEAR(MSound::volume(), 0.25f, 0.011f);
    EXPECT_NEAR(store().getFloat(Keys::soundVolume), 0.25f, 0.011f);
    EXPECT_EQ(text("B_sound_pct"), "25 %");
    slide("B_music", 0.5f, -0.1f);  // past the left end
    EXPECT_EQ(MMusic::volume(), 0);
    EXPECT_EQ(store().getFloat(Keys::musicVolume), 0);
    EXPECT_EQ(text("B_music_pct"), "0 %");
    EXPECT_FLOAT_EQ(world.find("B_music")->getComponent<MButton>()->alpha(), 0.5f);
    slide("B_music", 0.3f, 1.2f);  // past the right end
    EXPECT_EQ(MMusic::volume(), 1);
    EXPECT_EQ(text("B_music_pct"), "100 %");
    EXPECT_NEAR(MSound::volume(), 0.25f, 0.011f);  // the other one kept its own
}

TEST_F(SettingsTest, TheMuteSwitchMovesItsSlider) {
    open();
    tap("B_sound");
    EXPECT_EQ(MSound::volume(), 0);
    EXPECT_EQ(text("B_sound_pct"), "0 %");
    tap("B_sound");
    EXPECT_EQ(text("B_sound_pct"), "100 %");
}

TEST_F(SettingsTest, ACheckBoxsLabelTicksItToo) {
    open();
    int before = store().getInt(Keys::solvable);
    tap("B_solvable_label");
    EXPECT_EQ(store().getInt(Keys::solvable), before == 1 ? 0 : 1);
    EXPECT_EQ(world.find("solvable_mark") != nullptr, before != 1);
    tap("B_solvable_label");
    EXPECT_EQ(store().getInt(Keys::solvable), before);
}

TEST_F(SettingsTest, FullScreenIsOfferedWhereTheWindowCanHaveIt) {
    open(false);
    EXPECT_FALSE(world.find("B_fullscreen"));
    EXPECT_FALSE(world.find("L_fullscreen"));
}

TEST_F(SettingsTest, FullScreenIsAskedOfTheWindowAndSaved) {
    open(true);
    ASSERT_TRUE(world.find("B_fullscreen"));
    EXPECT_FALSE(world.find("fullscreen_mark"));
    tap("B_fullscreen_label");  // the label's own tap area
    EXPECT_EQ(world.platform.takeFullscreenRequest(), std::optional<bool>(true));
    EXPECT_TRUE(world.find("fullscreen_mark"));
    EXPECT_EQ(store().getInt(Keys::fullscreen), 1);
    // F11 left it while the overlay was open: the box follows.
    world.platform.fullscreen = false;
    frames(1);
    EXPECT_FALSE(world.find("fullscreen_mark"));
}

}  // namespace
