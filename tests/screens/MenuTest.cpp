// The main menu with its first-run defaults, help and settings; pausing and leaving the
// game screen; the back key screen by screen.
#include <map>
#include <sstream>
#include <variant>

#include "audio/MMusic.h"
#include "level/TimeScaleAndEscapeHandler.h"
#include "screens/Menu.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;

namespace {

class MenuTest : public GameScreenTest {
  protected:
    MenuTest() {
        Menu::isSettings = false;
        Menu::isHelp = false;
        MMusic::musics.reset();
    }
    void startMenu() {
        store().setInt(Keys::policy_accept, 1);  // the consent dialog was answered
        world.loadSceneNow("Menu");
        frames(1);
    }
    float buttonAlpha(const std::string& name) {
        return world.find(name)->getComponent<MButton>()->alpha();
    }
};

TEST_F(MenuTest, FirstStartWritesExactlyTheDefaults) {
    startMenu();
    std::map<std::string, std::string> want = {
        {"one", "yes"},         {"newgames", "1"}, {"new", "0"},         {"money", "0"},
        {"moneyr", "0"},        {"levelr", "0"},   {"level", "1"},       {"timer1", "300"},
        {"timer2", "5"},        {"combo", "0"},    {"soundVolume", "1"}, {"musicVolume", "1"},
        {"policy_accept", "1"}, {"solvable", "1"}};
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 10; ++j) {
            want[Keys::active(i, j)] = "1";
            want[Keys::icon(i, j)] = "1";
        }
    std::map<std::string, std::string> got;
    for (const auto& e : store().all())
        got[e.key] = std::visit(
            [](const auto& v) {
                std::ostringstream o;
                o << v;
                return o.str();
            },
            e.value);
    for (auto& [k, v] : got)
        if (!want.count(k)) ADD_FAILURE() << "unexpected key " << k;
    EXPECT_EQ(got, want);
    EXPECT_EQ(store().typeOf("timer1"), ValueType::Float);
    EXPECT_EQ(store().typeOf("one"), ValueType::String);
    EXPECT_EQ(text("L_record"), "0");
}

TEST_F(MenuTest, LaterStartsWriteNothing) {
    startMenu();
    store().setInt(Keys::newgames, 0);
    store().setInt(Keys::active(3, 3), 0);
    store().setInt(Keys::moneyr, 1234);
    startMenu();
    EXPECT_EQ(store().getInt(Keys::newgames), 0);
    EXPECT_EQ(store().getInt(Keys::active(3, 3)), 0);
    EXPECT_EQ(text("L_record"), "1234");
}

TEST_F(MenuTest, WhicheverScreenStartsFirstWritesTheDefaults) {
    // The game screen opened straight away on a fresh install starts a new game.
    startGame();
    EXPECT_EQ(store().getString(Keys::one), "yes");
    EXPECT_EQ(store().getInt(Keys::moneyr), 0);
    EXPECT_EQ(Game::LEVEL, 1);
    EXPECT_EQ(text("L_level"), "1");
    EXPECT_EQ(game()->tim_count, 300);
    EXPECT_EQ(activeCells(), 70);
    waitSeconds(2);
    EXPECT_FALSE(shown("loselayer"));
    EXPECT_FALSE(shown("winlayer"));
    EXPECT_TRUE(Game::play_on);
    EXPECT_NEAR(game()->timer1, 298, 0.1f);
    // A menu started later finds them and writes nothing: the dealt board stays saved.
    int icon = store().getInt(Keys::icon(0, 0));
    startMenu();
    EXPECT_EQ(store().getInt(Keys::newgames), 0);
    EXPECT_EQ(store().getInt(Keys::icon(0, 0)), icon);
}

TEST_F(MenuTest, ALevelPagerStartedFirstWritesTheDefaultsToo) {
    world.loadSceneNow("Level");
    frames(1);
    EXPECT_EQ(store().getString(Keys::one), "yes");
    EXPECT_EQ(store().getInt(Keys::newgames), 1);
    EXPECT_EQ(store().getInt(Keys::level), 1);
}

TEST_F(MenuTest, ARecordBelowZeroShowsAsZero) {
    startMenu();
    store().setInt(Keys::moneyr, -40);
    startMenu();
    EXPECT_EQ(text("L_record"), "0");
}

TEST_F(MenuTest, PlayStartsANewGameOrContinuesTheSavedOne) {
    startMenu();
    tap("B_play");
    frames(1);
    EXPECT_EQ(world.sceneName(), "Game");
    EXPECT_EQ(Game::LEVEL, 1);
    savedGame({"11........", "..........", "..........", "..........", "..........", "..........",
               "..........2"},
              6, 2500, 100, 5, 0);
    store().setInt(Keys::active(6, 9), 1);
    store().setInt(Keys::icon(6, 9), 3);
    store().setInt(Keys::active(6, 8), 1);
    store().setInt(Keys::icon(6, 8), 3);
    startMenu();
    tap("B_play");
    frames(1);
    EXPECT_EQ(Game::LEVEL, 6);
    EXPECT_EQ(Game::SCORE, 2500);
    EXPECT_TRUE(gl(0, 0)->active_on);
    EXPECT_FALSE(gl(3, 3)->active_on);
}

TEST_F(MenuTest, MenuFromPauseThenPlayContinuesTheSameGame) {
    firstRun();
    startGame();
    world.random.seed(3);
    waitSeconds(1.5f);
    // Take one joinable pair so the board differs from a fresh deal.
    waitSeconds(0.3f);
    Ref<GameObject> a = game()->PRO1, b = game()->PRO2;
    ASSERT_TRUE(a && b);
    tapAt(a->position());
    tapAt(b->position());
    int money = Game::SCORE;
    int combo = game()->combo;
    tap("B_pause");
    float t1 = game()->timer1;
    std::vector<std::pair<int, bool>> board;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 10; ++j)
            board.push_back({gl(i, j)->icon, gl(i, j)->active_on});
    frames(1);
    tap("B_menu_P");
    frames(1);
    EXPECT_EQ(world.sceneName(), "Menu");
    EXPECT_EQ(world.time.timeScale, 1);  // the closed overlay restored it
    tap("B_play");
    frames(1);
    EXPECT_EQ(Game::SCORE, money);
    EXPECT_EQ(game()->combo, combo);
    EXPECT_NEAR(game()->timer1, t1, 0.05f);
    size_t k = 0;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 10; ++j, ++k) {
            EXPECT_EQ(gl(i, j)->active_on, board[k].second) << i << j;
            if (board[k].second) {
                EXPECT_EQ(gl(i, j)->icon, board[k].first) << i << j;
            }
        }
}

TEST_F(MenuTest, RestartFromPauseStartsLevelOneWithNoMoney) {
    savedGame({"11........", "..........", "..........", "..........", "..........", "..........",
               ".........."},
              7, 4000);
    startGame();
    tap("B_pause");
    frames(1);
    tap("B_restart_P");
    frames(2);
    EXPECT_EQ(world.sceneName(), "Game");
    EXPECT_EQ(Game::LEVEL, 1);
    EXPECT_EQ(Game::SCORE, 0);
    EXPECT_EQ(game()->tim_count, 300);
    EXPECT_EQ(world.time.timeScale, 1);
}

TEST_F(MenuTest, BackFromPauseResumes) {
    firstRun();
    startGame();
    tap("B_pause");
    frames(1);
    tap("B_back_P");
    EXPECT_FALSE(shown("pauselayer"));
    EXPECT_EQ(world.time.timeScale, 1);
}

TEST_F(MenuTest, SoundSwitchIsSharedBetweenMenuAndPause) {
    startMenu();
    tap("B_setting");
    EXPECT_TRUE(Menu::isSettings);
    frames(1);
    tap("B_sound");
    EXPECT_EQ(MSound::volume(), 0);
    EXPECT_FLOAT_EQ(store().getFloat(Keys::soundVolume), 0);
    EXPECT_FLOAT_EQ(buttonAlpha("B_sound"), 0.5f);
    EXPECT_FLOAT_EQ(world.find("Click")->getComponent<AudioSource>()->volume(), 0);  // silent click
    EXPECT_FLOAT_EQ(buttonAlpha("B_music"), 1);
    tap("B_back_S");
    EXPECT_FALSE(Menu::isSettings);
    tap("B_play");
    frames(1);
    tap("B_pause");
    frames(1);
    EXPECT_FLOAT_EQ(buttonAlpha("B_sound_P"), 0.5f);
    tap("B_sound_P");
    EXPECT_EQ(MSound::volume(), 1);
    EXPECT_FLOAT_EQ(store().getFloat(Keys::soundVolume), 1);
    EXPECT_FLOAT_EQ(buttonAlpha("B_sound_P"), 1);
    EXPECT_TRUE(playing("Click"));
    tap("B_music_P");
    EXPECT_EQ(MMusic::volume(), 0);
    EXPECT_FLOAT_EQ(store().getFloat(Keys::musicVolume), 0);
}

TEST_F(MenuTest, MenuStartsTheMusicAndKeepsOneCopy) {
    startMenu();
    MMusic* m = world.findFirst<MMusic>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->source()->isPlaying());
    tap("B_play");
    frames(2);
    EXPECT_EQ(world.findFirst<MMusic>(), m);  // plays on over the game screen
    startMenu();
    EXPECT_EQ(world.findAll<MMusic>().size(), 1u);
}

TEST(HelpTextTest, Wrapping) {
    struct Case {
        const char* text;
        int l;
        const char* want;
    } cases[] = {
        {"abc de fghi", 8, "abc de \nfghi "},
        {"abcdefghijklmnop", 8, "abcdefghijklmnop "},
        {"a  b", 20, "a  b "},           // two spaces keep an empty piece
        {"ab cd ef", 5, "ab cd \nef "},  // the break comes only when the next piece would pass l
        {"я я я я", 4, "я я \nя я "},    // letters are counted, not bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(Menu::createQuestionString(c.text, c.l), c.want) << c.text;
}

TEST_F(MenuTest, HelpIsTranslatedAndWrappedOncePerVisit) {
    world.platform.language = "German";
    startMenu();
    tap("B_help");
    EXPECT_TRUE(Menu::isHelp);
    std::string first = text("L_help");
    EXPECT_NE(first.find('\n'), std::string::npos);
    EXPECT_EQ(first.find("text help"), std::string::npos);
    tap("B_back_h");
    EXPECT_FALSE(Menu::isHelp);
    tap("B_help");
    EXPECT_EQ(text("L_help"), first);  // not wrapped again
    startMenu();
    tap("B_help");
    EXPECT_EQ(text("L_help"), first);  // a new visit translates the key afresh
}

TEST_F(MenuTest, ChineseHelpWrapsAtFifteen) {
    world.platform.language = "Chinese";
    startMenu();
    tap("B_help");
    std::string t = text("L_help");
    size_t lineStart = 0;
    for (size_t at = 0; at <= t.size(); ++at) {
        if (at == t.size() || t[at] == '\n') {
            std::string line = t.substr(lineStart, at - lineStart);
            int units = 0;
            for (unsigned char c : line)
                units += (c & 0xC0) != 0x80;
            EXPECT_LE(units, 16) << line;
            lineStart = at + 1;
        }
    }
}

TEST_F(MenuTest, EscapeInTheMenu) {
    startMenu();
    tap("B_help");
    escape();  // closes the help layer, does not quit
    EXPECT_FALSE(Menu::isHelp);
    EXPECT_FALSE(shown("helpLayer"));
    EXPECT_FALSE(world.platform.quitRequested());
    tap("B_setting");
    frames(1);
    escape();  // the settings overlay closes itself; the menu does not quit with it
    EXPECT_FALSE(Menu::isSettings);
    EXPECT_FALSE(shown("settingsLayer"));
    EXPECT_FALSE(world.platform.quitRequested());
    Log::clear();
    escape();
    EXPECT_TRUE(world.platform.quitRequested());
    EXPECT_EQ(Log::all().back(), "quit");
}

TEST_F(MenuTest, EachLayerOpensAndClosesRoundAfterRound) {
    startMenu();
    for (auto [button, layer] :
         {std::pair{"B_setting", "settingsLayer"}, std::pair{"B_help", "helpLayer"}})
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(std::string(layer) + " " + std::to_string(round));
            tap(button);
            frames(1);
            EXPECT_TRUE(shown(layer));
            escape();
            EXPECT_FALSE(shown(layer));
            EXPECT_FALSE(Menu::isSettings || Menu::isHelp);
            frames(1);
            EXPECT_FALSE(world.platform.quitRequested());
        }
}

TEST_F(MenuTest, PanelWithTheTimeScaleHandler) {
    startMenu();
    world.time.timeScale = 0.5f;
    GameObject* p = world.createObject("panel");
    p->setActive(false);
    p->addComponent<TimeScaleAndEscapeHandler>();
    p->setActive(true);
    EXPECT_EQ(world.time.timeScale, 0);
    frames(1);
    escape();
    EXPECT_FALSE(p->activeSelf());
    EXPECT_EQ(world.time.timeScale, 0.5f);         // restored to what it was, not to 1
    EXPECT_FALSE(world.platform.quitRequested());  // the press closed the panel only
    p->setActive(true);
    frames(1);
    escape();
    EXPECT_FALSE(p->activeSelf());
    EXPECT_FALSE(world.platform.quitRequested());
}

}  // namespace
