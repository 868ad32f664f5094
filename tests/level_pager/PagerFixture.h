// The level pager driven like a player: the scene "Level" loaded with a saved level,
// presses, drags and releases at world points, the clock advanced frame by frame.
#pragma once
#include <string>

#include "data/Keys.h"
#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "scenes/LevelScene.h"
#include "scenes/Scenes.h"
#include "screens/Level.h"
#include "screens/Menu.h"
#include "screens/SVIPE.h"
#include "tests/support/Fixture.h"
#include "tests/support/Taps.h"

namespace testing_support {

class PagerTest : public WorldTest {
  protected:
    PagerTest() {
        registerScenes();
        eng::World::registerScene("Level", scene::buildLevel);
        Level::SCREEN = 0;
        Menu::isSettings = false;
        Menu::isHelp = false;
    }

    // Builds the pager; its start steps run in the first frame.
    void build(int reached = 1) {
        world.store().setString(Keys::one, "yes");  // a game was played: no first-run defaults
        world.store().setInt(Keys::level, reached);
        world.loadSceneNow("Level");
    }
    void open(int reached = 1) {
        build(reached);
        frames(1);
    }

    SVIPE* svipe() { return eng::require(world.find("pager"), "pager")->getComponent<SVIPE>(); }
    float pagerX() { return world.find("pager")->position().x; }
    float viewWidth() { return VLab::ScreenSizeInWorldCoords().x; }
    eng::GameObject* window(int page, int r, int c) {
        eng::GameObject* p = eng::require(svipe()->screen_lis.at(size_t(page)).get(), "page");
        return eng::require(p->child("okno_" + std::to_string(r) + std::to_string(c)), "window");
    }
    // The index of the dot that shows the current page's image, -1 when none does.
    int filledDot() {
        SVIPE* s = svipe();
        int found = -1;
        for (size_t k = 0; k < s->dots_lis.size(); ++k)
            if (s->dots_lis[k]->getComponent<eng::SpriteRenderer>()->sprite == s->s_tochfill)
                found = found == -1 ? int(k) : -2;
        return found;
    }

    void pointer(eng::PointerEventType type, eng::Vec3 p) {
        eng::Vec3 s = eng::Camera::main()->worldToScreen(p);
        world.input.queuePointer(type, {s.x, s.y});
        frames(1);
    }
    // Press at `from`, drag across dx over some frames, lift at the end.
    void swipe(eng::Vec3 from, float dx, int steps = 8) {
        pointer(eng::PointerEventType::Down, from);
        for (int i = 1; i <= steps; ++i)
            pointer(eng::PointerEventType::Move,
                    from + eng::Vec3{dx * float(i) / float(steps), 0, 0});
        pointer(eng::PointerEventType::Up, from + eng::Vec3{dx, 0, 0});
    }
    void tap(const std::string& name) {
        testing_support::queueTap(world, name);
        frames(1);
    }
    void escape() {
        world.input.queueEscape();
        frames(1);
    }
    // Long enough for the glide to any page.
    void settle() { frames(120); }
    bool shown(const std::string& root) {
        for (auto* r : world.roots())
            if (r->name == root) return r->activeSelf();
        return false;
    }
};

}  // namespace testing_support
