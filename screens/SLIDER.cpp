/*
 * Turns a drag into a page turn of the pager. A press notes where the pointer and the pager are,
 * each later frame pulls the pager after the pointer, and the release picks the page and glides to
 * it. The page lives in the shared Level::SCREEN: turnPage() changes and stores it, slide() reads
 * it, and SVIPE marks its dot.
 */
#include "screens/SLIDER.h"

#include <algorithm>
#include <cmath>

#include "data/Keys.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "framework/Motion.h"
#include "screens/Level.h"
#include "screens/SVIPE.h"

using namespace eng;

namespace {
SVIPE* pagerOf(const Ref<GameObject>& main_obj) {
    GameObject* o = require(main_obj.get(), "pager");
    return require(o->getComponent<SVIPE>(), "SVIPE on ", o->name);
}
}  // namespace

Vec3 SLIDER::pointer() {
    Vec2 s = World::current().input.pointer();
    return require(Camera::main(), "main camera")->screenToWorld({s.x, s.y, 0});
}

void SLIDER::follow(GameObject& obj, Vec3 downPoint, Vec3 vDownPoint, Vec3 dragPoint) {
    Vec3 at = obj.position();
    Vec3 target{downPoint.x + dragPoint.x - vDownPoint.x, at.y, at.z};
    // Covers only a share of the remaining way, so the pager trails the finger: at 60 frames a
    // second the share is 5/60, about a twelfth.
    obj.setPosition(Vec3::lerp(at, target, World::current().time.deltaTime * 5));
}

// count_screen is itself a valid page: with 2, pages 0 to 2 pass and 5 becomes 2.
int SLIDER::clampScreen(int screen, int count_screen) {
    // A negative page count would turn the range inside out: it means one page.
    return std::clamp(screen, 0, std::max(count_screen, 0));
}

void SLIDER::turnPage(Vec3 vDownPoint, Vec3 dragPoint, int count_screen, float predel_svip) {
    // Only sideways travel counts: pressed at x 1.0 and released at 0.2, dx is 0.8, which passes a
    // threshold of 0.5 and goes one page on.
    float dx = vDownPoint.x - dragPoint.x;
    if (std::fabs(dx) >= predel_svip) {
        if (dx < 0) --Level::SCREEN;  // the finger moved right
        if (dx > 0) ++Level::SCREEN;
    }
    Level::SCREEN = clampScreen(Level::SCREEN, count_screen);
    World::current().store().setInt(Keys::screen, Level::SCREEN);
}

void SLIDER::start() {
    startRoutine(dotani(), "dotani");
}

Routine SLIDER::dotani() {
    co_await EndOfFrame();
    // InitGui() fills the first dot whatever the page, so the mark is put right here.
    pagerOf(main_obj)->select_screen(Level::SCREEN);
}

void SLIDER::onPointerDown() {
    V_DownPoint = pointer();
    DownPoint = require(main_obj.get(), "pager")->position();
    held_ = true;
    pressFrame_ = world().time.frameCount;
}

void SLIDER::update() {
    if (!held_ || world().time.frameCount == pressFrame_) return;
    DragPoint = pointer();
    follow(*require(main_obj.get(), "pager"), DownPoint, V_DownPoint, DragPoint);
}

void SLIDER::onPointerUp() {
    held_ = false;
    DragPoint = pointer();
    turnPage(V_DownPoint, DragPoint, count_screen, predel_svip);
    if (Vec3::distance(V_DownPoint, DragPoint) >= predel_svip)
        pagerOf(main_obj)->select_screen(Level::SCREEN);
    slide();
}

void SLIDER::onDisable() {
    held_ = false;
}

void SLIDER::slide() {
    Level::SCREEN = clampScreen(Level::SCREEN, count_screen);
    // An earlier glide would go on pulling the pager towards its old page.
    stopAllRoutines();
    float w = ScreenSizeInWorldCoords().x;
    // Page p lies p view widths right of the pager, so the pager moves as far left: page 2 at
    // width 10 needs x = -20.
    const Vec3 page{-float(Level::SCREEN) * w, 0, 0};
    if (motion::reduced()) {  // the page at once, with no glide to it
        require(main_obj.get(), "pager")->setPosition(page);
        return;
    }
    startRoutine(transLERP(main_obj, page, 15), "transLERP");
}

void SLIDER::fields(FieldVisitor& v) {
    MScene::fields(v);
    v.field("main_obj", main_obj);
    v.field("count_screen", count_screen);
    v.field("predel_svip", predel_svip);
    v.field("V_DownPoint", V_DownPoint);
    v.field("DownPoint", DownPoint);
    v.field("DragPoint", DragPoint);
}
