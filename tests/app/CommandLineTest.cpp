// The command line as a player meets it: --help and --version answer and exit 0, a
// wrong option says what is wrong with the usage and exits 2; and where an installed
// game looks for its data.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>

#include "app/Options.h"
#include "app/Setup.h"
#include "tests/support/TempDir.h"

namespace {

struct BinaryRun {
    std::string out, err;
    int status = -1;
};

BinaryRun runBinary(const std::string& args) {
    testing_support::TempDir dir;
    std::string errFile = (dir.path() / "err").string();
    std::string cmd = std::string(PAIRLINK_BINARY) + " " + args + " 2>" + errFile;
    BinaryRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        r.out.append(buf.data(), n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    if (FILE* e = std::fopen(errFile.c_str(), "r")) {
        while ((n = fread(buf.data(), 1, buf.size(), e)) > 0)
            r.err.append(buf.data(), n);
        std::fclose(e);
    }
    return r;
}

TEST(CommandLineTest, HelpVersionAndWrongOptionsAnswerAsAPlayerExpects) {
    struct Case {
        std::string args;
        int status;
        std::string out, err;  // texts the output must hold ("" for none at all)
    };
    const std::string version = std::string("pairlink ") + PAIRLINK_VERSION + "\n";
    for (const Case& c : {
             Case{"--version", 0, version, ""},
             Case{"--help", 0, "--version", ""},
             Case{"-h", 0, "--data-dir DIR", ""},
             Case{"--headless --version", 0, version, ""},
             Case{"--bogus", 2, "", "pairlink: unknown option '--bogus'\nusage: pairlink"},
             Case{"--size 5", 2, "", "bad --size '5'"},
             Case{"--backend sdl", 2, "", "bad --backend 'sdl' (desktop, headless or null)"},
             Case{"--headless --backend desktop", 2, "", "cannot run headless\nusage: pairlink"},
             Case{"--soak 10 --backend desktop", 2, "", "cannot run headless"},
             Case{"--script -", 2, "", "--script needs --headless (or --backend null)"},
             Case{"--help", 0, "--backend NAME", ""},
         }) {
        SCOPED_TRACE(c.args);
        BinaryRun r = runBinary(c.args);
        EXPECT_EQ(r.status, c.status);
        if (c.out.empty())
            EXPECT_EQ(r.out, "");
        else
            EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
        if (c.err.empty())
            EXPECT_EQ(r.err, "");
        else
            EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    EXPECT_EQ(runBinary("--version").out, version);  // one line, nothing else
    EXPECT_EQ(versionText() + "\n", version);
}

// The kill test on a data folder that does not exist yet, on the null backend: the
// folder is made before the first soak, so no soak fails for want of it.
TEST(CommandLineTest, TheKillTestMakesItsDataFolderAndRunsOnTheNullBackend) {
    testing_support::TempDir dir;
    const std::string data = (dir.path() / "not/yet").string();
    BinaryRun r = runBinary("--backend null --kill-test 2 --seed 5 --data-dir " + data);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"soak_failures\":0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"kills\":2"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "not/yet/journal.txt"));
}

TEST(CommandLineTest, AnInstalledGameFindsItsDataBesideItsBinary) {
    testing_support::TempDir dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir.path() / "usr/bin");
    fs::create_directories(dir.path() / "opt/bin");
    fs::create_directories(dir.path() / "usr/share/pairlink");
    EXPECT_EQ(installedDataDir(dir.path() / "usr/bin/pairlink"),
              fs::canonical(dir.path() / "usr/share/pairlink"));
    // A build folder has no share/pairlink beside it: the sources' assets are used.
    EXPECT_EQ(installedDataDir(dir.path() / "opt/bin/pairlink"), fs::path());
}

}  // namespace
