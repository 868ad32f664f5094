// The game's headless driver as a conversation: a line sent, its one answer read. The
// game can be killed (SIGKILL) at any answer, as a player's phone might kill it.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

extern char** environ;

namespace testing_support {

class DriverSession {
  public:
    // `extra`: more of the game's options (e.g. "--services FILE").
    DriverSession(const std::string& dataDir, std::vector<std::string> extra = {}) {
        signal(SIGPIPE, SIG_IGN);  // a game that has gone must not take the test with it
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, in[0], 0);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        for (int fd : {in[0], in[1], out[0], out[1]})
            posix_spawn_file_actions_addclose(&fa, fd);
        std::vector<std::string> args = {PAIRLINK_BINARY, "--headless", "--data-dir",
                                         dataDir,         "--script",   "-"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, PAIRLINK_BINARY, &fa, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&fa);
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~DriverSession() {
        if (pid_) kill();
    }
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    bool running() const { return pid_ > 0 && to_ && from_; }

    // Sends one line and reads its answer (null when the game has gone).
    nlohmann::json ask(const std::string& line) {
        if (!running()) return nullptr;
        std::fputs((line + "\n").c_str(), to_);
        std::fflush(to_);
        std::string answer;
        for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';)
            answer += char(c);
        if (answer.empty()) return nullptr;
        nlohmann::json j = nlohmann::json::parse(answer, nullptr, false);
        if (j.is_object() && j.contains("error")) errors.push_back(j["error"]);
        return j;
    }
    // The Game component's fields.
    nlohmann::json game() {
        nlohmann::json d = ask("dump Game");
        if (!d.is_object() || !d.contains("components")) return nullptr;
        for (const auto& c : d["components"])
            if (c["type"] == "Game") return c["fields"];
        return nullptr;
    }
    nlohmann::json store() {
        nlohmann::json d = ask("store dump");
        return d.is_object() && d.contains("store") ? d["store"] : nlohmann::json();
    }
    // The exit status once the script ends (standard input closed).
    int finish() {
        if (to_) std::fclose(to_);
        to_ = nullptr;
        int status = 0;
        if (pid_) waitpid(pid_, &status, 0);
        pid_ = 0;
        if (from_) std::fclose(from_);
        from_ = nullptr;
        return status;
    }
    void kill() {
        if (pid_) {
            ::kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            pid_ = 0;
        }
        if (to_) std::fclose(to_);
        if (from_) std::fclose(from_);
        to_ = from_ = nullptr;
    }

    std::vector<std::string> errors;

  private:
    pid_t pid_ = 0;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

// Plays the board in play with the solver's order, buying a bomb and a reshuffle when
// the plan says and the money allows.
struct SolverPlayer {
    DriverSession& s;
    int bombsWanted = 0, shufflesWanted = 0;
    int bombs = 0, shuffles = 0;

    // False when the solver has no pair to offer.
    bool step() {
        const int money = s.game()["SCORE"].get<int>();
        if (shuffles < shufflesWanted && money >= 3000) {
            s.ask("tap s_bonus4");
            s.ask("frames 40");
            ++shuffles;
            return true;
        }
        if (bombs < bombsWanted && money >= 2000) {
            s.ask("tap s_bonus2");
            s.ask("frames 40");
            ++bombs;
            return true;
        }
        const nlohmann::json o = s.ask("solve");
        if (!o.is_object() || o["order"].empty()) return false;
        const nlohmann::json& p = o["order"][0];
        s.ask("tap cell" + std::to_string(p[0].get<int>()) + std::to_string(p[1].get<int>()));
        s.ask("frames 18");
        s.ask("tap cell" + std::to_string(p[2].get<int>()) + std::to_string(p[3].get<int>()));
        s.ask("frames 18");
        return true;
    }
};

// A resumed day's game played to its end: one step, then a bomb as soon as the money
// allows (its draws go on from the day's generator), the board played on until the
// solver has nothing, then the clock run out. The store as it then stands.
inline nlohmann::json playOnWithABomb(DriverSession& s) {
    SolverPlayer p{s};
    p.step();
    p.bombsWanted = 1;
    for (int k = 0; k < 40 && p.step(); ++k) {
    }
    EXPECT_EQ(p.bombs, 1);
    s.ask("wait 400");
    return s.store();
}

}  // namespace testing_support
