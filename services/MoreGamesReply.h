// The cross-promotion reply read without the panel: the JSON list of games, each entry a
// game to list (its three texts) or a status line saying why it was skipped, in the
// reply's order, so that the panel fetches the icons in that order as it lists them.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "data/InterfaceText.h"

struct PromotedGame {
    std::string name, url, img;
};

struct MoreGamesReply {
    struct Item {
        std::optional<PromotedGame> game;
        std::string note;  // the status line of a skipped entry (or of the whole reply)
    };
    std::vector<Item> items;
    std::string logLine;  // in English, when the whole reply was refused; else ""

    // At most maxGames games, those the panel lists already included, and at most
    // maxGames skipped entries; a reply that is not JSON (nested deeper than 16 levels
    // counts as such), or not a list, gives one status line and no game.
    static MoreGamesReply read(const std::string& reply, size_t maxGames, size_t listed = 0);
};

// A status line of the panel, "\n" first, in the player's language with "#" and "$"
// filled in.
std::string moreGamesLine(const InterfaceText& t, const std::string& hash = "",
                          const std::string& dollar = "");
