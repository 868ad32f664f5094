// The menu at every shape from 9:21 to 32:9 and at the smallest and largest text size:
// every button and text inside the view, no two buttons on each other, and no text over
// a button but the words on their own plate.
#include <vector>

#include "framework/MApplication.h"
#include "screens/Menu.h"
#include "tests/game/GameFixture.h"

using namespace eng;
using testing_support::GameScreenTest;

namespace {

class MenuLayoutTest : public GameScreenTest {
  protected:
    MenuLayoutTest() {
        Menu::isSettings = false;
        Menu::isHelp = false;
    }
    static bool apart(const Bounds& a, const Bounds& b) {
        return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
    }
    static bool inside(const Bounds& b, const Rect& v) {
        const float e = 1e-3f;
        return b.min.x >= v.x - e && b.max.x <= v.xMax() + e && b.min.y >= v.y - e &&
               b.max.y <= v.yMax() + e;
    }
};

TEST_F(MenuLayoutTest, EveryShapeHoldsEveryControlApart) {
    struct Shape {
        int w, h;
    } shapes[] = {{1080, 2520}, {1080, 2340}, {720, 1280},  {768, 1024}, {1000, 1000},
                  {800, 600},   {1280, 720},  {2520, 1080}, {3840, 1080}};
    // The words that belong on a plate.
    const std::pair<const char*, const char*> onPlate[] = {{"L_modes", "B_modes"}};
    for (const char* language : {"English", "German"})
        for (int size : {100, 150})
            for (Shape s : shapes) {
                SCOPED_TRACE(std::string(language) + " " + std::to_string(s.w) + "x" +
                             std::to_string(s.h) + " at " + std::to_string(size) + " %");
                world.platform.language = language;
                store().setInt(Keys::textSize, size);
                store().setString(Keys::mode, "journey");  // the longest plate text
                store().setString(Keys::journeySize, "18x10");
                world.screenWidth = s.w;
                world.screenHeight = s.h;
                openMenu(2);
                const Rect& view = MApplication::instance().worldViewArea;
                std::vector<GameObject*> buttons;
                for (MButton* b : world.findAll<MButton>())
                    buttons.push_back(b->gameObject());
                ASSERT_TRUE(world.find("B_modes"));
                ASSERT_GE(buttons.size(), 6u);
                for (size_t i = 0; i < buttons.size(); ++i) {
                    Bounds a = buttons[i]->getComponent<SpriteRenderer>()->bounds();
                    EXPECT_TRUE(inside(a, view)) << buttons[i]->name;
                    for (size_t j = i + 1; j < buttons.size(); ++j)
                        EXPECT_TRUE(apart(a, buttons[j]->getComponent<SpriteRenderer>()->bounds()))
                            << buttons[i]->name << " on " << buttons[j]->name;
                }
                for (TextMesh* t : world.findAll<TextMesh>()) {
                    if (t->text.empty() || !t->enabled()) continue;
                    const std::string& name = t->gameObject()->name;
                    Bounds b = t->bounds();
                    EXPECT_TRUE(inside(b, view)) << name << " \"" << t->text << "\"";
                    for (GameObject* o : buttons) {
                        bool own = false;
                        for (auto [label, plate] : onPlate)
                            own |= name.rfind(label, 0) == 0 && o->name == plate;
                        if (own) continue;
                        EXPECT_TRUE(apart(b, o->getComponent<SpriteRenderer>()->bounds()))
                            << name << " \"" << t->text << "\" over " << o->name;
                    }
                }
            }
}

// The words the menu fits while it starts keep within their widths (world units) at the
// largest text size in the longest language, on the first start and on every later one.
TEST_F(MenuLayoutTest, FittedWordsKeepWithinTheirWidths) {
    world.platform.language = "Russian";
    store().setInt(Keys::textSize, 150);
    store().setString(Keys::mode, "journey");
    store().setString(Keys::journeySize, "18x10");
    world.screenWidth = 720;
    world.screenHeight = 1280;
    const std::pair<const char*, float> widths[] = {
        {"L_daily", 1.4f}, {"L_modes", 1.75f}, {"L_title", 6.8f}};
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "first start" : "a later start");
        openMenu(2);
        for (auto [name, width] : widths) {
            TextMesh* t = require(world.find(name), name)->getComponent<TextMesh>();
            EXPECT_FALSE(t->text.empty()) << name;
            EXPECT_LE(t->bounds().width(), width + 1e-3f) << name << " \"" << t->text << "\"";
        }
    }
}

}  // namespace
