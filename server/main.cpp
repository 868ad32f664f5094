// pairlink-server: the daily leaderboard. Serves in the foreground until SIGINT or
// SIGTERM, printing "listening on HOST:PORT" once it accepts.
//
//   pairlink-server [--listen HOST:PORT] [--data DIR | --postgres URL]
//                   [--threads N] [--replays N] [--pool N] [--trust-proxy ADDR]...
//                   [--cors-origin ORIGIN]... [--device-rate PER_MIN] [--address-rate PER_MIN]
#include <pthread.h>
#include <signal.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <thread>

#include "server/RulesReplayer.h"
#include "server/Server.h"
#include "server/Storage.h"

namespace {

int usage(const char* why) {
    std::cerr << "pairlink-server: " << why << "\n"
              << "usage: pairlink-server [--listen HOST:PORT] [--data DIR | --postgres URL]\n"
                 "       [--threads N] [--replays N] [--pool N] [--trust-proxy ADDR]...\n"
                 "       [--cors-origin ORIGIN]... [--device-rate PER_MIN] [--address-rate "
                 "PER_MIN]\n";
    return 2;
}

bool number(const char* t, int lo, int hi, int& out) {
    char* end = nullptr;
    long v = std::strtol(t, &end, 10);
    if (!*t || *end || v < lo || v > hi) return false;
    out = int(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    server::Options o;
    std::string data = "data", postgres;
    int pool = 16;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        int n = 0;
        if (a == "--help") {
            std::cout
                << "usage: pairlink-server [--listen HOST:PORT] [--data DIR | --postgres URL]\n"
                   "       [--threads N] [--replays N] [--pool N] [--trust-proxy ADDR]...\n"
                   "       [--cors-origin ORIGIN]... [--device-rate PER_MIN] "
                   "[--address-rate PER_MIN]\n";
            return 0;
        }
        if (a == "--listen" && (v = value())) {
            std::string hp = v;
            size_t colon = hp.rfind(':');
            if (colon == std::string::npos || !number(hp.c_str() + colon + 1, 0, 65535, o.port))
                return usage("--listen takes HOST:PORT");
            o.host = hp.substr(0, colon);
        } else if (a == "--data" && (v = value())) {
            data = v;
        } else if (a == "--postgres" && (v = value())) {
            postgres = v;
        } else if (a == "--threads" && (v = value()) && number(v, 1, 4096, n)) {
            o.threads = n;
        } else if (a == "--replays" && (v = value()) && number(v, 1, 1024, n)) {
            o.replays = n;
        } else if (a == "--pool" && (v = value()) && number(v, 1, 1024, n)) {
            pool = n;
        } else if (a == "--trust-proxy" && (v = value())) {
            o.trustedProxies.push_back(v);
        } else if (a == "--cors-origin" && (v = value())) {
            o.corsOrigins.push_back(v);
        } else if (a == "--device-rate" && (v = value()) && number(v, 1, 10000000, n)) {
            o.devicePerMinute = n;
            o.deviceBurst = std::max(1, n / 2);
        } else if (a == "--address-rate" && (v = value()) && number(v, 1, 100000000, n)) {
            o.addressPerMinute = n;
            o.addressBurst = std::max(1, n / 10);
        } else {
            return usage(("unknown or incomplete option " + a).c_str());
        }
    }
    std::unique_ptr<server::Storage> storage;
    try {
        // The URL may hold a password: it is never printed.
        storage =
            postgres.empty() ? server::openSqlite(data) : server::openPostgres(postgres, pool);
    } catch (const std::exception& e) {
        std::cerr << "pairlink-server: cannot open the database: " << e.what() << "\n";
        return 1;
    }
    // SIGINT and SIGTERM are taken by one thread that stops the server; every other
    // thread, made after this, has them blocked.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    server::RulesReplayer replayer;
    server::LeaderboardServer srv(o, *storage, replayer);
    if (!srv.bind()) {
        std::cerr << "pairlink-server: cannot listen on " << o.host << ":" << o.port << "\n";
        return 1;
    }
    std::thread stopper([&] {
        int sig = 0;
        sigwait(&stops, &sig);
        srv.stop();
    });
    std::cout << "listening on " << o.host << ":" << srv.port() << std::endl;
    srv.run();
    // Stopped by a signal, or the accept loop failed: the waiting thread is woken either way.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return 0;
}
