// The cross-promotion reply on any bytes, read as the panel reads it (no request is
// made): the first byte picks the player's language and the cap on games, the rest is
// the reply. Every game must carry its three texts, the cap must hold, and every entry
// skipped must leave a status line.
#include <cstdint>
#include <string>

#include "engine/World.h"
#include "services/MoreGamesReply.h"
#include "tools/fuzz/FuzzWorld.h"

namespace {
const char* const kLanguages[] = {"English", "Chinese",    "German",   "Spanish",
                                  "French",  "Italian",    "Japanese", "Korean",
                                  "Polish",  "Portuguese", "Russian"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::freshRun();
    uint8_t first = data[0];
    eng::World world;
    world.platform.language = kLanguages[first % 11];
    const size_t maxGames = first / 11 % 8;  // 0 to 7: small enough to be reached
    std::string reply(reinterpret_cast<const char*>(data + 1), size - 1);
    MoreGamesReply r = MoreGamesReply::read(reply, maxGames);
    size_t games = 0;
    for (const MoreGamesReply::Item& item : r.items) {
        if (item.game) {
            ++games;
            if (!item.note.empty()) fuzz::fail("a game with a status line");
        } else if (item.note.size() < 2 || item.note[0] != '\n') {
            fuzz::fail("an entry skipped without a status line");
        }
    }
    if (games > maxGames) fuzz::fail("more games than the cap");
    if (!r.logLine.empty() && (r.items.size() != 1 || r.items[0].game))
        fuzz::fail("a refused reply with games");
    fuzz::freshRun();
    return 0;
}
