/*
 * Tells a tap on a level window from a swipe of the pager. The drag uses SLIDER's shared steps
 * with this window's own press points, page limit and threshold; the release either loads the Game
 * scene or has the SLIDER on c_slider glide the pager to the current page.
 */
#include "screens/level_button.h"

#include "engine/World.h"
#include "screens/Level.h"
#include "screens/SLIDER.h"
#include "screens/SVIPE.h"

using namespace eng;

void level_button::onPointerDown() {
    V_DownPoint = SLIDER::pointer();
    DownPoint = require(main_obj.get(), "pager")->position();
    held_ = true;
    pressFrame_ = world().time.frameCount;
}

void level_button::update() {
    if (!held_ || world().time.frameCount == pressFrame_) return;
    DragPoint = SLIDER::pointer();
    SLIDER::follow(*require(main_obj.get(), "pager"), DownPoint, V_DownPoint, DragPoint);
}

void level_button::onPointerUp() {
    held_ = false;
    DragPoint = SLIDER::pointer();
    SLIDER::turnPage(V_DownPoint, DragPoint, count_screen, predel_svip);
    // The distance counts in every direction, so a long vertical drag starts no game, although it
    // turns no page.
    if (Vec3::distance(V_DownPoint, DragPoint) > predel_svip || !open_on) {
        GameObject* pager = require(main_obj.get(), "pager");
        require(pager->getComponent<SVIPE>(), "SVIPE on ", pager->name)
            ->select_screen(Level::SCREEN);
        GameObject* slider = require(GF("c_slider"), "c_slider");
        // The glide runs on the one SLIDER, whose slide() stops an earlier glide before it starts
        // a new one.
        require(slider->getComponent<SLIDER>(), "SLIDER on c_slider")->slide();
    } else {
        world().loadScene("Game");
    }
}

void level_button::onDisable() {
    held_ = false;
}

void level_button::fields(FieldVisitor& v) {
    MScene::fields(v);
    v.field("main_obj", main_obj);
    v.field("count_screen", count_screen);
    v.field("predel_svip", predel_svip);
    v.field("open_on", open_on);
    v.field("V_DownPoint", V_DownPoint);
    v.field("DownPoint", DownPoint);
    v.field("DragPoint", DragPoint);
}
