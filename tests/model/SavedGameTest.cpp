// The saved-game codec: the classic keys exactly as they have always been, keys of other
// shapes that cannot collide, round trips, and values that cannot be read.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "model/Play.h"
#include "model/SavedGame.h"

namespace model {
namespace {

// Typed values under string keys, as the settings store keeps them.
class MapStore : public SaveStore {
  public:
    // The variant keeps the type along with the value, so a key can be present yet of the wrong
    // type. The map is public: the tests count its entries, and erase or retype them to damage a
    // save.
    std::map<std::string, std::variant<int32_t, float, std::string>> values;
    // False both for a missing key and for one holding a float or a text; a reader cannot tell the
    // two apart.
    bool hasInt(const std::string& k) const override {
        auto it = values.find(k);
        return it != values.end() && std::holds_alternative<int32_t>(it->second);
    }
    bool hasFloat(const std::string& k) const override {
        auto it = values.find(k);
        return it != values.end() && std::holds_alternative<float>(it->second);
    }
    int32_t getInt(const std::string& k) const override {
        // The type is checked first, so neither at() nor std::get can throw; a missing or mistyped
        // key reads as 0.
        return hasInt(k) ? std::get<int32_t>(values.at(k)) : 0;
    }
    float getFloat(const std::string& k) const override {
        return hasFloat(k) ? std::get<float>(values.at(k)) : 0.0f;
    }
    // Assignment also replaces the type: setting an int on a key that held a float makes hasFloat
    // false for it from then on.
    void setInt(const std::string& k, int32_t v) override { values[k] = v; }
    void setFloat(const std::string& k, float v) override { values[k] = v; }
};

// Neighbouring places share an icon and the icons wrap after 20: places 0 and 1 get 1, place 39
// gets 20, place 40 gets 1 again. Places 3, 10, 17 and so on are set inactive, so both states of
// the active flag pass through the codec.
Board numbered(Shape s) {
    Board b(s);
    for (int n = 0; n < b.places(); ++n)
        b.set(n, n / 2 % 20 + 1, n % 7 != 3);
    return b;
}

TEST(SavedGame, ClassicKeysAreTheSeeds) {
    MapStore st;
    SavedGame codec;
    Board b = numbered(kClassicShape);
    codec.writeBoard(st, b);
    Play p;
    p.LEVEL = 4;
    p.SCORE = 1234;
    codec.writeLevel(st, p);
    // Two keys, icon and active, for each of the 70 places, and the five level keys listed below.
    EXPECT_EQ(st.values.size(), 140u + 5u);  // no version or other key of its own
    // Place 37 was given icon 37 / 2 % 20 + 1 = 19, and place 69 is active because 69 % 7 is 6.
    EXPECT_EQ(std::get<int32_t>(st.values.at("icon37")), b.at(37).icon);
    EXPECT_EQ(std::get<int32_t>(st.values.at("active69")), b.at(69).active ? 1 : 0);
    for (const char* k : {"level", "money", "timer1", "timer2", "combo"})
        EXPECT_TRUE(st.values.count(k)) << k;
}

TEST(SavedGame, OtherShapesRoundTripSideBySideWithoutCollisions) {
    MapStore st;
    const SavedGame classic;
    const SavedGame wide(Shape{14, 11}, "relaxed.14x11");
    const SavedGame big(Shape{18, 10}, "journey.18x10");
    const Board a = numbered(kClassicShape), b = numbered(Shape{14, 11}),
                c = numbered(Shape{18, 10});
    // All three boards go into the one store before any is read, so a key shared by two codecs
    // would spoil the board written earlier.
    classic.writeBoard(st, a);
    wide.writeBoard(st, b);
    big.writeBoard(st, c);
    // Row 1, column 11 and row 11, column 1 would both end in 111 if the two numbers were simply
    // run together.
    EXPECT_NE(wide.iconKey(1, 11), wide.iconKey(11, 1));
    std::set<std::string> keys;
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 14; ++j)
            EXPECT_TRUE(keys.insert(wide.iconKey(i, j)).second) << i << "," << j;
    EXPECT_EQ(classic.readBoard(st), a);
    EXPECT_EQ(wide.readBoard(st), b);
    EXPECT_EQ(big.readBoard(st), c);
    EXPECT_EQ(std::get<int32_t>(st.values.at("relaxed.14x11.version")), kSaveVersion);
}

TEST(SavedGame, PlayableBoards) {
    struct Case {
        const char* what;
        std::map<int, int> icons;  // place -> icon; every other place removed
        bool playable;
    };
    const Case cases[] = {
        {"a pair", {{0, 3}, {9, 3}}, true},
        {"nothing left", {}, false},
        {"an odd kind", {{0, 3}, {9, 3}, {10, 3}}, false},
        {"an icon past the kinds", {{0, 21}, {1, 21}}, false},
        {"icon 0 on the board", {{0, 0}, {1, 0}}, false},
    };
    for (const Case& c : cases) {
        MapStore st;
        SavedGame codec;
        Board b(kClassicShape);
        for (auto [place, icon] : c.icons)
            b.set(place, icon, true);
        codec.writeBoard(st, b);
        EXPECT_EQ(codec.playable(st, kMostKinds), c.playable) << c.what;
    }
    MapStore st;
    SavedGame other(Shape{8, 5}, "x");
    Board b(Shape{8, 5});
    b.set(0, 1, true);
    b.set(1, 1, true);
    other.writeBoard(st, b);
    // Checked before the version changes, so the refusal below can only come from the version.
    EXPECT_TRUE(other.playable(st, kMostKinds));
    st.setInt("x.version", kSaveVersion + 1);  // a later codec's save is not misread
    EXPECT_FALSE(other.playable(st, kMostKinds));
}

TEST(SavedGame, ValuesThatCannotBeReadTakeTheLevelsOwn) {
    // Every ordered comparison with NaN is false, so a check for below 0 or above the limit alone
    // would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(MapStore&)> damage;
        float timer1, timer2;
        int combo;
    };
    // The fallback belongs to the saved level, 3, and not to the level a new Play starts with.
    const float full = levelTime(3);
    // An unreadable or negative timer1 becomes the level's full time, while one that is merely too
    // large is cut to the most that could be had. Each damaged key leaves the other two values as
    // saved.
    const Case cases[] = {
        {"sound values", [](MapStore&) {}, 100, 2, 4},
        {"timer1 missing", [](MapStore& s) { s.values.erase("timer1"); }, full, 2, 4},
        {"timer1 of another type", [](MapStore& s) { s.values["timer1"] = int32_t(5); }, full, 2,
         4},
        {"timer1 a text", [](MapStore& s) { s.values["timer1"] = std::string("x"); }, full, 2, 4},
        {"timer1 not a number", [nan](MapStore& s) { s.values["timer1"] = nan; }, full, 2, 4},
        {"timer1 below 0", [](MapStore& s) { s.values["timer1"] = -5.0f; }, full, 2, 4},
        {"timer1 past what can be bought", [](MapStore& s) { s.values["timer1"] = 1e30f; },
         full + kMostBoughtTime, 2, 4},
        {"timer2 missing", [](MapStore& s) { s.values.erase("timer2"); }, 100, kComboWindow, 4},
        {"combo missing", [](MapStore& s) { s.values.erase("combo"); }, 100, 2, 0},
        {"combo a float", [](MapStore& s) { s.values["combo"] = 3.0f; }, 100, 2, 0},
    };
    for (const Case& c : cases) {
        MapStore st;
        SavedGame codec;
        Play saved;
        saved.LEVEL = 3;
        saved.timer1 = 100;
        // 2 and 4 differ from the fallbacks, kComboWindow and 0, so a value that was read cannot
        // be mistaken for one that was replaced.
        saved.timer2 = 2;
        saved.combo = 4;
        codec.writeLevel(st, saved);
        c.damage(st);
        // A separate Play, so a value the codec failed to set would not be hidden by the saved
        // one.
        Play read;
        codec.readLevel(st, read);
        EXPECT_EQ(read.LEVEL, 3) << c.what;
        EXPECT_FLOAT_EQ(read.timer1, c.timer1) << c.what;
        EXPECT_FLOAT_EQ(read.timer2, c.timer2) << c.what;
        EXPECT_EQ(read.combo, c.combo) << c.what;
    }
}

}  // namespace
}  // namespace model
