// The high-contrast theme on the game screen: a plain field, every tile outlined where
// it is and no longer once it is gone, the HUD's texts in dark ink on plates that cover
// them as they change; none of it with the theme off.
#include "data/PlayerChoices.h"
#include "engine/Camera.h"
#include "engine/TextMesh.h"
#include "screens/ContrastTheme.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using namespace testing_support;

namespace {

class ContrastThemeTest : public GameScreenTest {
  protected:
    std::vector<SpriteRenderer*> outlines() {
        std::vector<SpriteRenderer*> out;
        for (auto* o : world.findAll<TileOutlines>())
            for (auto* r : o->gameObject()->getComponentsInChildren<SpriteRenderer>())
                if (r->enabled()) out.push_back(r);
        return out;
    }
    // The shown outline around a cell, or null.
    SpriteRenderer* outlineOf(GameObject* cell) {
        Vec3 c = cell->position();
        for (auto* r : outlines()) {
            Vec3 p = r->gameObject()->position();
            if (std::abs(p.x - c.x) < 0.01f && std::abs(p.y - c.y) < 0.01f) return r;
        }
        return nullptr;
    }
};

TEST_F(ContrastThemeTest, TilesAreOutlinedUntilTheyGoAndHudTextsSitOnPlates) {
    store().setInt(Keys::highContrast, 1);
    savedGame({"11........", "..........", "..........", "..........", "..........", "..........",
               "........22"},
              1, 5000);
    startGame();
    frames(2);
    EXPECT_EQ(Camera::main()->backgroundColor.r, contrast::kField.r);
    EXPECT_EQ(world.find("board_field")->getComponent<SpriteRenderer>()->color.a, 0);
    EXPECT_EQ(outlines().size(), 4u);
    SpriteRenderer* line = outlineOf(cell(0, 0));
    ASSERT_TRUE(line);
    EXPECT_GT(line->bounds().width(),
              cell(0, 0)->getComponent<SpriteRenderer>()->bounds().width() * 0.9f);
    tapCell(0, 0);
    tapCell(0, 1);
    waitSeconds(1.5f);  // the pair's fade is over
    EXPECT_EQ(outlineOf(cell(0, 0)), nullptr);
    EXPECT_EQ(outlines().size(), 2u);
    // The money changed; its plate still covers it.
    GameObject* money = world.find("L_money");
    TextMesh* t = money->getComponent<TextMesh>();
    EXPECT_EQ(t->color.r, contrast::kInk.r);
    GameObject* plate = world.find("L_money_plate");
    ASSERT_TRUE(plate);
    Bounds tb = t->bounds(), pb = plate->getComponent<SpriteRenderer>()->bounds();
    EXPECT_LE(pb.min.x, tb.min.x);
    EXPECT_GE(pb.max.x, tb.max.x);
    EXPECT_LE(pb.min.y, tb.min.y);
    EXPECT_GE(pb.max.y, tb.max.y);
}

TEST_F(ContrastThemeTest, OffTheScreenKeepsItsLookBarThePricePlates) {
    savedGame(kLastPair);
    startGame();
    frames(2);
    EXPECT_TRUE(world.findAll<TileOutlines>().empty());
    EXPECT_EQ(world.find("L_money_plate"), nullptr);
    EXPECT_NE(world.find("s_bonus1_price_plate"), nullptr);
    EXPECT_GT(world.find("board_field")->getComponent<SpriteRenderer>()->color.a, 0);
}

}  // namespace
