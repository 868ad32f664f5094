// The profile's typed keys: created with their defaults on first read, flushed at once.
#include "data/BaseProfile.h"
#include "data/Keys.h"
#include "tests/support/Fixture.h"

using testing_support::WorldTest;

namespace {

// Checks that the profile's getters create a missing key with its default, that volumes are
// flushed at once, and that flags, levels and stars go under the expected keys. The tests call
// BaseProfile and then look at the world's store beneath it, or at a second store on the same
// directory.
class ProfileTest : public WorldTest {};

TEST_F(ProfileTest, FirstReadOfAVolumeCreatesAndFlushesIt) {
    BaseProfile p;
    EXPECT_FLOAT_EQ(p.soundVolume(), 1.0f);
    EXPECT_EQ(world.store().typeOf(Keys::soundVolume), eng::ValueType::Float);
    EXPECT_FALSE(world.store().hasPendingWrites());  // already on disk
    p.musicVolume(0.0f);
    EXPECT_FALSE(world.store().hasPendingWrites());
    // Opened while the first store is still open, so it sees only what was flushed.
    eng::SettingsStore reopened(dir.path());
    EXPECT_FLOAT_EQ(reopened.getFloat(Keys::musicVolume), 0.0f);
    EXPECT_FLOAT_EQ(reopened.getFloat(Keys::soundVolume), 1.0f);
}

TEST_F(ProfileTest, FlagsAreTrueOnlyForOne) {
    BaseProfile p;
    EXPECT_TRUE(p.isSound());  // created as 1
    // Any number but 1 reads as off, including 2 and -1.
    for (int v : {0, 2, -1}) {
        world.store().setInt(Keys::isSound, v);
        EXPECT_FALSE(p.isSound()) << v;
    }
    p.isMusic(false);
    EXPECT_EQ(world.store().getInt(Keys::isMusic), 0);
}

TEST_F(ProfileTest, LevelsStoresOneMoreThanTheHighestWritten) {
    BaseProfile p;
    world.store().setInt(Keys::maxLevel, 7);
    // 4 is below the stored 7, so nothing changes; 9 is above it and stores 10.
    p.levels(4);
    EXPECT_EQ(world.store().getInt(Keys::maxLevel), 7);
    p.levels(9);
    EXPECT_EQ(world.store().getInt(Keys::maxLevel), 10);
    EXPECT_EQ(eng::Log::all().back(), "save");
}

TEST_F(ProfileTest, StarsKeyIsNotThePlainLevelKey) {
    BaseProfile p;
    world.store().setInt(Keys::level, 3);
    p.setStars(5, 2);
    EXPECT_EQ(world.store().getInt("level5"), 2);
    EXPECT_EQ(world.store().getInt(Keys::level), 3);
    // Reading a level without stars gives 0 and also creates its key.
    EXPECT_EQ(p.getStars(6), 0);
    EXPECT_TRUE(world.store().hasKey("level6"));
}

// The numbers follow the word directly. Saved values are found by these names, so another format
// would leave old ones unread.
TEST(KeysTest, BoardKeysHaveNoSeparator) {
    EXPECT_EQ(Keys::icon(3, 7), "icon37");
    EXPECT_EQ(Keys::active(0, 0), "active00");
    EXPECT_EQ(Keys::levelStars(5), "level5");
}

}  // namespace
