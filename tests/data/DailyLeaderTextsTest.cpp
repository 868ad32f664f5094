// The leaderboard's texts and the day's share card: every text in every language with its
// placeholders and letters the font draws, the calendar of the last 8 weeks, and the card
// in the player's language.
#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "data/DailyRecord.h"
#include "data/LocalizationText.h"
#include "engine/store/SettingsStore.h"
#include "model/Daily.h"
#include "tests/support/LostCharacters.h"
#include "tests/support/TempDir.h"

namespace {

// Compared as an ordered list with each entry's child elements, so a language that is missing,
// added twice or out of this order fails the test.
const std::vector<std::string> kCodes = {"CH", "DE", "EN", "ES", "FR", "IT",
                                         "JP", "KO", "PL", "PT", "RU"};

size_t countOf(const std::string& text, char c) {
    return size_t(std::count(text.begin(), text.end(), c));
}

// The chosen language is state shared by the whole process, so it is reset on both sides of each
// test. The store is declared after the folder because it is built from the folder's path, and it
// is destroyed before it.
class DailyLeaderTest : public ::testing::Test {
  protected:
    void SetUp() override { LocalizationText::reset(); }
    void TearDown() override { LocalizationText::reset(); }
    testing_support::TempDir dir;
    eng::SettingsStore st{dir.path()};
};

}  // namespace

TEST_F(DailyLeaderTest, EveryTextInEveryLanguageWithItsPlaceholders) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(LocalizationText::leaderText()));
    size_t keys = 0;
    // A missing element gives an empty node in pugixml, so a wrong document would run this loop
    // zero times without an error; the count of keys after the loop catches that.
    for (pugi::xml_node entry : doc.child("Localization").child("Section").children("TextKey")) {
        const std::string key = entry.attribute("name").value();
        ++keys;
        std::vector<std::string> codes;
        for (pugi::xml_node t : entry.children())
            codes.push_back(t.name());
        EXPECT_EQ(codes, kCodes) << key;
        for (const std::string& code : kCodes) {
            LocalizationText::SetLanguage(code);
            const std::string text = LocalizationText::GetText(key);
            SCOPED_TRACE(code + " " + key + ": " + text);
            EXPECT_EQ(text.find("<(T_T)>"), std::string::npos);
            EXPECT_EQ(text.find("multiple times"), std::string::npos) << "a key used twice";
            // The key carries the same placeholders as its texts, so counting # and $ in both
            // shows a translation that dropped or doubled one.
            EXPECT_EQ(countOf(text, '#'), countOf(key, '#'));
            EXPECT_EQ(countOf(text, '$'), countOf(key, '$'));
            EXPECT_EQ(testing_support::lostCharacter(text, code), "");
        }
    }
    EXPECT_GT(keys, 20u);
}

TEST_F(DailyLeaderTest, TheCalendarShowsTheDaysPlayedOfTheLastEightWeeks) {
    DailyRecord::Result r;
    for (const char* d : {"2027-01-02", "2027-02-20", "2027-02-26", "2027-02-27"})
        DailyRecord::finish(st, d, r);
    const int64_t today = *model::dayNumber("2027-02-27");
    const auto days = DailyRecord::calendar(st, today);
    std::vector<size_t> played;
    for (size_t k = 0; k < days.size(); ++k)
        if (days[k]) played.push_back(k);
    // 2027-01-02 is 56 days before: out of the calendar; the last cell is today.
    EXPECT_EQ(played, (std::vector<size_t>{48, 54, 55}));
    // 02-26 and 02-27 follow each other; the gap after 02-20 ends the count there.
    EXPECT_EQ(DailyRecord::streak(st), 2);
    // Seen a day later: everything moves one cell back.
    const auto later = DailyRecord::calendar(st, today + 1);
    // Only the day asked about has changed, not the record, so the new last cell is empty until
    // that day is played.
    EXPECT_TRUE(later[54] && later[53] && later[47] && !later[55]);
}

TEST_F(DailyLeaderTest, TheShareCardSaysTheDayInThePlayersLanguage) {
    EXPECT_EQ(DailyRecord::shareCard(st, "2027-01-02"), "") << "no score, no card";
    DailyRecord::Result r;
    r.money = 6300;
    r.timeLeft = 127.5f;  // half of the day's 255 s
    r.bestCombo = 12;
    r.bonusesUsed = 2;
    DailyRecord::finish(st, "2027-01-02", r);
    // The outcome is set under the day's own key, apart from the result that finish() stores, and
    // the card is expected to show the day as won.
    st.setString(DailyRecord::key("2027-01-02", "outcome"), "won");
    LocalizationText::SetLanguage("EN");
    // 127.5 of 255 seconds is half, so the bar has five marks of one kind and five of the other,
    // and the seconds are shown rounded to 128.
    EXPECT_EQ(DailyRecord::shareCard(st, "2027-01-02"),
              "Pairlink - Daily game 2027-01-02 - Classic\n"
              "Board cleared!\n"
              "\xF0\x9F\xAA\x99 Coins: 6300\n"
              "\xE2\x8F\xB1 "
              "\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA9\xF0\x9F\x9F\xA9"
              "\xE2\xAC\x9C\xE2\xAC\x9C\xE2\xAC\x9C\xE2\xAC\x9C\xE2\xAC\x9C 128 s\n"
              "\xF0\x9F\x94\xA5\xF0\x9F\x94\xA5\xF0\x9F\x94\xA5 Best combo: 12\n"
              "\xF0\x9F\x8E\x81 Bonuses: 2");
    // Nothing is stored again: the same saved day is put into words in the language set at the
    // time of the call.
    LocalizationText::SetLanguage("FR");
    const std::string fr = DailyRecord::shareCard(st, "2027-01-02");
    EXPECT_NE(fr.find("Partie du jour 2027-01-02"), std::string::npos) << fr;
    EXPECT_NE(fr.find("Plateau vidé !"), std::string::npos) << fr;
    EXPECT_NE(fr.find("Pièces : 6300"), std::string::npos) << fr;
    EXPECT_NE(fr.find("Meilleur combo : 12"), std::string::npos) << fr;
}

TEST_F(DailyLeaderTest, OnlyDaysTheServerStillTakesStayQueued) {
    const DailyRecord::Played game{R"([[1500,"tap",0,4]])", 2000, "won"};
    // 2027-01-05 is kept twice but must be queued once. By then 01-02 is three days old and is
    // dropped, while 01-03, two days old, stays.
    for (const char* d : {"2027-01-02", "2027-01-03", "2027-01-05", "2027-01-05"})
        DailyRecord::keepPlayed(st, d, game);
    EXPECT_EQ(DailyRecord::queued(st), (std::vector<std::string>{"2027-01-03", "2027-01-05"}));
    EXPECT_FALSE(DailyRecord::played(st, "2027-01-02")) << "its moves were let go";
    // An assert, not an expect, because the next check dereferences the result.
    ASSERT_TRUE(DailyRecord::played(st, "2027-01-03"));
    EXPECT_EQ(DailyRecord::played(st, "2027-01-03")->log, game.log);
    // Taking a day off the queue also lets go of its stored moves, and leaves the other queued day
    // in place.
    DailyRecord::unqueue(st, "2027-01-03");
    EXPECT_EQ(DailyRecord::queued(st), (std::vector<std::string>{"2027-01-05"}));
    EXPECT_FALSE(DailyRecord::played(st, "2027-01-03"));
}
