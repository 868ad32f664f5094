// A fresh deal on the running game screen makes the old board's places over: whatever
// the board went through before (a pair taken, a bomb, a reshuffle, an undo, another
// shape), the new board's places are as a first deal leaves them, and the store holds
// exactly what a full save of the new board writes.
#include <functional>
#include <map>

#include "board/CREATE_M.h"
#include "data/PlayerChoices.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;

namespace {

// A SaveStore over a plain map: what a save writes, key by key.
class MapSaves : public model::SaveStore {
  public:
    std::map<std::string, std::string> rows;
    bool hasInt(const std::string& k) const override { return rows.count(k) != 0; }
    bool hasFloat(const std::string& k) const override { return rows.count(k) != 0; }
    int32_t getInt(const std::string& k) const override {
        auto it = rows.find(k);
        return it == rows.end() ? 0 : std::stoi(it->second);
    }
    float getFloat(const std::string& k) const override {
        auto it = rows.find(k);
        return it == rows.end() ? 0 : std::stof(it->second);
    }
    void setInt(const std::string& k, int32_t v) override { rows[k] = "i" + std::to_string(v); }
    void setFloat(const std::string& k, float v) override { rows[k] = "f" + std::to_string(v); }
};

class DealTest : public GameScreenTest {
  protected:
    int cols() { return game()->x_size; }
    int rows() { return game()->y_size; }

    // Every place as a first deal leaves it: cells on the board, shown, pressable, upright,
    // opaque, drawn with their icon, named and scaled by the builder, the model agreeing;
    // the ring hidden and named; ob_pole holding the board's places once each.
    void expectFreshPlaces() {
        Game* g = game();
        auto* b = world.find("ob_pole")->getComponent<CREATE_M>();
        for (int i = 0; i < rows(); ++i)
            for (int j = 0; j < cols(); ++j) {
                SCOPED_TRACE("cell " + std::to_string(i) + "," + std::to_string(j));
                GameObject* c = cell(i, j);
                GL* l = c->getComponent<GL>();
                auto* r = c->getComponent<SpriteRenderer>();
                ASSERT_GE(l->icon, 1);
                EXPECT_TRUE(l->active_on);
                EXPECT_EQ(l->X, j);
                EXPECT_EQ(l->Y, i);
                EXPECT_TRUE(r->enabled());
                EXPECT_TRUE(c->getComponent<BoxCollider2D>()->enabled());
                EXPECT_FLOAT_EQ(r->color.a, 1.0f);
                EXPECT_FLOAT_EQ(c->localRotation, 0.0f);
                EXPECT_EQ(r->sprite, g->l_icon[size_t(l->icon - 1)]);
                EXPECT_EQ(c->name, b->cellName(i, j));
                EXPECT_FLOAT_EQ(c->localScale.x, b->x_Scale);
                const model::CellState& m = Game::play().board.at(i * cols() + j);
                EXPECT_TRUE(m.active);
                EXPECT_EQ(m.icon, l->icon);
                GameObject* half = c->child("s_luch");
                ASSERT_TRUE(half);
                EXPECT_FALSE(half->getComponent<SpriteRenderer>()->enabled());
            }
        const std::string names[4] = {"up", "down", "up", "down"};
        for (size_t s = 0; s < 4; ++s) {
            const auto& side = g->m_ob_dop[s];
            ASSERT_EQ(side.size(), size_t(s < 2 ? cols() : rows()));
            for (size_t k = 0; k < side.size(); ++k) {
                GameObject* o = side[k].get();
                ASSERT_TRUE(o);
                EXPECT_EQ(o->name, names[s] + std::to_string(k));
                EXPECT_FALSE(o->getComponent<SpriteRenderer>()->enabled());
                EXPECT_FALSE(o->getComponent<BoxCollider2D>()->enabled());
                EXPECT_FALSE(o->child("s_luch")->getComponent<SpriteRenderer>()->enabled());
            }
        }
        size_t places = 0;
        for (auto* o : world.find("ob_pole")->children())
            if (!o->destroyed() && o->name.rfind("(clone)", 0) != 0) ++places;
        EXPECT_EQ(places, size_t(cols() * rows() + 2 * (cols() + rows())));
    }

    // The game's saved rows in the store, and what writing the whole board and level
    // afresh gives.
    void expectStoreHoldsAFullSave() {
        model::SavedGame codec = game()->saveCodec();
        MapSaves full;
        codec.writeBoard(full, Game::play().board);
        codec.writeLevel(full, Game::play());
        for (const auto& [key, value] : full.rows) {
            SCOPED_TRACE(key);
            std::string held;
            if (store().typeOf(key) == ValueType::Int)
                held = "i" + std::to_string(store().getInt(key));
            else if (store().typeOf(key) == ValueType::Float)
                held = "f" + std::to_string(store().getFloat(key));
            EXPECT_EQ(held, value);
        }
        EXPECT_EQ(full.rows.size(), size_t(2 * cols() * rows() + 5 + (codec.classic() ? 0 : 1)));
    }

    // Takes the pair the move check names.
    void takeAPair() {
        frames(20);
        Game* g = game();
        ASSERT_TRUE(g->PRO1 && g->PRO2);
        GameObject* a = g->PRO1.get();
        GameObject* b = g->PRO2.get();
        tapAt(a->position());
        tapAt(b->position());
        frames(2);
        ASSERT_FALSE(a->getComponent<GL>()->active_on);
    }
};

struct Before {
    const char* name;
    std::function<void()> play;
};

TEST_F(DealTest, ADealAfterPlayLeavesEveryPlaceAsAFirstDealDoes) {
    const Before cases[] = {
        {"nothing", [] {}},
        {"a pair taken, its path on show", [this] { takeAPair(); }},
        {"a pair taken and undone",
         [this] {
             takeAPair();
             frames(40);
             game()->undo();
         }},
        {"a bomb",
         [this] {
             frames(20);
             const int before = activeCells();
             tap("s_bonus2");
             frames(2);
             EXPECT_LT(activeCells(), before);
         }},
        {"a reshuffle",
         [this] {
             frames(20);
             const int money = Game::SCORE;
             tap("s_bonus4");
             frames(2);  // the tiles still sliding to their new places
             EXPECT_LT(Game::SCORE, money);
         }},
        {"a selected cell",
         [this] {
             frames(20);
             tapCell(0, 0);
         }},
    };
    firstRun();
    startGame();
    for (const Before& c : cases) {
        SCOPED_TRACE(c.name);
        Game::SCORE = 100000;  // every bonus bought
        game()->bonus_on();
        c.play();
        game()->START(2);
        expectStoreHoldsAFullSave();  // the deal's save, before the clock moves on
        frames(1);
        expectFreshPlaces();
        EXPECT_FALSE(Game::CLICK_1);
    }
}

// Each board size after another: the places are named and counted by the board's own
// shape, its rows stored under its own keys.
TEST_F(DealTest, ADealAfterABoardOfAnotherShape) {
    firstRun();
    const choices::BoardSize sizes[] = {{10, 7}, {8, 5}, {18, 10}, {10, 7}, {14, 8}};
    for (const choices::BoardSize s : sizes) {
        SCOPED_TRACE(choices::sizeName(s));
        choices::chooseMode(world, choices::Mode::Journey);
        choices::chooseSize(world, choices::Mode::Journey, s);
        startGame();
        ASSERT_EQ(cols(), s.cols);
        ASSERT_EQ(rows(), s.rows);
        game()->START(2);
        expectStoreHoldsAFullSave();  // the deal's save, before the clock moves on
        frames(1);
        expectFreshPlaces();
    }
}

// The builder made over from one shape into another and back names every cell by the
// shape it has now.
TEST_F(DealTest, TheBuilderNamesCellsByItsCurrentShape) {
    firstRun();
    startGame();
    auto* b = world.find("ob_pole")->getComponent<CREATE_M>();
    const std::pair<int, int> shapes[] = {{10, 7}, {8, 5}, {10, 7}, {12, 7}};
    for (const auto& [c, r] : shapes) {
        for (auto& o : CREATE_M::CELL)
            b->spare.push_back(o);
        b->shapeFor(c, r);
        b->STROY();
        ASSERT_EQ(CREATE_M::CELL.size(), size_t(c * r));
        const bool classic = c == 10 && r == 7;
        EXPECT_EQ(CREATE_M::CELL[size_t(r + 2)]->name,
                  classic
                      ? "cell" + std::to_string((r + 2) / c) + std::to_string((r + 2) % c)
                      : "cell" + std::to_string((r + 2) / c) + "_" + std::to_string((r + 2) % c));
        EXPECT_EQ(CREATE_M::CELL.back()->name, b->cellName(r - 1, c - 1));
    }
}

}  // namespace
