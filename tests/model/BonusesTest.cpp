/*
 * Holds the bonus rules to tables of cases: when a bonus can be bought, what money is left after
 * paying, what the extra time adds, and what the bomb and the reshuffle do to a board. parse turns
 * a drawn picture into the row-by-row cell list that bombPair and reshuffle take. Those two draw
 * from an eng::Random, so their tests work out the expected board or partner from the draw that
 * was reported, not from cells fixed beforehand.
 */
#include "model/Bonuses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

namespace model {
namespace {

using Picture = std::array<const char*, kRows>;

// '.' an empty cell, a letter an icon (a = 1, b = 2...) on the board; an upper-case
// letter a removed cell that still keeps its icon.
std::vector<CellState> parse(const Picture& p) {
    std::vector<CellState> cells;
    for (const char* row : p) {
        EXPECT_EQ(std::string(row).size(), size_t(kColumns));
        for (int j = 0; j < kColumns; ++j) {
            char ch = row[j];
            // A '.' leaves c at its default. Both cases of a letter give the same icon: 'c' and
            // 'C' are both 3, and differ only in the active flag.
            CellState c;
            if (ch >= 'a' && ch <= 'z') c = {ch - 'a' + 1, true};
            if (ch >= 'A' && ch <= 'Z') c = {ch - 'A' + 1, false};
            cells.push_back(c);
        }
    }
    return cells;
}

TEST(BonusRules, ButtonsOpenAtTheirPrice) {
    struct Case {
        int SCORE;
        bool hint, bomb, time, shuffle;
    };
    // Each price is met exactly and missed by one: 999 and 1000 for the hint, 1999 and 2000 for
    // the bomb, 2999 and 3000 for the time and the shuffle, which share a price. A negative score
    // buys nothing.
    const Case cases[] = {
        {0, false, false, false, false},   {999, false, false, false, false},
        {1000, true, false, false, false}, {1999, true, false, false, false},
        {2000, true, true, false, false},  {2999, true, true, false, false},
        {3000, true, true, true, true},    {-5, false, false, false, false},
        {INT_MAX, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.SCORE);
        EXPECT_EQ(affordable(Bonus::Hint, c.SCORE), c.hint);
        EXPECT_EQ(affordable(Bonus::Bomb, c.SCORE), c.bomb);
        EXPECT_EQ(affordable(Bonus::Time, c.SCORE), c.time);
        EXPECT_EQ(affordable(Bonus::Shuffle, c.SCORE), c.shuffle);
    }
}

TEST(BonusRules, BuyingPaysThePriceUnlessFree) {
    struct Case {
        Bonus bonus;
        int SCORE;
        bool mode_god;
        int after;
    };
    // A paid bonus takes its price off, as in 2500 - 2000 = 500 for the bomb. With mode_god set
    // the money stays as it was, even where it would just cover the price.
    const Case cases[] = {
        {Bonus::Hint, 1000, false, 0},   {Bonus::Bomb, 2500, false, 500},
        {Bonus::Time, 3000, false, 0},   {Bonus::Shuffle, 9000, false, 6000},
        {Bonus::Hint, 1000, true, 1000}, {Bonus::Shuffle, 3000, true, 3000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(afterPurchase(c.bonus, c.SCORE, c.mode_god), c.after)
            << "price " << price(c.bonus) << " money " << c.SCORE << " free " << c.mode_god;
}

TEST(BonusRules, ExtraTimeAddsAMinuteWithoutBound) {
    struct Case {
        float before, after;
    };
    // The last two cases start at five minutes and at an hour, so a cap at either value would
    // show.
    const Case cases[] = {{2.95f, 62.95f}, {0, 60}, {300, 360}, {3600, 3660}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(withExtraTime(c.before), c.after);
}

// The bomb takes an active cell and the first other active cell of its icon, row by
// row, path or no path; removed cells never take part.
TEST(BonusRules, BombPairsADrawnCellWithTheFirstOfItsIcon) {
    struct Case {
        const char* name;
        Picture board;
    };
    // clang-format off
    const Case cases[] = {
        {"WalledInPair",
         {"abbbbbbbbb",
          "b.........",
          "b.........",
          "b.........",
          "b.........",
          "b........b",
          "bbbbbbbbba"}},
        {"FourOfAKind",
         {"..........",
          "...a......",
          "..........",
          "a.....a...",
          "..........",
          "..........",
          ".........a"}},
        {"RemovedCellsLeftOut",
         {"A.........",
          "..........",
          "....c.....",
          "..........",
          "......C...",
          "..........",
          "...C.....c"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CellState> cells = parse(c.board);
        // The seed decides which active cell is drawn first. In FourOfAKind the cells are 13, 30,
        // 36 and 69: drawing 13 must give 30, and drawing one of the others must give 13.
        for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
            SCOPED_TRACE(seed);
            eng::Random rnd;
            rnd.seed(seed);
            BombPick pick = bombPair(cells, rnd);
            // The test has to stop here on failure, because pick.first indexes the board below.
            ASSERT_TRUE(pick.found);
            EXPECT_LT(pick.attempt, kBombAttempts);
            const CellState& first = cells[size_t(pick.first)];
            EXPECT_TRUE(first.active);
            // Worked out again from the cell that was drawn. In RemovedCellsLeftOut a draw of 24
            // must give 69, since 46 and 63 hold the same icon but are removed.
            int expected = -1;
            for (int n = 0; n < kRows * kColumns && expected < 0; ++n)
                if (n != pick.first && cells[size_t(n)].active &&
                    cells[size_t(n)].icon == first.icon)
                    expected = n;
            EXPECT_EQ(pick.partner, expected);
        }
    }
}

TEST(BonusRules, BombOnAnEmptyBoardGivesUpAfterItsAttempts) {
    // The two removed cells share an icon, so matching by icon without looking at the active flag
    // would wrongly find a pair. The generator needs no seed, as no draw can succeed here.
    std::vector<CellState> cells = parse({"A.........", "..........", "..........", "..........",
                                          "..........", "..........", ".........A"});
    eng::Random rnd;
    BombPick pick = bombPair(cells, rnd);
    EXPECT_FALSE(pick.found);
    // An attempt equal to the limit is the mark of giving up; a found pair stays below it.
    EXPECT_EQ(pick.attempt, kBombAttempts);
}

// The reshuffle swaps only places that hold an icon, 41 times, and every icon stays on
// the board; the list of swaps, replayed on the old board, gives the new one.
TEST(BonusRules, ReshuffleSwapsIconsBetweenFilledPlaces) {
    struct Case {
        const char* name;
        Picture board;
        size_t swaps;
    };
    // clang-format off
    const Case cases[] = {
        {"FullBoard",
         {"abcdefghia", "bcdefghiab", "cdefghiabc", "defghiabcd",
          "efghiabcde", "fghiabcdef", "ghiabcdefg"}, kShuffleSwaps},
        {"HalfEmpty",
         {"a.b.c.d.e.", ".a.b.c.d.e", "f.g.h.i.f.", ".g.h.i.jj.",
          "k.l.m.n.o.", ".k.l.m.n.o", ".........."}, kShuffleSwaps},
        {"TwoCellsLeft",
         {"..........", "...A......", "..b.......", "..........",
          "..........", ".......b..", ".........."}, kShuffleSwaps},
        {"NothingLeft",
         {"..........", "...A......", "..........", "..........",
          "..........", "......A...", ".........."}, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CellState> before = parse(c.board);
        // The reshuffle works in place, so the board as it was is kept for the replay.
        std::vector<CellState> cells = before;
        eng::Random rnd;
        // The seed is fixed because on a sparse board the number of draws needed for all the swaps
        // depends on luck.
        rnd.seed(11);
        Reshuffle r = reshuffle(cells, rnd);
        // With two cells left a draw finds both filled once in 1225, so 41 swaps come
        // well within the attempts for this seed.
        ASSERT_EQ(r.swaps.size(), c.swaps);
        // Without two filled places to draw, the attempts run out and madeAt ends at the limit.
        if (c.swaps == 0)
            EXPECT_EQ(r.madeAt, kShuffleAttempts);
        else
            EXPECT_LT(r.madeAt, kShuffleAttempts);
        std::vector<CellState> replay = before;
        // The order of the list matters: a later swap may move an icon that an earlier one has
        // already moved.
        for (const Swap& s : r.swaps) {
            EXPECT_TRUE(replay[size_t(s.a)].active && replay[size_t(s.b)].active)
                << s.a << " <-> " << s.b;
            std::swap(replay[size_t(s.a)], replay[size_t(s.b)]);
        }
        // Swaps between filled places leave the pattern of filled and empty places alone, and a
        // removed cell keeps its old icon.
        for (int n = 0; n < kRows * kColumns; ++n) {
            EXPECT_EQ(cells[size_t(n)].active, before[size_t(n)].active) << "place " << n;
            EXPECT_EQ(cells[size_t(n)].icon, replay[size_t(n)].icon) << "place " << n;
        }
        // Sorting drops the positions, so equal lists mean the same icons in the same numbers.
        auto icons = [](const std::vector<CellState>& v) {
            std::vector<int> out;
            for (const CellState& s : v)
                if (s.active) out.push_back(s.icon);
            std::sort(out.begin(), out.end());
            return out;
        };
        EXPECT_EQ(icons(cells), icons(before));
    }
}

}  // namespace
}  // namespace model
