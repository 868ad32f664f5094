// The outside programs the server's tests run: the server binary itself, a PostgreSQL
// of the test's own (initdb and pg_ctl in a temporary folder, on a Unix socket only;
// as root it runs as `nobody`) and haproxy. Everything listens on 127.0.0.1 or on a
// socket in the test's folder. A missing program fails the test: CI installs them all.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <pwd.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempDir.h"

namespace server_testing {

namespace fs = std::filesystem;

// A child process; killed (SIGKILL) if still running when dropped.
class Child {
  public:
    Child() = default;
    // Starts argv; its standard output comes through a pipe when `capture`.
    explicit Child(const std::vector<std::string>& argv, bool capture = false, bool quiet = false) {
        int fds[2] = {-1, -1};
        if (capture && pipe(fds) != 0) return;
        // Made before the fork: the child only calls what is safe after one.
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            if (quiet) {
                int null = open("/dev/null", O_WRONLY);
                dup2(null, 1);
                close(null);
            }
            if (capture) {
                dup2(fds[1], 1);
                close(fds[0]);
                close(fds[1]);
            }
            execv(args[0], args.data());
            _exit(127);
        }
        if (capture) {
            close(fds[1]);
            out_ = fdopen(fds[0], "r");
        }
    }
    Child(Child&& o) noexcept { *this = std::move(o); }
    Child& operator=(Child&& o) noexcept {
        std::swap(pid_, o.pid_);
        std::swap(out_, o.out_);
        return *this;
    }
    ~Child() {
        kill(SIGKILL);
        if (out_) fclose(out_);
    }
    // The next line of its output, without the newline; empty at its end.
    std::string line() {
        char buf[512];
        if (!out_ || !fgets(buf, sizeof buf, out_)) return "";
        std::string s = buf;
        if (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }
    // Sends `sig` and waits for the end; the exit status (-1 if it was not running).
    int kill(int sig) {
        if (pid_ <= 0) return -1;
        ::kill(pid_, sig);
        int st = 0;
        waitpid(pid_, &st, 0);
        pid_ = -1;
        return st;
    }
    bool running() const { return pid_ > 0; }

  private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
};

// Runs a command to its end; its exit status.
inline int run(const std::vector<std::string>& argv) {
    Child c(argv, false, true);
    return c.kill(0) == 0 ? 0 : 1;
}

inline int freePort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    close(s);
    return ntohs(a.sin_port);
}

inline bool accepts(int port) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(port));
    bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return ok;
}

inline std::string findProgram(const std::vector<std::string>& candidates) {
    for (const auto& c : candidates)
        if (access(c.c_str(), X_OK) == 0) return c;
    return "";
}

// The server binary on a free port; `port` once it said "listening on".
class ServerProcess {
  public:
    explicit ServerProcess(std::vector<std::string> args) {
        std::vector<std::string> argv = {PAIRLINK_SERVER_BINARY, "--listen", "127.0.0.1:0"};
        argv.insert(argv.end(), args.begin(), args.end());
        child_ = Child(argv, true);
        std::string l = child_.line();
        const std::string want = "listening on 127.0.0.1:";
        if (l.rfind(want, 0) == 0) port = std::stoi(l.substr(want.size()));
    }
    int stop() { return child_.kill(SIGTERM); }
    void killNow() { child_.kill(SIGKILL); }
    int port = 0;

  private:
    Child child_;
};

// A PostgreSQL of the test's own, on a Unix socket in a temporary folder.
class TestPostgres {
  public:
    TestPostgres() {
        std::string bin;
        for (const char* v : {"15", "16", "17", "14", "13"}) {
            std::string d = std::string("/usr/lib/postgresql/") + v + "/bin/";
            if (access((d + "initdb").c_str(), X_OK) == 0) {
                bin = d;
                break;
            }
        }
        if (bin.empty()) {
            ADD_FAILURE() << "PostgreSQL is not installed (./scripts/deps.sh installs it)";
            return;
        }
        fs::path base = tmp_.path();
        data_ = (base / "pg").string();
        sock_ = (base / "sock").string();
        fs::create_directories(sock_);
        std::vector<std::string> as;
        if (geteuid() == 0) {
            // The database refuses to run as root: it runs as nobody, in folders it owns.
            passwd* pw = getpwnam("nobody");
            if (!pw) {
                ADD_FAILURE() << "no user nobody to run PostgreSQL as";
                return;
            }
            chmod(base.c_str(), 0755);
            fs::create_directories(data_);
            if (chown(data_.c_str(), pw->pw_uid, pw->pw_gid) != 0 ||
                chown(sock_.c_str(), pw->pw_uid, pw->pw_gid) != 0) {
                ADD_FAILURE() << "cannot give the database's folders to nobody";
                return;
            }
            as = {findProgram({"/usr/sbin/runuser", "/sbin/runuser"}), "-u", "nobody", "--"};
        }
        auto cmd = [&](std::vector<std::string> a) {
            std::vector<std::string> v = as;
            v.insert(v.end(), a.begin(), a.end());
            return v;
        };
        if (run(cmd({bin + "initdb", "-D", data_, "-U", "pairlink", "-A", "trust", "--no-sync",
                     "-E", "UTF8", "--locale=C"})) != 0) {
            ADD_FAILURE() << "initdb failed";
            return;
        }
        std::string opts = "-c listen_addresses='' -k " + sock_ +
                           " -c fsync=off -c max_connections=200 -c shared_buffers=32MB";
        if (run(cmd({bin + "pg_ctl", "-D", data_, "-o", opts, "-l", sock_ + "/pg.log", "-w",
                     "start"})) != 0) {
            ADD_FAILURE() << "pg_ctl start failed";
            return;
        }
        stop_ = cmd({bin + "pg_ctl", "-D", data_, "-m", "immediate", "-w", "stop"});
        url = "postgresql://pairlink@/postgres?host=" + sock_;
    }
    ~TestPostgres() {
        if (!stop_.empty()) run(stop_);
    }
    std::string url;  // empty when it did not start

  private:
    testing_support::TempDir tmp_;
    std::string data_, sock_;
    std::vector<std::string> stop_;
};

// haproxy on 127.0.0.1:`port`, balancing over the given servers' ports.
class TestHaproxy {
  public:
    explicit TestHaproxy(const std::vector<int>& backends) {
        std::string bin = findProgram({"/usr/sbin/haproxy", "/usr/bin/haproxy"});
        if (bin.empty()) {
            ADD_FAILURE() << "haproxy is not installed (./scripts/deps.sh installs it)";
            return;
        }
        port = freePort();
        std::string cfg = tmp_.file("haproxy.cfg");
        std::ofstream f(cfg);
        f << "global\n  maxconn 4000\n"
             "defaults\n  mode http\n  timeout connect 2s\n  timeout client 10s\n"
             "  timeout server 10s\n  timeout http-request 10s\n  option forwardfor\n"
             "frontend leaderboard\n  bind 127.0.0.1:"
          << port << "\n  default_backend servers\nbackend servers\n  balance roundrobin\n";
        for (size_t k = 0; k < backends.size(); ++k)
            f << "  server s" << k << " 127.0.0.1:" << backends[k] << "\n";
        f.close();
        child_ = Child({bin, "-db", "-f", cfg});
        for (int k = 0; k < 500 && !accepts(port); ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!accepts(port)) ADD_FAILURE() << "haproxy did not start";
    }
    int port = 0;

  private:
    testing_support::TempDir tmp_;
    Child child_;
};

}  // namespace server_testing
