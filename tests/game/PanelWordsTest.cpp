// What the panels and help pages say: a loss says the game is over before and when it
// comes, the hint says it removes a pair, one word names the coins and one a level in
// each language, and a chain that never ran reads as none.
#include "data/BestGames.h"
#include "screens/HelpTexts.h"
#include "screens/Menu.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;
using testing_support::kStuck;

namespace {

// Drives the real menu and game screens through the fixture and compares the words their labels
// show; the plain test after it reads the help texts directly, without a screen.
class PanelWordsTest : public GameScreenTest {
  protected:
    // These flags are static and outlive a test, so they are cleared to keep one test's open panel
    // from carrying into the next.
    PanelWordsTest() {
        Menu::isSettings = false;
        Menu::isHelp = false;
    }
    void menu() { openMenu(1); }
    // Line breaks become spaces, so a check on the wording still holds when the label wraps
    // elsewhere.
    std::string flat(const std::string& label) {
        std::string t = text(label);
        for (char& c : t)
            if (c == '\n') c = ' ';
        return t;
    }
};

TEST_F(PanelWordsTest, TheLosePanelSaysTheGameIsOverAndTheRecordKept) {
    savedGame(kStuck, 4, 0);
    // The panel must show these stored records, 7 and 900, not the 4 and 0 the saved game is
    // given.
    store().setInt(Keys::moneyr, 900);
    store().setInt(Keys::levelr, 7);
    startGame();
    layBoard(kStuck);
    waitSeconds(0.3f);
    ASSERT_TRUE(shown("loselayer"));
    EXPECT_EQ(flat("L_gameover"),
              "Game over: the next game starts at level 1. Your record is kept.");
    // Read with text, not flat, so the line breaks count here.
    EXPECT_EQ(text("L_rec"), "Record\n7 levels,\n900 coins!");
}

TEST_F(PanelWordsTest, TheHelpPagesSayWhatALossAndTheHintDo) {
    menu();
    tap("B_help");
    // Each press gets its own frame, so the pages turn one at a time.
    for (int k = 0; k < 4; ++k)
        world.input.queueKey(Key::Right), frames(1);
    EXPECT_EQ(flat("L_help_gameover"),
              "Losing a level ends the game: the next one starts at level 1. Your record is kept.");
    EXPECT_NE(flat("L_help_clock").find("1000 coins"), std::string::npos);
    world.input.queueKey(Key::Left), frames(1);
    EXPECT_EQ(flat("L_help_bonus1"), "Removes a pair that can be joined");
}

TEST_F(PanelWordsTest, OneWordForTheCoinsAndNoChainReadsAsNone) {
    menu();
    EXPECT_EQ(text("L_record_t"), "Record");
    tap("B_best");
    EXPECT_EQ(text("L_best_money_h"), "Coins");
    EXPECT_EQ(text("L_best_combo"), "Best combo: —");
}

// Each language names the coins and a level with one word wherever they are shown.
TEST(PanelWords, EachLanguageHasOneWordForTheCoinsAndOneForALevel) {
    // Stems rather than whole words: "oin" matches both "Coins" and "coin", and "monet" leaves the
    // ending free.
    struct Words {
        const char* code;
        const char* coins;
        const char* level;
    } table[] = {{"EN", "oin", "evel"},     {"DE", "Münze", "Level"},  {"FR", "pièce", "niveau"},
                 {"ES", "moneda", "nivel"}, {"IT", "monet", "livell"}, {"PT", "moeda", "nível"},
                 {"PL", "monet", "poziom"}, {"RU", "монет", "уров"},   {"JP", "コイン", "ステージ"},
                 {"KO", "코인", "레벨"},    {"CH", "金币", "关"}};
    for (const Words& w : table) {
        SCOPED_TRACE(w.code);
        auto has = [&](const std::string& text, const char* word) {
            // Lowering goes byte by byte, with the cast because a negative char is not valid for
            // tolower. The raw text is searched too, since "Münze" with its capital could never
            // match the lowered copy.
            std::string lower = text;
            for (char& c : lower)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            return lower.find(word) != std::string::npos || text.find(word) != std::string::npos;
        };
        EXPECT_TRUE(has(help_texts::comboText.in(w.code), w.coins));
        EXPECT_TRUE(has(help_texts::clockText.in(w.code), w.coins));
        EXPECT_TRUE(has(help_texts::clockText.in(w.code), w.level));
        // All the rejected words are tried against each language, so a word left over from another
        // translation fails as well.
        for (const char* other : {"money", "Geld", "argent", "dinero", "soldi", "dinheiro",
                                  "pieniądz", "деньг", "お金", "돈으로", "レベル"})
            EXPECT_FALSE(has(help_texts::comboText.in(w.code), other) ||
                         has(help_texts::clockText.in(w.code), other))
                << other;
    }
}

}  // namespace
