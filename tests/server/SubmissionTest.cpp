// Reading a submitted game: the shape is checked field by field before any replay, and
// hostile bodies (huge, deep, broken, oversized logs) are refused with their reason.
#include <gtest/gtest.h>

#include <string>

#include "server/Autoplay.h"
#include "server/DailyDeal.h"
#include "server/Submission.h"

using namespace server;

namespace {

// Builds one valid body with the server's own writer and makes most bad ones from it by a single
// text replacement, so a refusal points at the one thing that changed. The parser answers with a
// flag and a reason; the refusal table looks for a fragment of that reason, which also shows which
// check spoke first. The nickname rule and the nesting counter are called directly as well, since
// their edge cases are easier to state without a body around them.
std::string good() {
    DailyParams p = dailyParams("2027-01-02", "classic");
    GameLog log;
    Move m;
    m.ms = 100;
    log.moves = {m};
    log.endMs = 200;
    return submissionJson(p, log, "0123456789abcdef", "Ann");
}

// Replaces the first occurrence only, and `from` must match the written JSON exactly, spacing
// included. Text that is not found fails the check, and then replace() throws because npos lies
// past the end.
std::string with(const std::string& from, const std::string& to) {
    std::string s = good();
    size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return s.replace(at, from.size(), to);
}

}  // namespace

TEST(SubmissionTest, AGoodBodyReadsWhole) {
    Parsed p = parseSubmission(good());
    ASSERT_TRUE(p.ok) << p.reason;
    EXPECT_EQ(p.game.date, "2027-01-02");
    EXPECT_EQ(p.game.mode, "classic");
    EXPECT_EQ(p.game.device, "0123456789abcdef");
    EXPECT_EQ(p.game.nickname, "Ann");
    EXPECT_EQ(p.game.rules, kRulesVersion);
    ASSERT_EQ(p.game.log.moves.size(), 1u);
    EXPECT_EQ(p.game.log.moves[0].ms, 100);
    EXPECT_EQ(p.game.log.endMs, 200);
    // A claimed score is only an unknown field.
    EXPECT_TRUE(parseSubmission(with("\"mode\"", "\"score\":999999,\"mode\"")).ok);
}

TEST(SubmissionTest, BadBodiesAreRefusedWithTheirReason) {
    // These brackets never close, so the text is broken JSON too. The expected reason is the
    // nesting, which means depth is judged before the parse.
    std::string deep(10000, '[');
    std::string huge = good();
    // Position 1 is just behind the opening brace, so the body stays valid JSON and its size is
    // the only thing wrong with it; the padding alone is already kMaxBody long.
    huge.insert(1, "\"pad\":\"" + std::string(kMaxBody, 'x') + "\",");
    // One entry here and kMaxMoves more from the loop make a log exactly one move over the cap.
    std::string many = "[0,\"undo\"]";
    for (int k = 0; k < kMaxMoves; ++k)
        many += ",[0,\"undo\"]";
    struct Case {
        const char* name;
        std::string body;
        const char* reason;
    } cases[] = {
        {"invalid JSON", "{\"date\": ", "invalid JSON"},
        {"deep nesting", deep, "nested too deep"},
        {"deep inside a field", with("\"Ann\"", "[[[[[[[[[[1]]]]]]]]]]"), "nested too deep"},
        {"a body over 256 KB", huge, "over 256 KB"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"no date", with("\"date\"", "\"day\""), "no date"},
        {"no log", with("\"log\"", "\"moves\""), "no move log"},
        {"a log over the cap", with("[[100,\"tap\",0,0]]", "[" + many + "]"), "at most 20000"},
        {"a tap without its place", with("[100,\"tap\",0,0]", "[100,\"tap\",0]"),
         "without its row and column"},
        {"a time that is not a number", with("[100,\"tap\"", "[\"100\",\"tap\""), "no time in ms"},
        {"a fractional time", with("[100,\"tap\"", "[100.5,\"tap\""), "no time in ms"},
        {"a time beyond a day", with("[100,\"tap\"", "[99999999999,\"tap\""), "no time in ms"},
        {"an unknown move", with("\"tap\",0,0", "\"jump\""), "unknown kind"},
        {"a bonus with fields", with("\"tap\",0,0", "\"hint\",3"), "fields beyond its kind"},
        {"a device id too short", with("0123456789abcdef", "abc"), "device id"},
        {"a device id with a slash", with("0123456789abcdef", "0123456789/bcdef"), "device id"},
        {"no end", with("\"end\"", "\"fin\""), "no end"},
        {"an unknown outcome", with("\"won\"", "\"draw\""), "no end"},
        {"no rules version", with("\"rules\"", "\"ruleset\""), "no rules version"},
    };
    for (const auto& c : cases) {
        Parsed p = parseSubmission(c.body);
        EXPECT_FALSE(p.ok) << c.name;
        EXPECT_NE(p.reason.find(c.reason), std::string::npos) << c.name << ": " << p.reason;
    }
}

// Length is counted in characters, not bytes: two emoji take 8 bytes and pass as 2 characters,
// while 16 letters and a combining accent make 17 and fail. Control characters, broken UTF-8,
// direction overrides and zero-width spaces are refused whatever the length.
TEST(SubmissionTest, NicknamesAreTwoToSixteenPrintableCharacters) {
    struct Case {
        std::string name;
        bool ok;
    } cases[] = {
        {"Al", true},
        {"A", false},
        {"", false},
        {"sixteen chars ok", true},
        {"seventeen chars!!", false},
        {"Zoë", true},
        {"李小龙", true},
        {"Ĳssel meer ÅÄÖ", true},
        {"tab\there", false},
        {"line\nbreak", false},
        {"del\x7f", false},
        {"\xc3\x28 bad utf8", false},
        {"right\u202eleft", false},
        {"zero\u200bwidth", false},
        {"😀😀", true},
        {std::string(16, 'x') + "\xcc\x81", false},  // 17 characters, one a combining mark
    };
    for (const auto& c : cases)
        EXPECT_EQ(validNickname(c.name), c.ok) << c.name;
}

TEST(SubmissionTest, DepthCountsOutsideStringsOnly) {
    EXPECT_EQ(jsonDepth("{\"a\": \"[[[[[[[[[[[[\"}", 8), 1);
    // The escaped quote does not end the string, so the brackets after it are still text and only
    // the outer array counts.
    EXPECT_EQ(jsonDepth("[\"\\\"[[[[[[[[[[\"]", 8), 1);
    EXPECT_EQ(jsonDepth("[[[]]]", 8), 3);
}
