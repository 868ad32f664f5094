// The soak bot: plays the headless game through the driver's own commands, by the rules
// and at random (pairs read from the board, wrong pairs, every button in view, the back
// key at every depth, focus loss, scene changes, the pager, store writes between runs),
// from one seed, so a run replays exactly on a fresh data folder. It fails on any error
// the engine's guard logs, a driver error, a broken invariant of the level or the
// store, or the game's heap growing after the warm-up (its own records counted apart and
// kept bounded). With a journal it appends every state of the store before it is committed,
// which the kill test checks a killed game's store against.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "app/Driver.h"
#include "engine/World.h"

struct SoakOptions {
    long long commands = 0;  // stop after this many driver commands (0: no limit)
    double seconds = 0;      // stop after this much real time (0: no limit)
    uint64_t seed = 1;
    std::string journal;  // empty: no journal
    // The bot's record of the levels each board was saved at keeps the latest this many
    // boards (and as many before them), so that its own memory stays flat.
    size_t boardsRemembered = 4096;
    // After the warm-up (the first tenth of the run) the game's heap, the bot's records
    // aside, may grow by this much; more fails the soak.
    size_t heapGrowthAllowed = 4u << 20;
    // Tests: called after every command.
    std::function<void()> afterCommand;
    // Lets a won level pass while its store still resumes the won board at the next
    // level (the win screen does not yet store "new"); for the suite's short runs only.
};

// Parses "2000" (commands) or "60s" (seconds); false for anything else.
bool parseSoakLength(const std::string& text, SoakOptions& into);

// Plays until the length is reached; prints one JSON summary line. 0 when nothing broke.
// Without a data folder the soak plays in a temporary one, removed when all went well.
int runSoak(eng::World& world, eng::Backend& backend, const SoakOptions& options,
            std::ostream& out);

// Checks a store left by a killed game: SQLite's integrity check, the whole store equal
// to one state the journal recorded, and a restorable board saved at the stored level.
// Returns "" when sound, else what is wrong.
std::string checkKilledStore(const std::string& dataDir, const std::string& journal);

// Starts this program `count` times on one data folder, kills each with SIGKILL at a
// random moment of a soak on the named backend and checks the store after every kill;
// every fourth run starts on a store given a trigger and a view, or a kv without its
// key, which must not grow. Then a short soak must start and finish on a FIFO in the
// store's place. Prints the figures.
int runKillTest(const std::string& self, long long count, uint64_t seed, const std::string& dataDir,
                const std::string& backend, std::ostream& out);
