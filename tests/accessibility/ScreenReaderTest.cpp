// What a screen reader is told and the controls mirrored for it: the engine's hook
// (kept texts, control lists and presses), the game's announcements in play, on the
// keyboard and as panels open, in the player's language with its plural forms, and a
// press from outside reaching the game's button.
#include <algorithm>
#include <sstream>

#include "app/Driver.h"
#include "app/Dump.h"
#include "app/ScreenReader.h"
#include "board/KeyboardPlay.h"
#include "data/LocalizationText.h"
#include "data/PlayerChoices.h"
#include "engine/Assistive.h"
#include "framework/ButtonFocus.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;

namespace {

TEST(AssistiveTest, KeepsTheLastTextsAndCountsTheDroppedOnes) {
    Assistive a;
    a.announce("");  // nothing to say
    EXPECT_EQ(a.announcedCount(), 0u);
    for (size_t i = 0; i < Assistive::kKept + 5; ++i)
        a.announce("t" + std::to_string(i));
    EXPECT_EQ(a.announcedCount(), Assistive::kKept + 5);
    EXPECT_EQ(a.announced().size(), Assistive::kKept);
    EXPECT_EQ(a.announced().front(), "t5");
    EXPECT_EQ(a.announcedSince(a.announcedCount() - 2),
              (std::vector<std::string>{"t" + std::to_string(Assistive::kKept + 3),
                                        "t" + std::to_string(Assistive::kKept + 4)}));
    // A reader far behind gets what is kept.
    EXPECT_EQ(a.announcedSince(0).size(), Assistive::kKept);
    EXPECT_TRUE(a.announcedSince(a.announcedCount()).empty());
}

TEST(AssistiveTest, APressCountsOnlyOnTheListInView) {
    Assistive a;
    a.showControls({{"1", "Play", -1}, {"2", "Help", -1}});
    const auto first = a.controlsRevision();
    a.showControls({{"1", "Play", -1}, {"2", "Help", -1}});  // the same list
    EXPECT_EQ(a.controlsRevision(), first);
    a.press(first, 1);
    EXPECT_EQ(a.takePress(), "2");
    EXPECT_EQ(a.takePress(), std::nullopt);  // taken once
    a.showControls({{"3", "Pause", -1}});
    a.press(first, 0);                 // made on the old list: the control there is another now
    a.press(a.controlsRevision(), 1);  // past the end
    EXPECT_EQ(a.takePress(), std::nullopt);
    a.showControls({{"3", "Pause", 1}});  // a switch turned on is a new list
    EXPECT_NE(a.controlsRevision(), first + 1);
}

class ReducedMotionTest : public testing_support::WorldTest {};

TEST_F(ReducedMotionTest, TheSystemsWishStartsTheChoiceOnlyWhenNoneIsStored) {
    struct Case {
        bool asks;
        int stored;  // -1: nothing stored
        int after;   // -1: still nothing
        bool set;
    } cases[] = {{false, -1, -1, false},
                 {true, -1, 1, true},
                 {true, 0, 0, false},
                 {true, 1, 1, false},
                 {false, 0, 0, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.asks) + " " + std::to_string(c.stored));
        SettingsStore st(dir.path() / std::to_string(n++));
        if (c.stored >= 0) st.setInt(kReduceMotionKey, c.stored);
        EXPECT_EQ(followSystemMotion(st, c.asks), c.set);
        EXPECT_EQ(st.hasKey(kReduceMotionKey), c.after >= 0);
        if (c.after >= 0) {
            EXPECT_EQ(st.getInt(kReduceMotionKey), c.after);
        }
    }
}

// The texts in every language: each one has its words, and the counted ones take the
// language's plural form.
TEST(AnnounceTextTest, EveryTextIsTranslatedWithItsPluralForms) {
    for (const auto& lang : choices::kLanguages) {
        std::string code = LocalizationText::codeForDeviceLanguage(lang.english);
        LocalizationText::Language(code);
        for (const std::string& s :
             {ScreenReader::pairRemoved(34), ScreenReader::comboText(5), ScreenReader::levelText(2),
              ScreenReader::noMovesText(), ScreenReader::secondsLeft(10),
              ScreenReader::cellText(3, 4, 5, "animals"),
              ScreenReader::cellText(1, 1, 0, "animals"),
              ScreenReader::cellText(1, 2, 7, "fruit")}) {
            SCOPED_TRACE(code + ": " + s);
            EXPECT_EQ(s.find("<(T_T)>"), std::string::npos);
            EXPECT_EQ(s.find('{'), std::string::npos);
            EXPECT_EQ(s.find('@'), std::string::npos);
            EXPECT_EQ(s.find('#'), std::string::npos);
        }
        for (int icon = 1; icon <= 20; ++icon)
            EXPECT_EQ(ScreenReader::cellText(1, 1, icon, "animals").find("<(T_T)>"),
                      std::string::npos)
                << code << " " << icon;
    }
    struct Case {
        const char* code;
        std::string said, expected;
    };
    auto in = [](const char* code, auto make) {
        LocalizationText::Language(code);
        return make();
    };
    const Case cases[] = {
        {"EN", in("EN", [] { return ScreenReader::pairRemoved(34); }), "Pair removed, 34 left"},
        {"EN", in("EN", [] { return ScreenReader::secondsLeft(1); }), "1 second left"},
        {"EN", in("EN", [] { return ScreenReader::secondsLeft(10); }), "10 seconds left"},
        {"EN", in("EN", [] { return ScreenReader::cellText(3, 4, 5, "animals"); }),
         "Row 3, column 4, fox"},
        {"EN", in("EN", [] { return ScreenReader::cellText(2, 1, 7, "sea"); }),
         "Row 2, column 1, tile 7"},
        {"EN", in("EN", [] { return ScreenReader::comboText(5); }), "Combo 5"},
        {"EN", in("EN", [] { return ScreenReader::levelText(2); }), "Level 2"},
        {"RU", in("RU", [] { return ScreenReader::pairRemoved(21); }), "Пара убрана, осталась 21"},
        {"RU", in("RU", [] { return ScreenReader::pairRemoved(34); }), "Пара убрана, осталось 34"},
        {"RU", in("RU", [] { return ScreenReader::secondsLeft(10); }), "Осталось 10 секунд"},
        {"PL", in("PL", [] { return ScreenReader::secondsLeft(3); }), "Zostały 3 sekundy"},
        {"PL", in("PL", [] { return ScreenReader::secondsLeft(10); }), "Zostało 10 sekund"},
        {"DE", in("DE", [] { return ScreenReader::cellText(1, 2, 5, "animals"); }),
         "Reihe 1, Spalte 2, Fuchs"},
        {"FR", in("FR", [] { return ScreenReader::secondsLeft(1); }), "Plus que 1 seconde"},
        {"JP", in("JP", [] { return ScreenReader::levelText(2); }), "ステージ 2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.said, c.expected) << c.code;
    LocalizationText::reset();
}

// Only a listener makes the reader: a world nothing listens to (the desktop window) has
// none; the headless driver listens from its start, so its dump says what was told.
class ListenerTest : public GameScreenTest {};

TEST_F(ListenerTest, TheDriverListensFromItsStart) {
    EXPECT_EQ(world.findService<ScreenReader>(), nullptr);
    testing_support::TestBackend backend;
    std::ostringstream out;
    Driver driver(world, backend, out);
    ASSERT_NE(world.findService<ScreenReader>(), nullptr);
    for (const char* line : {"store set policy_accept int 1", "store set one string yes",
                             "scene Menu", "tap B_setting", "frames 20", "dump"})
        driver.run(line);
    std::string last, line;
    for (std::istringstream in(out.str()); std::getline(in, line);)
        last = line;
    EXPECT_NE(last.find("\"announced\":[\"" + LocalizationText::GetText("Settings")),
              std::string::npos)
        << last.substr(last.find("\"announced\""));
}

class ScreenReaderTest : public GameScreenTest {
  protected:
    ScreenReaderTest() { world.service<ScreenReader>(); }
    const std::deque<std::string>& said() { return world.platform.assistive.announced(); }
    bool wasSaid(const std::string& text) {
        return std::find(said().begin(), said().end(), text) != said().end();
    }
    void press(Key k) {
        world.input.queueKey(k);
        frames(2);  // the reader tells at the start of the frame after
    }
    // Moves the keyboard highlight to (row, col) of the model's board, seen unturned.
    void keyTo(int row, int col) {
        auto* kp = world.findFirst<KeyboardPlay>();
        if (!kp->shown) press(Key::Down);
        while (kp->col < col)
            press(Key::Right);
        while (kp->col > col)
            press(Key::Left);
        while (kp->row < row)
            press(Key::Down);
        while (kp->row > row)
            press(Key::Up);
    }
    int controlIndex(const std::string& label) {
        const auto& list = world.platform.assistive.controls();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].label == label) return int(i);
        return -1;
    }
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        for (const auto& c : world.platform.assistive.controls())
            out.push_back(c.label);
        return out;
    }
};

// Two pairs side by side on row 0 and a third in the far corner.
const testing_support::Board kTwoPairs = {"1122......", "..........", "..........", "..........",
                                          "..........", "..........", "........33"};

TEST_F(ScreenReaderTest, ALevelPlayedByKeyboardIsToldCellByCell) {
    savedGame(kTwoPairs, 3, 0);
    world.screenWidth = 1280;  // wider than tall: the board as the model lays it
    world.screenHeight = 720;
    startGame();
    frames(2);
    EXPECT_TRUE(wasSaid("Level 3"));
    ASSERT_FALSE(game()->boardTurned());
    press(Key::Down);  // shows the highlight where it stands: row 4, column 5 (empty)
    EXPECT_EQ(said().back(), "Row 4, column 5, empty");
    keyTo(6, 9);
    EXPECT_EQ(said().back(), "Row 7, column 10, mouse");
    keyTo(0, 0);
    EXPECT_EQ(said().back(), "Row 1, column 1, dog");
    press(Key::Enter);
    EXPECT_EQ(said().back(), "Selected");
    press(Key::Right);
    EXPECT_EQ(said().back(), "Row 1, column 2, dog");
    press(Key::Enter);
    EXPECT_TRUE(wasSaid("Pair removed, 2 left")) << said().back();
    // The next pair at once: a chain.
    press(Key::Right);
    press(Key::Enter);
    press(Key::Right);
    press(Key::Enter);
    EXPECT_TRUE(wasSaid("Pair removed, 1 left"));
    EXPECT_TRUE(wasSaid("Combo 2"));
    // Each move tells one cell, and a key that moves nothing tells nothing new.
    size_t before = world.platform.assistive.announcedCount();
    keyTo(0, 0);
    press(Key::Up);  // at the edge already
    EXPECT_EQ(world.platform.assistive.announcedCount(), before + 3);
}

TEST_F(ScreenReaderTest, APairThatCannotBeJoinedIsToldOnce) {
    // The 1s are walled in by 2s, 3s and 4s; the 5s keep the board in play.
    savedGame({"1234......", "3412......", "..........", "..........", "..........", "..........",
               "........55"},
              1, 0);
    startGame();
    frames(2);
    tapCell(0, 0);
    frames(1);
    tapCell(1, 2);
    frames(2);
    EXPECT_EQ(said().back(), "These two cannot be joined");
    waitSeconds(1);
    EXPECT_EQ(std::count(said().begin(), said().end(), "These two cannot be joined"), 1);
    EXPECT_EQ(std::count(said().begin(), said().end(), "Selected"), 1);
}

TEST_F(ScreenReaderTest, ATurnedBoardIsToldAsThePlayerSeesIt) {
    savedGame(kTwoPairs, 1, 0);
    world.screenWidth = 720;  // taller than wide: the board turns
    world.screenHeight = 1280;
    startGame();
    frames(2);
    ASSERT_TRUE(game()->boardTurned());
    auto* kp = world.findFirst<KeyboardPlay>();
    press(Key::Down);
    // Drawn column = rows - 1 - row, drawn row = column.
    EXPECT_EQ(said().back(), "Row " + std::to_string(kp->col + 1) + ", column " +
                                 std::to_string(7 - kp->row) + ", empty");
}

TEST_F(ScreenReaderTest, TheLastTenSecondsAndNoMovesAreTold) {
    savedGame(kTwoPairs, 1, 0, 10.5f);
    startGame();
    waitSeconds(0.3f);
    EXPECT_FALSE(wasSaid("10 seconds left"));
    waitSeconds(0.4f);
    EXPECT_TRUE(wasSaid("10 seconds left"));
    waitSeconds(1.5f);
    EXPECT_EQ(std::count(said().begin(), said().end(), "10 seconds left"), 1);

    savedGame(testing_support::kStuck, 2, 1000);
    startGame();
    layBoard(testing_support::kStuck);
    waitSeconds(0.3f);
    ASSERT_TRUE(shown("endlayer"));
    EXPECT_EQ(said().back(), "No moves left: use the bomb or the reshuffle");
}

TEST_F(ScreenReaderTest, APanelsTitleIsToldOnceAsItOpensInThePlayersLanguage) {
    world.platform.language = "Russian";
    savedGame(kTwoPairs, 1, 0);
    startGame();
    frames(2);
    EXPECT_TRUE(wasSaid("Уровень 1"));
    tap("B_pause");
    frames(3);
    EXPECT_EQ(said().back(), "Пауза");
    EXPECT_EQ(std::count(said().begin(), said().end(), "Пауза"), 1);
    tap("B_back_P");
    waitSeconds(0.4f);  // the closing panel takes the taps while it shrinks
    tap("B_pause");
    frames(3);
    EXPECT_EQ(std::count(said().begin(), said().end(), "Пауза"), 2);
    // What the driver's dump shows.
    auto dumped = dumpTree(world)["announced"];
    ASSERT_FALSE(dumped.empty());
    EXPECT_EQ(dumped.back(), "Пауза");
}

TEST_F(ScreenReaderTest, TheButtonsInViewAreMirroredAndPressedFromOutside) {
    world.platform.assistive.mirrorControls = true;
    openMenu(3);
    waitSeconds(0.15f);  // listed a few times a second
    std::vector<std::string> menu = labels();
    for (const char* name : {"Play", "Settings", "Help", "Best games"})
        EXPECT_NE(controlIndex(name), -1) << name;
    // In the keyboard's order: the ids follow the focus's walk.
    auto* focus = world.findFirst<ButtonFocus>();
    ASSERT_NE(focus, nullptr);
    auto reach = focus->reachable();
    ASSERT_EQ(reach.size(), world.platform.assistive.controls().size());
    for (size_t i = 0; i < reach.size(); ++i)
        EXPECT_EQ(world.platform.assistive.controls()[i].id,
                  std::to_string(reach[i]->gameObject()->id()));

    auto& a = world.platform.assistive;
    // Focused from outside: the game's focus ring shows on that button.
    a.focus(a.controlsRevision(), size_t(controlIndex("Help")));
    frames(2);
    ASSERT_TRUE(focus->focused);
    EXPECT_EQ(focus->focused->name, "B_help");
    EXPECT_TRUE(world.find("focus_marker"));
    a.press(a.controlsRevision(), size_t(controlIndex("Settings")));
    waitSeconds(0.15f);
    ASSERT_TRUE(world.find("settingsLayer"));
    EXPECT_TRUE(wasSaid("Settings"));
    EXPECT_NE(labels(), menu);  // the panel's buttons, the menu's beneath it covered
    EXPECT_EQ(controlIndex("Play"), -1);
    EXPECT_NE(controlIndex("Language: English"), -1);
    // A check box says whether it is ticked.
    int solvable = controlIndex("Only boards that can be cleared");
    ASSERT_NE(solvable, -1);
    int was = a.controls()[size_t(solvable)].pressed;
    EXPECT_NE(was, -1);
    a.press(a.controlsRevision(), size_t(solvable));
    waitSeconds(0.15f);
    EXPECT_EQ(a.controls()[size_t(controlIndex("Only boards that can be cleared"))].pressed,
              1 - was);
}

}  // namespace
