#include "screens/Level.h"

#include "audio/MSound.h"
#include "data/FirstRun.h"
#include "engine/World.h"
#include "framework/MButton.h"
#include "level/Settings.h"
#include "screens/AccessPanel.h"
#include "screens/Menu.h"
#include "screens/PageDot.h"

using namespace eng;

void Level::InitGui() {
    require(settingsLayer.get(), "settingsLayer")->setActive(false);
    Settings::reopen(settingsLayer.get());
    world().time.timeScale = 1;
    FirstRun::writeDefaultsIfMissing(world().store());
    getButton("B_setting")->onClick = [this](MButton*) {
        getSound("Click")->play();
        settingsLayer->setActive(true);
        Menu::isSettings = true;
    };
    getButton("B_back")->onClick = [this](MButton*) {
        getSound("Click")->play();
        world().loadScene("Menu");
    };
    world().service<PanelRefit>().take(this);
}

// The page on show is kept by the pager itself.
void Level::keepPanels(PanelRefit::Kept& kept) {
    AccessPanel::keepOpen(world(), settingsLayer.get(), kept);
}

void Level::reopenPanels(const PanelRefit::Kept& kept) {
    AccessPanel::reopenAsKept(world(), settingsLayer.get(), kept);
}

void Level::update() {
    // The settings overlay ticks after this screen and closes itself on the same press.
    if (Menu::isSettings) return;
    Input& in = world().input;
    if (in.takeEscape()) world().loadScene("Menu");
    // The arrows turn the pages before the button focus sees them.
    if (in.take(Key::Right)) PageDot::turnTo(SCREEN + 1);
    if (in.take(Key::Left)) PageDot::turnTo(SCREEN - 1);
}

void Level::fields(FieldVisitor& v) {
    MScene::fields(v);
    v.field("settingsLayer", settingsLayer);
    v.field("SCREEN", SCREEN);
}
