// The services config: fields read by name and type, anything wrong logged and left at
// its default, a missing file giving the defaults.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/base/Log.h"
#include "services/ServiceConfig.h"
#include "tests/support/Fixture.h"

namespace {

// Exercises ServiceConfig at two levels. parse() turns JSON text into a config plus a list of
// problems, while load() and current() start from a file and report to the engine log. The path
// given to setPath() and the log are shared by the whole process, so tests clear the log before
// reading it, and those that depend on the path set or reset it first.
TEST(ServiceConfigTest, ReadsEveryField) {
    std::vector<std::string> problems;
    ServiceConfig c = ServiceConfig::parse(R"({
      "ads": {"provider": "house", "bannerId": "b", "interId": "i", "rewardId": "r",
              "testDevices": ["0123456789abcdef0123456789ABCDEF"], "timeoutAds": 7.5,
              "house": {"fillDelay": 0.25, "rewardAfter": 2}},
      "crossPromotion": {"url": "http://127.0.0.1/crossprom/returnapp.php",
                         "bundleID": "org.pairlink", "AppListEnable": true,
                         "timeoutSeconds": 3},
      "policy": {"url": "https://example.com/policy"},
      "leaderboard": {"url": "https://board.example.com/"}})",
                                           problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(c.ads.provider, "house");
    EXPECT_EQ(c.ads.bannerId, "b");
    EXPECT_EQ(c.ads.interId, "i");
    EXPECT_EQ(c.ads.rewardId, "r");
    EXPECT_EQ(c.ads.testDevices, std::vector<std::string>{"0123456789abcdef0123456789ABCDEF"});
    EXPECT_FLOAT_EQ(c.ads.timeoutAds, 7.5f);
    EXPECT_DOUBLE_EQ(c.ads.houseFillDelay, 0.25);
    EXPECT_DOUBLE_EQ(c.ads.houseRewardAfter, 2);
    EXPECT_EQ(c.crossPromotion.url, "http://127.0.0.1/crossprom/returnapp.php");
    EXPECT_EQ(c.crossPromotion.bundleID, "org.pairlink");
    EXPECT_TRUE(c.crossPromotion.AppListEnable);
    EXPECT_FLOAT_EQ(c.crossPromotion.timeoutSeconds, 3);
    EXPECT_EQ(c.policy.url, "https://example.com/policy");
    EXPECT_EQ(c.leaderboard.url, "https://board.example.com/");
}

// Each row holds a single fault, so one problem is expected and the fields checked below must
// still have their defaults. The -1 row shows that a timeout of the right type can still be
// refused for its value.
TEST(ServiceConfigTest, WrongFieldsKeepTheirDefaults) {
    struct Case {
        const char* json;
        const char* problem;
    } cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"ads\": ", "not a JSON object"},
        {R"({"ads": {"provider": "real-sdk"}})", "ads.provider 'real-sdk' is unknown"},
        {R"({"ads": {"bannerId": 12}})", "ads.bannerId must be a string"},
        {R"({"ads": {"timeoutAds": -1}})", "ads.timeoutAds must be a number"},
        {R"({"ads": {"testDevices": "abc"}})", "ads.testDevices must be a list"},
        {R"({"ads": []})", "ads must be an object"},
        {R"({"crossPromotion": {"AppListEnable": "yes"}})",
         "crossPromotion.AppListEnable must be true or false"},
        {R"({"policy": {"url": null}})", "policy.url must be a string"},
        {R"({"leaderboard": {"url": 5}})", "leaderboard.url must be a string"},
        {R"({"leaderboard": {"url": "file:///etc/passwd"}})",
         "leaderboard.url must be an http or https address"},
    };
    // Supplies the expected timeout, so the test does not repeat the default number.
    const ServiceConfig defaults;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<std::string> problems;
        ServiceConfig got = ServiceConfig::parse(c.json, problems);
        // Stops the test here on any other count, because problems[0] below needs an element.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        EXPECT_EQ(got.ads.provider, "none");
        EXPECT_EQ(got.ads.bannerId, "");
        EXPECT_FLOAT_EQ(got.ads.timeoutAds, defaults.ads.timeoutAds);
        EXPECT_TRUE(got.ads.testDevices.empty());
        EXPECT_FALSE(got.crossPromotion.AppListEnable);
        EXPECT_EQ(got.policy.url, "");
        EXPECT_EQ(got.leaderboard.url, "");
    }
}

TEST(ServiceConfigTest, AMissingFileLogsAndGivesTheDefaults) {
    testing_support::TempDir dir;
    eng::Log::clear();
    ServiceConfig::setPath(dir.path() / "nothing.json");
    // Read through this reference only before the next setPath(), after which current() has to
    // answer from another file.
    const ServiceConfig& c = ServiceConfig::current();
    EXPECT_EQ(c.ads.provider, "none");
    EXPECT_EQ(c.ads.interId, "");
    EXPECT_EQ(c.crossPromotion.bundleID, "");
    ASSERT_FALSE(eng::Log::all().empty());
    EXPECT_NE(eng::Log::all().back().find("not found"), std::string::npos);

    // The temporary stream closes at the end of this statement, so the text is on disk before
    // current() reads it.
    std::ofstream(dir.path() / "services.json") << R"({"ads": {"interId": "x"}})";
    // Setting a path must also drop the config already loaded, or current() would still return the
    // defaults from the missing file.
    ServiceConfig::setPath(dir.path() / "services.json");
    EXPECT_EQ(ServiceConfig::current().ads.interId, "x");
    // Forgets the path into the temporary folder, which is about to go away, so that later tests
    // do not inherit it.
    ServiceConfig::reset();
}

// Refused whole and at once: /dev/zero was read until memory ran out, a FIFO waited for
// a writer forever.
TEST(ServiceConfigTest, AFileTooLargeOrNotAFileIsRefused) {
    testing_support::TempDir dir;
    const std::string valid = R"({"ads": {"interId": "x"}})";
    // The padding goes before the final brace, so the JSON stays valid and size is the only reason
    // to refuse it: 24 + 1048576 + 1 = 1048601 bytes.
    std::ofstream(dir.path() / "big.json")
        << valid.substr(0, valid.size() - 1) << std::string(ServiceConfig::kMaxBytes, ' ') << "}";
    // Exactly at the limit: 24 + (1048576 - 25) + 1 = 1048576 bytes.
    std::ofstream(dir.path() / "full.json")
        << valid.substr(0, valid.size() - 1)
        << std::string(ServiceConfig::kMaxBytes - valid.size(), ' ') << "}";
    ASSERT_EQ(mkfifo((dir.path() / "fifo.json").c_str(), 0600), 0);
    const std::pair<std::string, const char*> refused[] = {
        {"/dev/zero", "is not a regular file"},
        {(dir.path() / "fifo.json").string(), "is not a regular file"},
        {dir.path().string(), "is not a regular file"},
        {(dir.path() / "big.json").string(), "is larger than 1048576 bytes"},
    };
    for (const auto& [file, why] : refused) {
        SCOPED_TRACE(file);
        eng::Log::clear();
        ServiceConfig c = ServiceConfig::load(file);
        EXPECT_EQ(c.ads.interId, "");
        // A single line shows that the refusal ends the load, with no parse problem logged after
        // it.
        ASSERT_EQ(eng::Log::all().size(), 1u);
        EXPECT_EQ(eng::Log::all().back(),
                  "Services config " + file + " " + why + "; using the defaults");
    }
    // The limit is inclusive, and the closing brace is the last byte, so a read cut short would
    // fail to parse.
    EXPECT_EQ(ServiceConfig::load(dir.path() / "full.json").ads.interId, "x");
}

TEST(ServiceConfigTest, TheShippedFileHoldsNoProblem) {
    eng::Log::clear();
    eng::Resources::setRoot(PAIRLINK_ASSETS_DIR);
    // Drops any path set by an earlier test, so path() below gives the standard one.
    ServiceConfig::reset();
    ServiceConfig c = ServiceConfig::load(ServiceConfig::path());
    // The message after << is evaluated only on failure, so front() is never called on an empty
    // log.
    EXPECT_TRUE(eng::Log::all().empty()) << eng::Log::all().front();
    EXPECT_EQ(c.ads.provider, "none");
    EXPECT_EQ(c.crossPromotion.bundleID, "");
    EXPECT_FALSE(c.crossPromotion.AppListEnable);
    // The default here is empty, so this also proves that the file was really read; the three
    // values above equal the defaults.
    EXPECT_NE(c.policy.url, "");
}

}  // namespace
