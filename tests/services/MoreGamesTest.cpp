// The cross-promotion panel against a real endpoint on 127.0.0.1: what it posts, how it
// lists the reply, what it does with bad replies, slow or oversized ones and failing
// icons, and where its rows and icons are drawn.
#include <fstream>
#include <sstream>

#include "engine/gui/Gui.h"
#include "services/MoreGames.h"
#include "tests/support/Fixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/ProgressiveJpeg.h"
#include "tests/support/TestServer.h"

using namespace eng;
using testing_support::logHas;
using testing_support::pumpUntil;
using testing_support::TestServer;

namespace {

// Runs the panel in a world of 1280 by 800 against a local server that serves both the endpoint
// and the icons. A test sets the reply, creates the panel and runs frames until the post and the
// icon downloads are done. It then reads the panel's lists and status text, the log, the server's
// requests and the GUI commands of the last frame. Replies and icons must be served before frames
// run, since the panel asks for them from there. Tests that loop over cases destroy their panel
// before the next one.
constexpr const char* kEndpoint = "/crossprom/returnapp.php";

// Read in binary so that the bytes can be compared one for one with those the panel keeps.
std::string iconBytes() {
    std::ifstream in(std::string(PAIRLINK_ASSETS_DIR) + "/icons/icon_01.png", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class MoreGamesTest : public testing_support::WorldTest {
  protected:
    // The sizes expected in the layout tests follow from the height of 800. The backend is the one
    // that records opened addresses, so no browser is started.
    MoreGamesTest() {
        world.screenWidth = 1280;
        world.screenHeight = 800;
        world.setBackend(&backend);
    }

    // A reply of n games, "Game 1".."Game n", each with its own icon.
    std::string games(int n) {
        // Serves each icon while it builds the entry that names it, so the reply never points to
        // an icon the server lacks.
        std::string json = "[";
        for (int i = 1; i <= n; ++i) {
            std::string k = std::to_string(i);
            serveIcon("/icon" + k + ".png");
            json += std::string(i > 1 ? "," : "") + R"({"name": "Game )" + k +
                    R"(", "url": "https://example.com/game)" + k + R"(", "img": ")" +
                    server.url("/icon" + k + ".png") + "\"}";
        }
        return json + "]";
    }
    void serveIcon(const std::string& path) { server.serve(path, {200, iconBytes(), "image/png"}); }
    void reply(const std::string& body) {
        server.serve(kEndpoint, {200, body, "application/json"});
    }

    // The fields are set after the component is added, and a test may still change timeoutSeconds
    // on the returned panel. This holds because the post does not go out until frames run.
    MoreGames* panel(const std::string& bundle = "org.pairlink", bool list = true) {
        auto* m = world.createObject("MoreGames")->addComponent<MoreGames>();
        m->URL = server.url(kEndpoint);
        m->bundleID = bundle;
        m->AppListEnable = list;
        // Short, so that a reply that does not come in time ends its test soon; a test with a
        // large reply raises it.
        m->timeoutSeconds = 0.3f;
        return m;
    }
    bool until(const std::function<bool()>& done) {
        return pumpUntil([&] { frames(1); }, done);
    }
    // Waits for the reply first and for the icon routines second. The routine count alone could be
    // zero before the panel has started anything. "OK!" stands for a reply that arrived, even one
    // that is not JSON, but not for a post that failed.
    bool settled(MoreGames* m) {
        return until([&] { return m->errors.find("OK!") != std::string::npos; }) &&
               until([&] { return world.routineCount() == 0; });
    }
    // Returns copies, so a caller can go on using the rectangles while further frames draw the GUI
    // anew.
    std::vector<gui::Command> drawn(gui::CommandKind kind) {
        std::vector<gui::Command> out;
        for (const auto& c : gui::Gui::of(world).commands())
            if (c.kind == kind) out.push_back(c);
        return out;
    }
    // Taps the middle of a rectangle of the GUI (origin top left).
    void tap(const Rect& r) {
        // Pointer positions count from the bottom, GUI rectangles from the top. The first of two
        // rows, 400 high, has its middle at y = 200, which becomes 800 - 200 = 600.
        Vec2 p{r.x + r.width / 2, float(world.screenHeight) - (r.y + r.height / 2)};
        world.input.queuePointer(PointerEventType::Down, p);
        world.input.queuePointer(PointerEventType::Up, p);
        frames(2);
    }

    TestServer server;
    // A reference to the backend's own list, so clearing it in a test clears the record itself.
    std::vector<std::string>& opened = backend.opened;
};

TEST_F(MoreGamesTest, PostsThePackageIdAndListsTheReplyInOrder) {
    std::string body = games(3);
    reply(body);
    MoreGames* m = panel("org.pairlink.game");
    ASSERT_TRUE(settled(m));

    auto seen = server.seen();
    // Fatal, because the lines below index the first request. That one has to be the post: the
    // icon addresses are known only from its reply.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, kEndpoint);
    EXPECT_EQ(seen[0].body, "id=org.pairlink.game");
    EXPECT_EQ(m->rawData, body);
    EXPECT_EQ(m->names, (std::vector<std::string>{"Game 1", "Game 2", "Game 3"}));
    EXPECT_EQ(m->urls,
              (std::vector<std::string>{"https://example.com/game1", "https://example.com/game2",
                                        "https://example.com/game3"}));
    EXPECT_EQ(m->iconURLs,
              (std::vector<std::string>{server.url("/icon1.png"), server.url("/icon2.png"),
                                        server.url("/icon3.png")}));
    EXPECT_EQ(m->icons.size(), 3u);
    // The size kept with the icon must match the one in the PNG's own header.
    EXPECT_EQ(m->icons.begin()->second.width, pngSize(iconBytes())->first);
    EXPECT_EQ(*m->icons.begin()->second.bytes, iconBytes());  // the bytes, for the backend
    // Searching backwards from position 0 makes this a test of the beginning only. Which icon
    // finishes first is not fixed, so the text stops before its address.
    ASSERT_EQ(m->errors.rfind("\nOK!: " + body + "\nIcon loaded: ", 0), 0u) << m->errors;
    EXPECT_TRUE(logHas({"WWW Ok!: " + body}));
    EXPECT_TRUE(m->background);  // controls/pad
}

TEST_F(MoreGamesTest, RowsAndIconsSplitTheViewHeight) {
    // A row is the height shared out: 800 / 2 = 400, 800 / 4 = 200, 800 / 8 = 100. An icon is as
    // high as its row but at most 200. In a row of 400 it is centred, (400 - 200) / 2 = 100 from
    // the top; in the other two it fills the row.
    struct Case {
        int games;
        float row, icon, iconTop0;
    } cases[] = {
        {2, 400, 200, 100},  // icons centred in rows taller than them
        {4, 200, 200, 0},
        {8, 100, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.games);
        reply(games(c.games));
        MoreGames* m = panel();
        ASSERT_TRUE(settled(m));
        // One more frame, so that the commands read below were drawn with all icons loaded.
        frames(1);
        EXPECT_FLOAT_EQ(m->size, 200);
        auto buttons = drawn(gui::CommandKind::Button);
        auto images = drawn(gui::CommandKind::Image);
        ASSERT_EQ(buttons.size(), size_t(c.games));
        ASSERT_EQ(images.size(), size_t(c.games));
        for (int i = 0; i < c.games; ++i) {
            EXPECT_EQ(buttons[size_t(i)].rect, (Rect{0, c.row * float(i), 1280, c.row}));
            EXPECT_EQ(buttons[size_t(i)].text, "Game " + std::to_string(i + 1));
            // Icons start 10 from the left edge. For the second of two games the top is 100 + 400
            // = 500.
            EXPECT_EQ(images[size_t(i)].rect,
                      (Rect{10, c.iconTop0 + c.row * float(i), c.icon, c.icon}));
        }
        EXPECT_TRUE(buttons[0].style.background.packaged);
        EXPECT_EQ(buttons[0].style.textColor, Color::white());
        // Without this the next round would find the buttons of both panels among the commands.
        world.destroy(m->gameObject());
        frames(1);
    }
}

TEST_F(MoreGamesTest, WithoutAPackageIdNothingIsSentAndOnlyTheStatusShows) {
    // A good reply is ready, so an empty request list shows that the panel did not ask.
    reply(games(2));
    panel("", false);
    frames(5);
    EXPECT_TRUE(server.seen().empty());
    const auto& all = gui::Gui::of(world).commands();
    // The status label is drawn even with no text, and it must be the only command.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].kind, gui::CommandKind::Label);
    EXPECT_EQ(all[0].text, "");
}

TEST_F(MoreGamesTest, AnEmptyListShowsNoButtons) {
    reply("[]");
    MoreGames* m = panel();
    ASSERT_TRUE(settled(m));
    // Compared whole: an empty list is a valid reply and must leave no warning.
    EXPECT_EQ(m->errors, "\nOK!: []");
    EXPECT_TRUE(drawn(gui::CommandKind::Button).empty());
}

TEST_F(MoreGamesTest, BadEntriesAreSkippedWithALineAndTheListsStayInStep) {
    serveIcon("/a.png");
    std::string icon = server.url("/a.png");
    // The first two replies are unusable as a whole, the others have one bad entry. Entries are
    // numbered from 1 in the status lines, and a line names each field that is missing or is not
    // text.
    struct Case {
        std::string reply;
        std::vector<std::string> names, urls;
        std::string line;
    } cases[] = {
        {"no json here", {}, {}, "\nWarning: the reply is not JSON"},
        {R"({"name": "A"})", {}, {}, "\nWarning: the reply is not a list of games"},
        {R"([7, {"name": "A", "url": "https://a.example", "img": ")" + icon + "\"}]",
         {"A"},
         {"https://a.example"},
         "\nWarning: game 1 skipped: not an object"},
        {R"([{"name": "A", "img": ")" + icon + R"("},
             {"name": "B", "url": "https://b.example", "img": ")" +
             icon + "\"}]",
         {"B"},
         {"https://b.example"},
         "\nWarning: game 1 skipped: no text \"url\""},
        {R"([{"name": 5, "url": "https://a.example"}])",
         {},
         {},
         "\nWarning: game 1 skipped: no text \"name\", \"img\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        reply(c.reply);
        MoreGames* m = panel();
        ASSERT_TRUE(settled(m));
        // Searched for and not compared whole, since the text also holds the reply and may hold
        // lines about icons.
        EXPECT_NE(m->errors.find(c.line), std::string::npos) << m->errors;
        EXPECT_EQ(m->names, c.names);
        EXPECT_EQ(m->urls, c.urls);
        // The lists are matched by position, so a skipped entry must be left out of all three.
        // Otherwise a later button would open another game's address.
        EXPECT_EQ(m->iconURLs.size(), m->names.size());
        frames(1);
        auto buttons = drawn(gui::CommandKind::Button);
        ASSERT_EQ(buttons.size(), c.names.size());
        // The record of opened addresses runs on through the cases, so it is emptied before this
        // one's taps.
        opened.clear();
        for (const auto& b : buttons)
            tap(b.rect);
        EXPECT_EQ(opened, c.urls);  // every tap opens its own game's address
        world.destroy(m->gameObject());
        frames(1);
    }
}

TEST_F(MoreGamesTest, StatusLinesAreInThePlayersLanguageAndTheLogInEnglish) {
    const struct {
        const char* language;
        std::string reply, line, log;
    } cases[] = {
        {"German", "no json here", "\nWarnung: Die Antwort ist kein JSON",
         "Cross-promotion reply is not JSON"},
        {"Russian", "[7]", "\nВнимание: игра № 1 пропущена: это не объект", "WWW Ok!: [7]"},
        {"Japanese", R"([{"name": 5, "url": "x"}])",
         "\n警告：ゲーム 1 をスキップしました：テキスト \"name\", \"img\" がありません",
         "WWW Ok!: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language and the texts loaded for it outlive a panel. Unless both are reset, the
        // second case would still speak German.
        Localize::reset();
        LocalizationText::reset();
        // Cleared so that a line logged by an earlier case cannot satisfy the check of this one.
        Log::clear();
        world.platform.language = c.language;
        reply(c.reply);
        MoreGames* m = panel();
        ASSERT_TRUE(settled(m));
        EXPECT_NE(m->errors.find(c.line), std::string::npos) << m->errors;
        EXPECT_TRUE(logHas({c.log}));
        world.destroy(m->gameObject());
        frames(1);
    }
}

TEST_F(MoreGamesTest, SlowOrOversizedRepliesAreDropped) {
    // The second body is 1048577 bytes long, one more than the limit of 1 << 20.
    struct Case {
        TestServer::Reply reply;
        float timeout;  // the big reply must not lose a race with the clock on a busy machine
        std::string line;
    } cases[] = {
        {{200, "[]", "application/json", true},
         0.3f,
         "\nWarning: can't post: no reply within 0.3 s"},
        {{200, std::string((1 << 20) + 1, ' ')},
         10,
         "\nWarning: can't post: reply larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        server.serve(kEndpoint, c.reply);
        MoreGames* m = panel();
        m->timeoutSeconds = c.timeout;
        // The settled helper is of no use here: it waits for "OK!", which a failed post does not
        // write.
        ASSERT_TRUE(until([&] { return !m->errors.empty(); }));
        // The warning must be the whole status text, and rawData stays empty, so no part of a
        // dropped reply is kept.
        EXPECT_EQ(m->errors, c.line);
        EXPECT_TRUE(m->rawData.empty());
        EXPECT_TRUE(logHas({"WWW Error: "}));
        world.destroy(m->gameObject());
        frames(1);
    }
}

TEST_F(MoreGamesTest, IconsThatFailLeaveALineAndTheOthersShow) {
    // 512 << 10 is 524288, the limit itself, so with the icon in front the body is over it. The
    // picture at its start is a good one, which leaves the size as the reason for refusal.
    server.serve("/big.png", {200, iconBytes() + std::string(512 << 10, '\0'), "image/png"});
    server.serve("/text.png", {200, "not a picture", "image/png"});
    // A few bytes whose header claims a picture of a gigabyte.
    std::string huge = iconBytes().substr(0, 33);
    // The width lies at byte 16 and the height at byte 20, four bytes each with the highest first.
    // 0x3e80 is 16000, and 16000 x 16000 pixels of four bytes come to 1024000000 bytes. The length
    // 4 is passed because the text begins with zero bytes, where a plain literal would end.
    for (int at : {16, 20})
        huge.replace(size_t(at), 4, std::string("\x00\x00\x3e\x80", 4));
    server.serve("/huge.png", {200, huge, "image/png"});
    // Within the pixel and byte caps, but seconds of decoding.
    server.serve("/bomb.jpg",
                 {200, testing_support::progressiveJpeg(1024, 1024, 41727), "image/jpeg"});
    serveIcon("/good.png");
    auto game = [](const std::string& n, const std::string& img) {
        return R"({"name": ")" + n + R"(", "url": "https://example.com/", "img": ")" + img + "\"}";
    };
    reply("[" + game("Missing", server.url("/missing.png")) + "," +
          game("Big", server.url("/big.png")) + "," + game("Text", server.url("/text.png")) + "," +
          game("Local", "file:///etc/passwd") + "," + game("Huge", server.url("/huge.png")) + "," +
          game("Bomb", server.url("/bomb.jpg")) + "," + game("Good", server.url("/good.png")) +
          "]");
    MoreGames* m = panel();
    ASSERT_TRUE(settled(m));
    // Each failure has its own reason. The JPEG of 1024 x 1024 has exactly the 1048576 pixels
    // allowed, so only its number of scans can get it refused.
    for (auto [img, why] :
         {std::pair{server.url("/missing.png"), "HTTP 404"},
          {server.url("/big.png"), "reply larger than 524288 bytes"},
          {server.url("/text.png"),
           "not a PNG, JPEG, WebP, GIF, BMP, TIFF or QOI image with a readable size"},
          {server.url("/huge.png"), "PNG of 16000 x 16000 pixels, more than the 1048576 allowed"},
          {server.url("/bomb.jpg"), "JPEG of 41727 scans, more than the 40 allowed"},
          {std::string("file:///etc/passwd"), "refused: not an http or https address"}}) {
        // The address and the reason stand on two lines. The panel puts a line break in front of
        // the warning, while the log is searched without one.
        std::string line = "Warning: can't load icon: " + img + "\n" + why;
        EXPECT_NE(m->errors.find("\n" + line), std::string::npos) << m->errors;
        EXPECT_TRUE(logHas({line}));
    }
    EXPECT_EQ(m->icons.size(), 1u);
    // With failures among the icons, the good one is not announced in the status text, though it
    // is kept and drawn.
    EXPECT_EQ(m->errors.find("Icon loaded"), std::string::npos);
    frames(1);
    // A game whose icon failed keeps its row and its button; only the picture is missing.
    EXPECT_EQ(drawn(gui::CommandKind::Button).size(), 7u);
    auto images = drawn(gui::CommandKind::Image);
    ASSERT_EQ(images.size(), 1u);
    // Seven rows are 800 / 7 high, about 114.3, less than the largest icon. The icon therefore
    // fills its row and begins right at the row's top, about 685.7.
    EXPECT_FLOAT_EQ(images[0].rect.y, 6 * 800.0f / 7);  // the seventh row
}

TEST_F(MoreGamesTest, GamesWithTheSameIconShareOneDownload) {
    serveIcon("/same.png");
    std::string img = server.url("/same.png");
    reply(R"([{"name": "A", "url": "https://a.example", "img": ")" + img +
          R"("}, {"name": "B", "url": "https://b.example", "img": ")" + img + "\"}]");
    MoreGames* m = panel();
    ASSERT_TRUE(settled(m));
    EXPECT_EQ(server.count("/same.png"), 1u);
    // The address is listed once for each game, even though it is fetched once, which keeps the
    // lists in step.
    EXPECT_EQ(m->iconURLs, (std::vector<std::string>{img, img}));
    EXPECT_NE(m->errors.find("\nIcon loaded: " + img), std::string::npos);
    frames(1);
    // Both rows draw their picture from the one download.
    EXPECT_EQ(drawn(gui::CommandKind::Image).size(), 2u);
}

TEST_F(MoreGamesTest, OnlyWebAddressesAreOpenedAndEscapeClosesTheList) {
    // The raw string needs a delimiter of its own: the script address ends in a bracket followed
    // by a quote, which would close a plain raw string there.
    reply(R"js([{"name": "Bad", "url": "javascript:alert(1)", "img": ""},
              {"name": "Good", "url": "https://good.example", "img": ""}])js");
    MoreGames* m = panel();
    ASSERT_TRUE(settled(m));
    frames(1);
    auto buttons = drawn(gui::CommandKind::Button);
    ASSERT_EQ(buttons.size(), 2u);
    // Both games are listed and both are tapped. The address is judged when its button is pressed,
    // so the bad one has a row but opens nothing.
    tap(buttons[0].rect);
    tap(buttons[1].rect);
    EXPECT_EQ(opened, std::vector<std::string>{"https://good.example"});

    // A Ref turns false once its object is destroyed, whereas the plain pointer m must not be used
    // after Escape.
    Ref<GameObject> obj(m->gameObject());
    world.input.queueEscape();
    frames(1);
    EXPECT_FALSE(obj);
}

}  // namespace
