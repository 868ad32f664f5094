// The saved form of a game: its board, level, money, clocks and chain, read from and
// written to a store of typed values under string keys. One codec for every writer (the
// game, the first run, the soak bot, the fuzz target, the tests).
//
// Version 1. The classic 10 x 7 board keeps the keys it has always had: "icon" and
// "active" followed by the row and the column in decimal with no separator ("icon37"),
// and "level", "money", "timer1", "timer2", "combo"; its version is implied. Any other
// shape or game writes under its own prefix, with separated numbers that cannot collide
// ("relaxed.14x8.icon.3.11") and "<prefix>version", so that games of several shapes
// are kept side by side.
#pragma once
#include <cstdint>
#include <string>

#include "model/Board.h"

namespace model {

class Play;

inline constexpr int kSaveVersion = 1;

// What the codec needs of a store. An absent value, or one of another type, is absent.
class SaveStore {
  public:
    virtual ~SaveStore() = default;
    virtual bool hasInt(const std::string& key) const = 0;
    virtual bool hasFloat(const std::string& key) const = 0;
    virtual int32_t getInt(const std::string& key) const = 0;
    virtual float getFloat(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int32_t v) = 0;
    virtual void setFloat(const std::string& key, float v) = 0;
};

class SavedGame {
  public:
    // The classic game: 10 x 7, the seed's keys.
    SavedGame();
    // A game of `shape` under `prefix` (not empty: the classic game has none).
    SavedGame(Shape shape, std::string prefix);

    Shape shape() const { return shape_; }
    bool classic() const { return prefix_.empty(); }
    const std::string& prefix() const { return prefix_; }

    // The keys of a place's icon and of whether it is still on the board.
    std::string iconKey(int i, int j) const;
    std::string activeKey(int i, int j) const;
    // The classic board's keys ("icon37", "active37"), made once: a board save names 140.
    static const std::string& classicIconKey(int i, int j);
    static const std::string& classicActiveKey(int i, int j);
    // A value's key ("level", "money", "timer1", ...) under this game's prefix.
    std::string key(const char* name) const;

    void writeBoard(SaveStore& st, const Board& b) const;
    // The stored board as it stands (icons of removed places read as 0).
    Board readBoard(const SaveStore& st) const;
    // Whether the stored board can be played: icons 1 to `kinds`, every kind in pairs,
    // at least one pair left (an empty board would win at once).
    bool playable(const SaveStore& st, int kinds) const;

    // Level, money, clocks and chain. Reading brings each value into its range; a value
    // that cannot be read (absent, of another type, not finite) takes the level's own:
    // the full time, a full combo window, no chain.
    void writeLevel(SaveStore& st, const Play& p) const;
    void readLevel(const SaveStore& st, Play& p) const;

  private:
    Shape shape_;
    std::string prefix_;
    std::string cellKey(const char* what, int i, int j) const;
};

}  // namespace model
