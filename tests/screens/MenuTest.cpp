// The main menu with its first-run defaults, help and settings; pausing and leaving the
// game screen; the back key screen by screen.
#include <map>
#include <set>
#include <sstream>
#include <variant>

#include "audio/MMusic.h"
#include "data/LocalizationText.h"
#include "data/Localize.h"
#include "engine/TextMesh.h"
#include "level/TimeScaleAndEscapeHandler.h"
#include "model/Daily.h"
#include "screens/HelpPages.h"
#include "screens/Menu.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;

namespace {

// Drives the menu, and from it the game and the level pager, by loading scenes, queuing taps and
// key presses and running frames, then reading back labels, overlays, audio and the key-value
// store. The store outlives a scene load, so a test can start a screen, change saved values and
// start it again to see what the second start makes of them. The menu flags and the track registry
// are static and outlive even a test, so the constructor resets them. Later tests build on the
// same fixture to page through the help.
class MenuTest : public GameScreenTest {
  protected:
    MenuTest() {
        Menu::isSettings = false;
        Menu::isHelp = false;
        MMusic::musics.reset();
    }
    // Can be called several times in one test: it reloads the scene but leaves the store alone,
    // apart from the consent key. That key is written here, before the menu starts, which is why
    // it appears among the keys expected after a first start.
    void startMenu() {
        store().setInt(Keys::policy_accept, 1);  // the consent dialog was answered
        world.loadSceneNow("Menu");
        frames(1);
    }
    // The tests read a switched-off sound button as 0.5 and a switched-on one as 1.
    float buttonAlpha(const std::string& name) {
        return world.find(name)->getComponent<MButton>()->alpha();
    }
    // A closing panel takes the taps until it has faded out.
    void panelClosed() { frames(15); }
};

TEST_F(MenuTest, FirstStartWritesExactlyTheDefaults) {
    startMenu();
    // Values are compared as text, so ints, floats and strings fit in one map. These 14 keys and
    // the two per cell added below (7 x 10 x 2 = 140) make 154 entries.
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
                // Streaming drops the type: a float 300 and an int 300 both become "300". The
                // typeOf checks further down are therefore needed to pin the stored types.
                std::ostringstream o;
                o << v;
                return o.str();
            },
            e.value);
    // Names each surplus key on its own, which is easier to read than a mismatch of two large
    // maps. The map comparison after it also catches missing keys and wrong values.
    for (auto& [k, v] : got)
        if (!want.count(k)) ADD_FAILURE() << "unexpected key " << k;
    EXPECT_EQ(got, want);
    EXPECT_EQ(store().typeOf("timer1"), ValueType::Float);
    EXPECT_EQ(store().typeOf("one"), ValueType::String);
    EXPECT_EQ(text("L_record"), "0");
}

TEST_F(MenuTest, LaterStartsWriteNothing) {
    startMenu();
    // Each value differs from its default, so a second start that wrote the defaults again would
    // show: newgames and the cell would return to 1, and the record to 0.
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
    // Two seconds off the starting 300 leave about 298. The wait also shows that a fresh game runs
    // on and does not end at once as won or lost.
    waitSeconds(2);
    EXPECT_FALSE(shown("loselayer"));
    EXPECT_FALSE(shown("winlayer"));
    EXPECT_TRUE(Game::play_on);
    EXPECT_NEAR(game()->timer1, 298, 0.1f);
    // A menu started later finds them and writes nothing: the dealt board stays saved.
    int icon = store().getInt(Keys::icon(0, 0));
    // Starting the game has already turned newgames to 0. If the menu wrote the defaults now, the
    // flag would go back to 1 and the dealt icon could be replaced by the default 1.
    startMenu();
    EXPECT_EQ(store().getInt(Keys::newgames), 0);
    EXPECT_EQ(store().getInt(Keys::icon(0, 0)), icon);
}

TEST_F(MenuTest, ALevelPagerStartedFirstWritesTheDefaultsToo) {
    world.loadSceneNow("Level");
    frames(1);
    EXPECT_EQ(store().getString(Keys::one), "yes");
    // Still 1, unlike after a start of the game screen: opening the pager does not use up the
    // new-game flag.
    EXPECT_EQ(store().getInt(Keys::newgames), 1);
    EXPECT_EQ(store().getInt(Keys::level), 1);
}

TEST_F(MenuTest, ARecordBelowZeroShowsAsZero) {
    startMenu();
    // The first start has to come before this, so that the defaults are already in the store and
    // do not replace the -40. The second start then fills the label from it.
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
    // Adds a pair with icon 3 in the last two columns of the bottom row by writing the cells' keys
    // directly, after savedGame has laid down the rest of the board.
    store().setInt(Keys::active(6, 9), 1);
    store().setInt(Keys::icon(6, 9), 3);
    store().setInt(Keys::active(6, 8), 1);
    store().setInt(Keys::icon(6, 8), 3);
    startMenu();
    tap("B_play");
    frames(1);
    EXPECT_EQ(Game::LEVEL, 6);
    EXPECT_EQ(Game::SCORE, 2500);
    // Row 0 of the saved board begins with "11", so its first cell is in play. Row 3 is all dots,
    // so cell (3, 3) must come back empty and not dealt anew.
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
    // Local copies keep hold of this pair even if the game picks another one once the first tile
    // has been tapped.
    Ref<GameObject> a = game()->PRO1, b = game()->PRO2;
    ASSERT_TRUE(a && b);
    tapAt(a->position());
    tapAt(b->position());
    int money = Game::SCORE;
    int combo = game()->combo;
    tap("B_pause");
    // Read only after the pause button was tapped, so that play time between the reading and the
    // return to the menu does not widen the difference checked later.
    float t1 = game()->timer1;
    std::vector<std::pair<int, bool>> board;
    // Stored row by row, so cell (i, j) is entry i * 10 + j: cell (2, 3) is entry 23. The check
    // after the reload walks the cells in the same order with k.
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
            // A removed cell has no icon worth keeping, so only cells still in play must match.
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
    frames(1);
    tap("B_confirm_yes");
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
    // One tap has to reach four places: the volume in use, the stored value, the button's look and
    // the click's own audio source. The music button must stay at 1, which shows that the two
    // switches are independent.
    tap("B_sound");
    EXPECT_EQ(MSound::volume(), 0);
    EXPECT_FLOAT_EQ(store().getFloat(Keys::soundVolume), 0);
    EXPECT_FLOAT_EQ(buttonAlpha("B_sound"), 0.5f);
    EXPECT_FLOAT_EQ(world.find("Click")->getComponent<AudioSource>()->volume(), 0);  // silent click
    EXPECT_FLOAT_EQ(buttonAlpha("B_music"), 1);
    tap("B_back_S");
    EXPECT_FALSE(Menu::isSettings);
    panelClosed();
    tap("B_play");
    frames(1);
    tap("B_pause");
    frames(1);
    // This is another button in another scene, and it has not been touched yet. Its 0.5 can only
    // come from the state that the menu's switch left behind.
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
    startMenu();
    // The same pointer as at the first start: the track object survived the game scene and the
    // second menu load and was not replaced by a new copy.
    EXPECT_EQ((*MMusic::musics)["music"].get(), m);
    EXPECT_EQ(world.findAll<MMusic>().size(), 2u);  // the menu's and the levels' tracks
}

// The menu and the levels each play their own track of over a minute, looping; loading a
// screen switches to its track and stops the other.
TEST_F(MenuTest, MenuAndLevelsPlayTheirOwnTracks) {
    // Hides the fixture's helper of the same name inside this test. It looks the track up in the
    // registry and gives false when there is no registry or no such name. Asking count first
    // matters, because indexing a map with a missing name would insert an empty entry.
    auto playing = [&](const char* name) {
        MMusic* m =
            MMusic::musics && MMusic::musics->count(name) ? (*MMusic::musics)[name].get() : nullptr;
        return m && m->source()->isPlaying();
    };
    startMenu();
    EXPECT_TRUE(playing("music"));
    tap("B_play");
    frames(2);
    EXPECT_TRUE(playing("music_level"));
    EXPECT_FALSE(playing("music"));
    AudioSource* level = (*MMusic::musics)["music_level"]->source();
    EXPECT_TRUE(level->loop);
    EXPECT_NE(level->clip->path, (*MMusic::musics)["music"]->source()->clip->path);
    for (MMusic* m : {(*MMusic::musics)["music"].get(), (*MMusic::musics)["music_level"].get()})
        EXPECT_GE(m->source()->clip->length, 60.0f) << m->source()->clip->path;
    startMenu();
    EXPECT_TRUE(playing("music"));
    EXPECT_FALSE(playing("music_level"));
    // Starts the game screen directly, without the play button, so the switch of tracks is shown
    // to come with the screen and not with the tap.
    startGame();
    EXPECT_TRUE(playing("music_level"));
    EXPECT_FALSE(playing("music"));
}

// Every piece is followed by a space, even the last one on a line, and that space does not count
// against the limit. With l = 5, "ab cd" is exactly 5 long and stays together, while adding "ef"
// would give 8, so the break comes before it. A single word longer than l is left whole.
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

// The Daily button's Classic starts today's daily game, and its word is in the player's
// language; the Play after it is Classic's saved game.
TEST_F(MenuTest, DailyStartsTodaysGameAndPlayResumesClassic) {
    startMenu();
    tap("B_play");
    frames(1);
    const int classicIcon = gl(0, 0)->icon;
    startMenu();
    tap("B_daily");
    frames(1);
    tap("B_daily_classic");
    frames(1);
    ASSERT_EQ(world.sceneName(), "Game");
    Game* g = game();
    EXPECT_TRUE(g->daily());
    EXPECT_EQ(g->dailyDate(), model::dateOfDay(model::today()));
    EXPECT_EQ(Game::LEVEL, model::kDailyLevel);
    EXPECT_EQ(Game::SCORE, 0);
    startMenu();
    tap("B_play");
    frames(1);
    EXPECT_FALSE(game()->daily());
    EXPECT_EQ(Game::LEVEL, 1);
    EXPECT_EQ(gl(0, 0)->icon, classicIcon);

    std::set<std::string> words;
    for (const char* language : {"English", "Chinese", "German", "Spanish", "French", "Italian",
                                 "Japanese", "Korean", "Polish", "Portuguese", "Russian"}) {
        world.platform.language = language;
        Localize::instance().SetLanguage();
        startMenu();
        EXPECT_FALSE(text("L_daily").empty()) << language;
        words.insert(text("L_daily"));
    }
    EXPECT_EQ(words.size(), 11u);
    world.platform.language = "English";
    Localize::instance().SetLanguage();
}

// Daily opens the choice of the day's two games: each says what the day holds, Escape
// closes the choice (and does not quit), and Journey plays the day's Journey game.
TEST_F(MenuTest, DailyOffersTheDaysClassicAndJourney) {
    startMenu();
    tap("B_daily");
    frames(1);
    ASSERT_EQ(world.sceneName(), "Menu");
    ASSERT_NE(world.find("B_daily_journey"), nullptr) << "the choice is shown";
    const std::string today = model::dateOfDay(model::today());
    const model::DailyParams p = model::dailyParams(today, "journey");
    const std::string movement =
        LocalizationText::GetText(Game::movementText(*model::movementFromName(p.movement)));
    EXPECT_NE(text("B_daily_journey_value").find(movement), std::string::npos)
        << text("B_daily_journey_value");
    EXPECT_EQ(text("B_daily_classic_value"), LocalizationText::GetText("Not played yet"));
    escape();
    EXPECT_FALSE(world.platform.quitRequested());
    EXPECT_EQ(world.find("B_daily_journey"), nullptr) << "Escape closed the choice";
    panelClosed();
    tap("B_daily");
    frames(1);
    tap("B_daily_journey");
    frames(1);
    ASSERT_EQ(world.sceneName(), "Game");
    EXPECT_TRUE(game()->daily());
    EXPECT_EQ(game()->dailyMode(), "journey");
    EXPECT_EQ(game()->movement(), *model::movementFromName(p.movement));
    EXPECT_EQ(Game::LEVEL, model::kDailyLevel);
    EXPECT_EQ(Game::SCORE, 0);
    EXPECT_FLOAT_EQ(Game::play().tim_count, p.clockSeconds);
    // The day's movement is told on the board as a Journey level's is.
    ASSERT_NE(world.find("way_banner"), nullptr);
    EXPECT_EQ(text("L_way"), movement);
}

// The day's leaderboard is reached from the day's choice, and the menu carries no
// second button that looks like the best games'.
TEST_F(MenuTest, TheDaysLeaderboardOpensFromTheDaysChoice) {
    startMenu();
    const auto& best = world.find("B_best")->getComponent<SpriteRenderer>()->sprite;
    for (SpriteRenderer* r : world.findAll<SpriteRenderer>(true)) {
        const std::string& name = r->gameObject()->name;
        if (name != "B_best" && name.rfind("B_", 0) == 0) {
            EXPECT_NE(r->sprite, best) << name << " looks like the best games' button";
        }
    }
    tap("B_daily");
    frames(1);
    EXPECT_EQ(text("L_daily_board"), LocalizationText::GetText("Daily leaderboard"));
    tap("B_daily_board");
    frames(1);
    EXPECT_EQ(world.sceneName(), "Leaderboard");
}

// A page whose files come in parts holds Play until the level's have arrived: the menu
// says so on the plate under Play, and the level comes once they are in.
TEST_F(MenuTest, PlayHeldForFilesSaysLoading) {
    bool holding = true;
    world.holdSceneLoads([&](const std::string& name) { return holding && name == "Game"; });
    startMenu();
    tap("B_play");
    frames(2);
    EXPECT_EQ(world.sceneName(), "Menu");
    EXPECT_EQ(text("L_modes"), LocalizationText::GetText("Loading"));
    holding = false;
    frames(2);
    EXPECT_EQ(world.sceneName(), "Game");
    world.holdSceneLoads(nullptr);
}

TEST_F(MenuTest, HelpIsTranslatedAndWrappedOncePerVisit) {
    world.platform.language = "German";
    startMenu();
    tap("B_help");
    EXPECT_TRUE(Menu::isHelp);
    std::string first = text("L_help");
    EXPECT_NE(first.find('\n'), std::string::npos);
    // The untranslated key must not show through in the label.
    EXPECT_EQ(first.find("text help"), std::string::npos);
    tap("B_back_h");
    EXPECT_FALSE(Menu::isHelp);
    panelClosed();
    tap("B_help");
    EXPECT_EQ(text("L_help"), first);  // not wrapped again
    startMenu();
    tap("B_help");
    EXPECT_EQ(text("L_help"), first);  // a new visit translates the key afresh
}

TEST_F(MenuTest, ChineseHelpWrapsWithinItsWidth) {
    world.platform.language = "Chinese";
    startMenu();
    tap("B_help");
    MLabel* help = world.find("L_help")->getComponent<MLabel>();
    std::string t = help->text();
    EXPECT_EQ(t.find(' '), std::string::npos);  // the table's spaces between words go
    size_t lineStart = 0;
    for (size_t at = 0; at <= t.size(); ++at) {
        if (at == t.size() || t[at] == '\n') {
            std::string line = t.substr(lineStart, at - lineStart);
            int size = help->mesh()->fontSize;
            EXPECT_LE(TextMesh::measure(line, size).x * float(size) / 100, Menu::kHelpWidth)
                << line;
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
    panelClosed();
    tap("B_setting");
    frames(1);
    escape();  // the settings overlay closes itself; the menu does not quit with it
    EXPECT_FALSE(Menu::isSettings);
    EXPECT_FALSE(shown("settingsLayer"));
    EXPECT_FALSE(world.platform.quitRequested());
    // Emptied so that the last entry checked below can only have been logged by the next press.
    // With both layers closed, that press is the one that reaches the quit.
    Log::clear();
    escape();
    EXPECT_TRUE(world.platform.quitRequested());
    EXPECT_EQ(Log::all().back(), "quit");
}

TEST_F(MenuTest, EachLayerOpensAndClosesRoundAfterRound) {
    startMenu();
    // Repeating the round shows that closing leaves nothing behind: a flag or handler stuck after
    // the first Escape would make a later round fail to open, fail to close, or quit the menu.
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
            panelClosed();
            EXPECT_FALSE(world.platform.quitRequested());
        }
}

TEST_F(MenuTest, PanelWithTheTimeScaleHandler) {
    startMenu();
    world.time.timeScale = 0.5f;
    GameObject* p = world.createObject("panel");
    // Switched off before the handler is added, so that the handler first comes to life in the
    // setActive(true) below, when the time scale is already 0.5.
    p->setActive(false);
    p->addComponent<TimeScaleAndEscapeHandler>();
    p->setActive(true);
    // Checked before any frame has run: the stop has to happen during activation itself, not in a
    // later update.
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

namespace {

// Adds page-level helpers to the menu fixture. They rely on find giving null for an object that is
// not active, so a page or arrow button that is hidden counts as absent.
class HelpPagesTest : public MenuTest {
  protected:
    // The page on show, 1 to 5 (0 with none, or with several).
    int page() {
        int shownPage = 0, count = 0;
        // The comma puts both the assignment and the count under the if. With pages 2 and 3 both
        // showing, count is 2 and the result is 0, so an overlap cannot pass for a valid page.
        for (int k = 1; k <= 5; ++k)
            if (world.find("help_page" + std::to_string(k))) shownPage = k, ++count;
        return count == 1 ? shownPage : 0;
    }
    bool active(const std::string& name) { return world.find(name) != nullptr; }
    void key(Key k) {
        world.input.queueKey(k);
        frames(1);
    }
};

// Arrow keys and the arrow buttons step through the pages and stop at the ends; Escape
// still closes the help with one press, and the next opening starts on the first page.
TEST_F(HelpPagesTest, KeysAndButtonsStepThroughThePages) {
    startMenu();
    tap("B_help");
    EXPECT_EQ(page(), 1);
    EXPECT_FALSE(active("B_help_prev"));
    for (int want = 2; want <= 5; ++want) {
        key(Key::Right);
        EXPECT_EQ(page(), want);
    }
    EXPECT_FALSE(active("B_help_next"));
    // One press more than there are pages: it must stay on 5 and not wrap round to 1.
    key(Key::Right);
    EXPECT_EQ(page(), 5);
    key(Key::Left);
    EXPECT_EQ(page(), 4);
    tap("B_help_prev");
    EXPECT_EQ(page(), 3);
    tap("B_help_next");
    tap("B_help_next");
    EXPECT_EQ(page(), 5);
    // Leaves the help while it stands on page 5, so the check for page 1 after reopening really
    // tests the reset.
    escape();
    EXPECT_FALSE(shown("helpLayer"));
    EXPECT_FALSE(world.platform.quitRequested());
    panelClosed();
    tap("B_help");
    EXPECT_EQ(page(), 1);
}

// Each page shows its pictures: tiles joined by path pieces, the bonuses with their prices,
// the clock bar.
TEST_F(HelpPagesTest, EveryPageHasItsPictures) {
    startMenu();
    tap("B_help");
    // A multiset keeps repeated sprite names, which the counts below need. The page must be the
    // one on show, since the lambda uses the found object without a null check.
    auto images = [&](int k) {
        std::multiset<std::string> out;
        GameObject* p = world.find("help_page" + std::to_string(k));
        for (SpriteRenderer* r : p->getComponentsInChildren<SpriteRenderer>())
            if (r->sprite) out.insert(r->sprite->name);
        return out;
    };
    std::vector<std::multiset<std::string>> seen;
    for (int k = 1; k <= 5; ++k) {
        // Taken before the Right key is pressed, while page k is still showing. The result for
        // page k lands at index k - 1, so seen[3] is page 4 with the bonuses.
        seen.push_back(images(k));
        if (k == 4) {
            EXPECT_EQ(text("L_help_price1"), "1000");
            EXPECT_EQ(text("L_help_price2"), "2000");
            EXPECT_EQ(text("L_help_price3"), "3000");
            EXPECT_EQ(text("L_help_price4"), "3000");
        }
        key(Key::Right);
    }
    EXPECT_EQ(seen[0].count("icon_02"), 2u);           // no turn
    // Three paths with no, one and two corners: each has 2 end pieces plus 2 halves per corner,
    // giving 2, 4 and 6, together 12.
    EXPECT_EQ(seen[0].count("line_4"), 2u + 4u + 6u);  // ends, and two halves per corner
    EXPECT_GE(seen[1].count("line_1") + seen[1].count("line_2"), 2u);  // over the ring
    EXPECT_EQ(seen[2].count("coin"), 1u);
    for (const char* b : {"bonus_hint", "bonus_bomb", "bonus_time", "bonus_shuffle"})
        EXPECT_EQ(seen[3].count(b), 1u) << b;
    EXPECT_EQ(seen[4].count("bar_time"), 1u);
}

// A swipe to the left turns to the next page, one to the right back.
TEST_F(HelpPagesTest, SwipesTurnThePages) {
    startMenu();
    tap("B_help");
    GameObject* panel = world.find("helpLayer_panel");
    ASSERT_NE(panel, nullptr);
    // dx is in screen pixels, unlike the world units used for the starting point. A swipe of -200
    // presses at s.x, moves to s.x - 100 and lifts at s.x - 200, with a frame after each event so
    // that the panel sees them one by one.
    auto swipe = [&](float dx) {
        Vec3 c = panel->getComponent<BoxCollider2D>()->bounds().center();
        Vec3 s = Camera::main()->worldToScreen({c.x, c.y - 1.0f, 0});
        world.input.queuePointer(PointerEventType::Down, {s.x, s.y});
        frames(1);
        world.input.queuePointer(PointerEventType::Move, {s.x + dx * 0.5f, s.y});
        frames(1);
        world.input.queuePointer(PointerEventType::Up, {s.x + dx, s.y});
        frames(1);
    };
    swipe(-200);
    EXPECT_TRUE(shown("helpLayer"));
    EXPECT_EQ(page(), 2);
    swipe(-200);
    EXPECT_EQ(page(), 3);
    swipe(200);
    EXPECT_EQ(page(), 2);
    swipe(-10);  // too short to count
    EXPECT_EQ(page(), 2);
}

// In every language each help label has its own text (no English left behind), and
// Chinese and Japanese wrap by character with no spaces between their characters.
TEST_F(HelpPagesTest, EveryLanguageHasItsOwnTexts) {
    std::map<std::string, std::string> english;
    // English has to come first, because its round fills the map that the others are compared
    // with. Otherwise english[name] would insert an empty string, and any text would pass as
    // different.
    for (const char* language : {"English", "Chinese", "German", "Spanish", "French", "Italian",
                                 "Japanese", "Korean", "Polish", "Portuguese", "Russian"}) {
        SCOPED_TRACE(language);
        world.platform.language = language;
        // Called after the platform's language is set and before the menu starts, so that the
        // shared instance takes up the new language in time for the labels.
        Localize::instance().SetLanguage();
        startMenu();
        tap("B_help");
        GameObject* layer = world.find("helpLayer");
        // The argument true takes in inactive children as well, so the texts of all pages are
        // checked although only the first is on show.
        for (HelpText* t : layer->getComponentsInChildren<HelpText>(true)) {
            const std::string& name = t->gameObject()->name;
            std::string shownText = t->gameObject()->getComponent<TextMesh>()->text;
            EXPECT_FALSE(shownText.empty()) << name;
            EXPECT_EQ(shownText.find("<(T_T)>"), std::string::npos) << name;
            bool cjk = std::string(language) == "Japanese" || std::string(language) == "Chinese";
            // The page 3 title may equal the English one in other languages, but not in Chinese or
            // Japanese, where it must differ like every other label.
            if (std::string(language) == "English") {
                english[name] = shownText;
            } else if (name != "help_page3_title" || cjk) {
                EXPECT_NE(shownText, english[name]) << name;  // "Combo" is a word in many
            }
            if (cjk && t->text) {  // the table's "Combo х#" keeps its space
                EXPECT_EQ(shownText.find(' '), std::string::npos) << name << ": " << shownText;
            }
        }
        if (std::string(language) == "Japanese" || std::string(language) == "Chinese") {
            EXPECT_EQ(text("L_help").find(' '), std::string::npos) << text("L_help");
        }
    }
}

}  // namespace
