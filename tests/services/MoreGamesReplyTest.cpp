// The cross-promotion reply read on its own: which entries become games, the status line
// of every entry skipped, in the reply's order, and the cap on the games listed.
#include "services/MoreGamesReply.h"
#include "tests/support/Fixture.h"

namespace {

// Feeds literal replies to MoreGamesReply::read, with no server and no panel. In go the text, the
// cap on games and the number listed already; out come items in order, each a game or a note for
// the player, and a line for the log. The helper shown turns the items into strings, so a whole
// result is compared with one list. The world of the fixture supplies the player's language, which
// the last test changes before reading.
class MoreGamesReplyTest : public testing_support::WorldTest {};

// A game as "G:name|url|img", a status line as itself.
std::vector<std::string> shown(const MoreGamesReply& r) {
    // An item with a game is shown by its three fields; its note is used only when there is no
    // game.
    std::vector<std::string> out;
    for (const auto& item : r.items)
        out.push_back(item.game
                          ? "G:" + item.game->name + "|" + item.game->url + "|" + item.game->img
                          : item.note);
    return out;
}

TEST_F(MoreGamesReplyTest, EntriesBecomeGamesOrLinesInTheReplysOrder) {
    const std::string a = R"({"name": "A", "url": "https://a.example", "img": "a.png"})";
    const std::string b = R"({"name": "B", "url": "https://b.example", "img": "b.png"})";
    // The log line is filled only when the whole reply is unusable; skipped entries leave it
    // empty. With a cap of 2 and one game listed already, a reply of two games yields the first
    // and then the closing line; with two listed already, just the closing line.
    const struct {
        std::string reply;
        size_t maxGames, listed;
        std::vector<std::string> items;
        std::string log;
    } cases[] = {
        {"no json here",
         50,
         0,
         {"\nWarning: the reply is not JSON"},
         "Cross-promotion reply is not JSON"},
        {R"({"name": "A"})",
         50,
         0,
         {"\nWarning: the reply is not a list of games"},
         "Cross-promotion reply is not a list of games"},
        {"[]", 50, 0, {}, ""},
        {"[" + a + R"(, 7, {"name": "B", "url": 3}, )" + b + "]",
         50,
         0,
         {"G:A|https://a.example|a.png", "\nWarning: game 2 skipped: not an object",
          "\nWarning: game 3 skipped: no text \"url\", \"img\"", "G:B|https://b.example|b.png"},
         ""},
        // The cap counts games, not entries, and the games listed already.
        {"[7, " + a + ", " + b + ", " + a + "]",
         2,
         0,
         {"\nWarning: game 1 skipped: not an object", "G:A|https://a.example|a.png",
          "G:B|https://b.example|b.png", "\nWarning: only the first 2 games are listed"},
         ""},
        {"[" + a + ", " + b + "]",
         2,
         1,
         {"G:A|https://a.example|a.png", "\nWarning: only the first 2 games are listed"},
         ""},
        {"[" + a + "]", 2, 2, {"\nWarning: only the first 2 games are listed"}, ""},
        // Skipped entries are capped too: each would be a line of the panel.
        {"[7, 8, " + a + ", 9" +
             [] {
                 std::string more;
                 // With a cap of 3, the entries 7, 8 and 9 use up the three notes allowed, and the
                 // first 5 brings the closing line. The other entries must add nothing, however
                 // many there are.
                 for (int i = 0; i < 100000; ++i)
                     more += ", 5";
                 return more;
             }() +
             "]",
         3,
         0,
         {"\nWarning: game 1 skipped: not an object", "\nWarning: game 2 skipped: not an object",
          "G:A|https://a.example|a.png", "\nWarning: game 4 skipped: not an object",
          "\nWarning: only the first 3 games are listed"},
         ""},
        // A later member of a name wins, as in the parsed document.
        {R"([{"name": "A", "url": "u", "img": "i", "img": 5}, {"name": 1, "name": "B", "url": "v",)"
         R"( "img": "j", "x": [[{"name": "C"}]]}])",
         50,
         0,
         {"\nWarning: game 1 skipped: no text \"img\"", "G:B|v|j"},
         ""},
        {std::string(1 << 20, '['),
         50,
         0,
         {"\nWarning: the reply is not JSON"},
         "Cross-promotion reply is not JSON (nested deeper than 16)"},
        {std::string(15, '[') + a + std::string(15, ']'),
         50,
         0,
         {"\nWarning: game 1 skipped: not an object"},
         ""},
        {"[" + a + ", " + std::string(16, '[') + std::string(16, ']') + "]",
         50,
         0,
         {"\nWarning: the reply is not JSON"},
         "Cross-promotion reply is not JSON (nested deeper than 16)"},
    };
    // Sixteen levels are the deepest nesting read. Fifteen brackets round the object make 16, so
    // that entry is merely skipped. Sixteen pairs inside the outer list make 17, and the whole
    // reply is rejected, including the good game before them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        MoreGamesReply r = MoreGamesReply::read(c.reply, c.maxGames, c.listed);
        EXPECT_EQ(shown(r), c.items);
        EXPECT_EQ(r.logLine, c.log);
    }
}

TEST_F(MoreGamesReplyTest, LinesAreInThePlayersLanguageWithTheNumbersFilledIn) {
    world.platform.language = "German";
    // The cap is 1: the first entry is skipped with a note, the second is the one game, and the
    // third brings the closing line instead of a note of its own.
    MoreGamesReply r = MoreGamesReply::read(R"([5, {"name": "A", "url": "u", "img": "i"}, 6])", 1);
    EXPECT_EQ(shown(r),
              (std::vector<std::string>{"\nWarnung: Spiel 1 übersprungen: kein Objekt", "G:A|u|i",
                                        "\nWarnung: Nur die ersten 1 Spiele werden angezeigt"}));
}

}  // namespace
