/*
 * A click released on a dot plays the click sound and passes the dot's page to turnTo(). There the
 * page goes into the shared Level::SCREEN and the settings first, because SLIDER::slide() takes no
 * argument and reads its goal from Level::SCREEN.
 */
#include "screens/PageDot.h"

#include "audio/MSound.h"
#include "data/Keys.h"
#include "engine/World.h"
#include "framework/VLab.h"
#include "screens/Level.h"
#include "screens/SLIDER.h"
#include "screens/SVIPE.h"

using namespace eng;

void PageDot::turnTo(int page) {
    World& w = World::current();
    SLIDER* slider = require(require(VLab::GF("c_slider"), "c_slider")->getComponent<SLIDER>(),
                             "SLIDER on c_slider");
    Level::SCREEN = SLIDER::clampScreen(page, slider->count_screen);
    w.store().setInt(Keys::screen, Level::SCREEN);
    GameObject* pager = require(slider->main_obj.get(), "pager");
    require(pager->getComponent<SVIPE>(), "SVIPE on the pager")->select_screen(Level::SCREEN);
    slider->slide();
}

void PageDot::onPointerDown() {
    down_ = true;
}

void PageDot::onPointerUp() {
    // Only a release that follows a press on this same dot turns the page.
    if (!down_) return;
    down_ = false;
    if (GameObject* click = VLab::GF("Click"))
        if (auto* snd = click->getComponent<MSound>()) snd->play();
    turnTo(page);
}

void PageDot::fields(FieldVisitor& v) {
    v.field("page", page);
}
