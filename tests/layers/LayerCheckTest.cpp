// The layer wall check on small trees: a wrong-way include fails whatever its spelling
// (relative, from the top, angled, through a linked folder or file), and the message
// names the file and the rule; includes the table allows pass.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Each case is a small source tree written to disk, which a real CMake process then judges by
// running the check script on it. A case lists files and links to add to a common set of headers,
// and the verdict and texts to expect. The test builds the tree, hands its root to the runner, and
// compares the exit status and captured output with the case. The last test sends the project's
// own tree through the same runner.
struct Case {
    const char* name;
    // Paths are relative to the root of the case's tree.
    std::vector<std::pair<std::string, std::string>> files;  // path, content
    // The target is stored in the link as written, so a relative one counts from the folder the
    // link is in: level/menus pointing to ../screens reaches screens/ at the top of the tree.
    std::vector<std::pair<std::string, std::string>> links;  // link, what it points to
    bool passes;
    // Every one of these must appear in the output; the passing cases leave the list empty.
    std::vector<std::string> said;  // in the message when it fails
};

// The headers every tree has, one per folder the cases reach.
const std::vector<std::string> kHeaders = {
    "app/Options.h",  "board/Game.h",       "board/GL.h",
    "data/Keys.h",    "engine/World.h",     "framework/MLabel.h",
    "screens/Menu.h", "level/LevelRules.h", "build/inc/Stray.h"};

struct CheckRun {
    // The exit code of CMake, or -1 if it could not be started or did not exit normally.
    int status;
    std::string output;
};

// Runs the check script on the tree at root and waits for it to end. ROOT is defined ahead of -P
// because CMake takes only the definitions that come before the script. The pipe carries standard
// output alone, so 2>&1 is what brings the error messages into the captured text.
CheckRun check(const fs::path& root) {
    std::string cmd = std::string("'") + PAIRLINK_CMAKE + "' -DROOT='" + root.string() + "' -P '" +
                      PAIRLINK_SOURCE_DIR + "/cmake/CheckLayers.cmake' 2>&1";
    CheckRun r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    // Reads until the child closes its end, so it can't stall on a full pipe while pclose waits
    // for it. The buffer has no terminating zero, hence the append with a length.
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
        r.output.append(buf, n);
    int st = pclose(p);
    // pclose gives a wait status, not an exit code: an exit with 1 is usually stored as 256, so it
    // has to be unpacked.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// Makes the missing parent folders first, since ofstream creates none. The stream is a temporary
// that closes at the end of its statement, so the text is on disk before the check starts.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(LayerCheckTest, WrongWayIncludesFailWhateverTheirSpelling) {
    // Lives outside the loop because the "out of the tree" case links to it and needs it until its
    // check has run. Its app/Options.h makes that include lead to a real file, with a path that
    // looks like a layer's.
    testing_support::TempDir outside;
    write(outside.path() / "app/Options.h", "");
    const std::vector<Case> cases = {
        {"allowed includes",
         {{"board/GL.cpp",
           "#include \"board/GL.h\"\n#include \"GL.h\"\n#include \"../engine/World.h\"\n"
           "#include \"framework/MLabel.h\"\n#include \"level/LevelRules.h\"\n"
           "#include <vector>\n#include \"httplib.h\"\n"},
          {"level/Win.cpp", "#  include \"../board/Game.h\"\n"},
          {"tests/game/T.cpp", "#include \"app/Options.h\"\n#include \"../../screens/Menu.h\"\n"}},
         {},
         true,
         {}},
        {"relative path up and across",
         {{"board/GL.cpp", "#include \"../app/Options.h\"\n"}},
         {},
         false,
         {"board/GL.cpp", "\"../app/Options.h\"", "board/ may not use app/"}},
        {"engine reaching the game",
         {{"engine/World.cpp", "#include \"../data/Keys.h\"\n"}},
         {},
         false,
         {"engine/World.cpp", "engine/ may not use data/"}},
        {"from the top of the tree",
         {{"data/CSVReader.cpp", "#include \"board/Game.h\"\n"}},
         {},
         false,
         {"data/CSVReader.cpp", "data/ may not use board/"}},
        {"angled",
         {{"data/Localize.cpp", "#include <framework/MLabel.h>\n"}},
         {},
         false,
         {"data/Localize.cpp", "data/ may not use framework/"}},
        {"through a linked folder",
         {{"level/Pause.cpp", "#include \"menus/Menu.h\"\n"}},
         {{"level/menus", "../screens"}},
         false,
         {"level/Pause.cpp", "screens/Menu.h", "level/ may not use screens/"}},
        {"through a linked file",
         {{"level/Pause.cpp", "#include \"Menu.h\"\n"}},
         {{"level/Menu.h", "../screens/Menu.h"}},
         false,
         {"level/Pause.cpp", "level/ may not use screens/"}},
        {"in a header",
         {{"framework/MScene.h", "#pragma once\n#include \"../screens/Menu.h\"\n"}},
         {},
         false,
         {"framework/MScene.h", "framework/ may not use screens/"}},
        {"into no layer",
         {{"board/GL.cpp", "#include \"../build/inc/Stray.h\"\n"}},
         {},
         false,
         {"board/GL.cpp", "build/inc/Stray.h, which is in no layer"}},
        {"out of the tree",
         {{"board/GL.cpp", "#include \"elsewhere/app/Options.h\"\n"}},
         {{"board/elsewhere", outside.path().string()}},
         false,
         {"board/GL.cpp", "leaves the source tree"}},
        {"benchmarks on the helpers they share with the tests",
         {{"tests/support/Taps.h", "#pragma once\n#include \"app/Options.h\"\n"},
          {"bench/B.cpp", "#include \"tests/support/Taps.h\"\n#include \"board/Game.h\"\n"}},
         {},
         true,
         {}},
        {"benchmarks reaching a test",
         {{"tests/game/F.h", "#pragma once\n"}, {"bench/B.cpp", "#include \"tests/game/F.h\"\n"}},
         {},
         false,
         {"bench/B.cpp", "bench/ may not use tests/"}},
        {"the shared helpers reaching a test",
         {{"tests/game/F.h", "#pragma once\n"},
          {"tests/support/S.h", "#pragma once\n#include \"../game/F.h\"\n"}},
         {},
         false,
         {"tests/support/S.h", "tests/support/ may not use tests/"}},
        {"the null backend reaching SDL's",
         {{"engine/sdl/Painter.h", "#pragma once\n"},
          {"engine/null/NullBackend.cpp", "#include \"engine/sdl/Painter.h\"\n"}},
         {},
         false,
         {"engine/null/NullBackend.cpp", "engine/null/ may not use engine/sdl/"}},
        {"computed",
         {{"board/GL.cpp", "#define WHERE \"../app/Options.h\"\n#include WHERE\n"}},
         {},
         false,
         {"board/GL.cpp", "not a plain include"}},
        {"the server on the model",
         {{"model/PathSearch.h", "#pragma once\n"},
          {"server/Replay.cpp",
           "#include \"model/PathSearch.h\"\n#include \"../model/PathSearch.h\"\n"}},
         {},
         true,
         {}},
        {"the server reaching the scene beside the rules",
         {{"server/Replay.cpp", "#include \"../board/Game.h\"\n"}},
         {},
         false,
         {"server/Replay.cpp", "server/ may not use board/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case, so that no file or link carries over to the next.
        testing_support::TempDir tree;
        for (const auto& h : kHeaders)
            write(tree.path() / h, "#pragma once\n");
        for (const auto& [path, text] : c.files)
            write(tree.path() / path, text);
        // Links come after the files because create_symlink makes no parent folders: level/ and
        // board/ exist by now.
        for (const auto& [link, to] : c.links)
            fs::create_symlink(to, tree.path() / link);
        CheckRun r = check(tree.path());
        // Only zero against nonzero is compared, so a run that never started, with -1, also counts
        // as a failure here.
        EXPECT_EQ(r.status == 0, c.passes) << r.output;
        // These texts tell a refusal for the right reason from any other failure: a run that never
        // started has empty output and fails here.
        for (const auto& s : c.said)
            EXPECT_NE(r.output.find(s), std::string::npos) << s << "\n" << r.output;
    }
}

// The game's own tree keeps its walls (the build runs the same check).
TEST(LayerCheckTest, TheSourceTreePasses) {
    CheckRun r = check(PAIRLINK_SOURCE_DIR);
    EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
